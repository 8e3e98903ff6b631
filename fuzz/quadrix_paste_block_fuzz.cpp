// Clipboard text of any bytes through the reader of a pasted 2x2 block:
// every count it gives keeps the rules of a count typed on the keyboard.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "quadrix/count_rules.hpp"
#include "quadrix/paste_block.hpp"

using namespace morvane::quadrix;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const PasteBlock block = parsePasteBlock(text);
  if (block.status != PasteStatus::Read) return 0;
  for (const auto& count : block.counts) {
    if (checkCount(count) != CountCheck::Accepted) std::abort();
  }
  return 0;
}
