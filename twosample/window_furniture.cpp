/*
 * Sets the fonts and texts of the entry controls and buttons from two tables, and draws the two
 * hint panels. SetEntryBoxFonts and SetButtonFonts each walk their table once in order, looking
 * each control up by name. DrawHintPanels draws a 3D frame and then its lines as shadow text on
 * the canvas it is given.
 */
#include "twosample/window_furniture.hpp"

#include <initializer_list>

#include "twosample/window_texts.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::twosample {

using namespace ui;

namespace {

struct ControlFont {
  const char* name;
  const char* face;
  int size;
  const char* text;  // caption or text; none when null
};

// In the order they are set.
constexpr ControlFont boxFonts[] = {
    {"LIST1", face::gothic, 16, nullptr},
    {"EDIT1", face::gothic, 18, texts::rowNumberIdle},
    {"EDIT3", face::gothic, 18, texts::headerA},
    {"EDIT4", face::gothic, 18, texts::headerB},
    {"EDIT5", face::gothic, 20, nullptr},
    {"EDIT6", face::gothic, 20, nullptr},
    {"EDIT2", face::gothic, 20, texts::rowNumberIdle},
    {"EDIT10", face::gothic, 20, nullptr},
};

// Unlike boxFonts, every row here has a caption, since SetButtonFonts sets it without a null test.
constexpr ControlFont buttonFonts[] = {
    {"BUTTON3", face::mincho, 18, texts::calculateButton},  {"BUTTON1", face::mincho, 16, texts::newDataCaption},
    {"BUTTON2", face::mincho, 12, texts::deselectButton},   {"BUTTON9", face::mincho, 14, texts::clearAButton},
    {"BUTTON10", face::mincho, 14, texts::clearBButton},    {"BUTTON11", face::mincho, 18, texts::exportCaption},
    {"BUTTON12", face::mincho, 18, texts::dataPrintButton}, {"BUTTON13", face::mincho, 18, texts::resultsPrintButton},
    {"BUTTON14", face::mincho, 18, texts::quitButton},      {"BUTTON6", face::mincho, 16, texts::pasteTwoColumnsButton},
    {"BUTTON4", face::mincho, 16, texts::groupA},           {"BUTTON5", face::mincho, 16, texts::groupB},
    {"BUTTON7", face::mincho, 16, texts::openButton},       {"BUTTON8", face::mincho, 16, texts::saveButton},
};

// Several texts drawn as shadow text, all white copies first.
void shadowTexts(Canvas& canvas, int x, int firstY, int stepY, std::initializer_list<const char*> lines) {
  // The white copies sit one pixel right and down, and the grey lines drawn afterwards cover them,
  // so each line keeps a light edge below and to the right.
  canvas.setTextColor(color::white);
  int y = firstY;
  for (const char* line : lines) {
    canvas.text(x + 1, y + 1, text::toSjis(line));
    y += stepY;
  }
  canvas.setTextColor(color::grey);
  y = firstY;
  for (const char* line : lines) {
    canvas.text(x, y, text::toSjis(line));
    y += stepY;
  }
}

}  // namespace

void SetEntryBoxFonts(Form& form) {
  for (const auto& f : boxFonts) {
    auto& control = form.control(f.name);
    // The FontSpec holds face and size only, so the underline is carried over for every control in
    // the table.
    FontSpec font{f.face, f.size};
    // The list keeps the underline of its layout font.
    font.underline = control.font().underline;
    control.setFont(font);
    // LIST1, EDIT5, EDIT6 and EDIT10 have no text here, so what they hold is left as it is.
    if (f.text != nullptr) form.textBox(f.name).setText(text::toSjis(f.text));
  }
}

void SetButtonFonts(Form& form) {
  for (const auto& f : buttonFonts) {
    auto& button = form.button(f.name);
    button.setFont({f.face, f.size});
    button.setCaption(text::toSjis(f.text));
  }
}

void DrawHintPanels(Canvas& c) {
  // The paste hint's three lines start at y 57 and the list hint's five at y 612, 14 pixels apart.
  frame3D(c, 14, 55, 76, 100);
  c.setFont({face::mincho, 14});
  shadowTexts(c, 18, 57, 14, {texts::pasteHint[0], texts::pasteHint[1], texts::pasteHint[2]});
  frame3D(c, 14, 608, 292, 684);
  c.setFont({face::mincho, 14});
  shadowTexts(c, 21, 612, 14,
              {texts::listHint[0], texts::listHint[1], texts::listHint[2], texts::listHint[3], texts::listHint[4]});
}

}  // namespace morvane::twosample
