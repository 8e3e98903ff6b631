#pragma once
// Look-ups over the operations a recording printer kept, so that a test can
// find a printed text by its words or by where it stands.

#include <string_view>
#include <vector>

#include "ui/recording_print_device.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::ui::fake {

// The first text operation that printed this text (given in UTF-8), or null.
inline const PrintOp* textOp(const std::vector<PrintOp>& ops, std::string_view utf8) {
  const Sjis sjis = text::toSjis(utf8);
  for (const auto& op : ops) {
    if (op.kind == PrintOp::Kind::Text && op.text == sjis) return &op;
  }
  return nullptr;
}

// The first text operation whose cell starts at (x, y), or null.
inline const PrintOp* textOpAt(const std::vector<PrintOp>& ops, double x, double y) {
  for (const auto& op : ops) {
    if (op.kind == PrintOp::Kind::Text && op.x1 == x && op.y1 == y) return &op;
  }
  return nullptr;
}

}  // namespace morvane::ui::fake
