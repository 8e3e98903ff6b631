#include "parvia/input_mode.hpp"

#include "ui/record_file.hpp"
#include "ui/text/number_reader.hpp"

namespace morvane::parvia {

namespace {
constexpr std::size_t recordBytes = 256;
constexpr std::size_t fieldBytes = 20;

bool startsWithDigit(const Sjis& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }
}  // namespace

InputMode inputModeOf(const Sjis& field) {
  const Sjis mode = text::trim(field);
  if (mode.empty()) return InputMode::Pair;
  return startsWithDigit(mode) && text::readNumber(mode) == 0.0 ? InputMode::Pair : InputMode::Group;
}

Sjis inputModeText(InputMode mode) { return mode == InputMode::Pair ? "0" : "1"; }

InputMode readInputMode(const std::filesystem::path& file) {
  // Opening the record file makes a missing one; the field is then read as
  // far as the file holds it.
  { const ui::RecordFile records(file, recordBytes); }
  const auto field = ui::readFileStart(file, fieldBytes);
  return inputModeOf(field.value_or(Sjis()));
}

void writeInputMode(InputMode mode, const std::filesystem::path& file) {
  ui::RecordFile records(file, recordBytes);
  records.write(1, inputModeText(mode));
}

}  // namespace morvane::parvia
