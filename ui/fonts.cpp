#include "ui/fonts.hpp"

namespace morvane::ui {

QString installedFamily(const std::string& face) {
  if (face == face::mincho) return "IPAMincho";
  if (face == face::gothic) return "IPAGothic";
  return QString::fromStdString(face);
}

namespace {
QFont baseFont(const FontSpec& spec) {
  QFont font(installedFamily(spec.face));
  font.setBold(spec.bold);
  font.setItalic(spec.italic);
  font.setUnderline(spec.underline);
  // Only the family named may stand in; a fallback to a proportional face
  // would break the list's columns.
  font.setStyleHint(spec.face == face::gothic ? QFont::TypeWriter : QFont::Serif);
  return font;
}
}  // namespace

QFont pixelFont(const FontSpec& spec) {
  QFont font = baseFont(spec);
  // Crisp glyphs: a text drawn again over itself (a redrawn template, a
  // shadow copy) then gives exactly the same pixels.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPixelSize(spec.size > 0 ? spec.size : 1);
  return font;
}

QFont pointFont(const FontSpec& spec) {
  QFont font = baseFont(spec);
  font.setPointSizeF(spec.size > 0 ? spec.size : 1);
  return font;
}

}  // namespace morvane::ui
