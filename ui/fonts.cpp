#include "ui/fonts.hpp"

namespace morvane::ui {

QString installedFamily(const std::string& face) {
  if (face == face::mincho) return "IPAMincho";
  if (face == face::gothic) return "IPAGothic";
  return QString::fromStdString(face);
}

namespace {
QFont baseFont(const FontSpec& wanted) {
  QFont font(installedFamily(wanted.face));
  font.setBold(wanted.bold);
  font.setItalic(wanted.italic);
  font.setUnderline(wanted.underline);
  // Only the family named may stand in; a fallback to a proportional face
  // would break the list's columns.
  font.setStyleHint(wanted.face == face::gothic ? QFont::TypeWriter : QFont::Serif);
  return font;
}
}  // namespace

QFont pixelFont(const FontSpec& wanted) {
  QFont font = baseFont(wanted);
  // Crisp glyphs: a text drawn again over itself (a redrawn template, a
  // shadow copy) then gives exactly the same pixels.
  font.setStyleStrategy(QFont::NoAntialias);
  font.setPixelSize(wanted.size > 0 ? wanted.size : 1);
  return font;
}

QFont pointFont(const FontSpec& wanted) {
  QFont font = baseFont(wanted);
  font.setPointSizeF(wanted.size > 0 ? wanted.size : 1);
  return font;
}

}  // namespace morvane::ui
