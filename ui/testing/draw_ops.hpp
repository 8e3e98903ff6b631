#pragma once
// Look-ups over the operations a recording canvas kept, so that a test can
// find a drawn text by its words or by where it stands, in one colour.

#include <string_view>
#include <vector>

#include "ui/canvas.hpp"
#include "ui/text/sjis.hpp"

namespace morvane::ui::fake {

// The first text drawn with this text (given in UTF-8) in this colour, or null.
inline const DrawOp* drawnText(const std::vector<DrawOp>& ops, std::string_view utf8, Rgb colour) {
  const Sjis sjis = text::toSjis(utf8);
  for (const auto& op : ops) {
    if (op.kind == DrawOp::Kind::Text && op.text == sjis && op.color == colour) return &op;
  }
  return nullptr;
}

// The first text drawn at (x, y) in this colour, or null.
inline const DrawOp* drawnTextAt(const std::vector<DrawOp>& ops, int x, int y, Rgb colour) {
  for (const auto& op : ops) {
    if (op.kind == DrawOp::Kind::Text && op.x1 == x && op.y1 == y && op.color == colour) return &op;
  }
  return nullptr;
}

}  // namespace morvane::ui::fake
