// The first event of Indiva's window: fonts and captions of the controls,
// the hint and caption boxes, the empty results template, then the window
// is shown.

#include "indiva/indiva.hpp"
#include "indiva/texts.hpp"
#include "twosample/caption_boxes.hpp"
#include "ui/drawing_conventions.hpp"

namespace morvane::indiva {

using namespace ui;

namespace {

struct ControlFont {
  const char* name;
  const char* face;
  int size;
  const char* text;  // caption or text; none when null
};

// The list and the boxes, in the order they are set.
constexpr ControlFont boxFonts[] = {
    {"LIST1", face::gothic, 16, nullptr},        {"EDIT1", face::gothic, 18, texts::rowNumberIdle},
    {"EDIT3", face::gothic, 18, texts::headerA}, {"EDIT4", face::gothic, 18, texts::headerB},
    {"EDIT5", face::gothic, 20, nullptr},        {"EDIT6", face::gothic, 20, nullptr},
    {"EDIT2", face::gothic, 20, texts::rowNumberIdle}, {"EDIT10", face::gothic, 20, nullptr},
};

constexpr ControlFont buttonFonts[] = {
    {"BUTTON3", face::mincho, 18, "計   算"},
    {"BUTTON1", face::mincho, 16, "データ入力・新規"},
    {"BUTTON2", face::mincho, 12, "選択解除"},
    {"BUTTON9", face::mincho, 14, "Clear (A)"},
    {"BUTTON10", face::mincho, 14, "Clear (B)"},
    {"BUTTON11", face::mincho, 18, "EXPORT TO Excel"},
    {"BUTTON12", face::mincho, 18, "データの印刷"},
    {"BUTTON13", face::mincho, 18, "計算結果の印刷"},
    {"BUTTON14", face::mincho, 18, "終 了"},
    {"BUTTON6", face::mincho, 16, "data of two dimension"},
    {"BUTTON4", face::mincho, 16, "A group"},
    {"BUTTON5", face::mincho, 16, "B group"},
    {"BUTTON7", face::mincho, 16, "OPEN"},
    {"BUTTON8", face::mincho, 16, "SAVE"},
};

void setBoxFont(Form& form, const ControlFont& f) {
  auto& control = form.control(f.name);
  FontSpec font{f.face, f.size};
  font.underline = control.font().underline;
  control.setFont(font);
  if (f.text != nullptr) form.textBox(f.name).setText(text::toSjis(f.text));
}

// Several texts drawn as shadow text, all white copies first.
void shadowTexts(Canvas& canvas, int x, int firstY, int stepY, std::initializer_list<const char*> lines) {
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

void Indiva::drawHintPanels() {
  Canvas& c = canvas();
  frame3D(c, 14, 55, 76, 100);
  c.setFont({face::mincho, 14});
  shadowTexts(c, 18, 57, 14, {texts::pasteHint[0], texts::pasteHint[1], texts::pasteHint[2]});
  frame3D(c, 14, 608, 292, 684);
  c.setFont({face::mincho, 14});
  shadowTexts(c, 21, 612, 14,
              {texts::listHint[0], texts::listHint[1], texts::listHint[2], texts::listHint[3], texts::listHint[4]});
}

void Indiva::drawCaptionBoxes() {
  twosample::DrawCaptionBoxes(canvas());
  form_.control("EDIT8").setFont({face::gothic, 20});
  form_.control("EDIT9").setFont({face::gothic, 20});
}

void Indiva::MAINFORM_START() {
  form_.setInputMethod(false);
  drawHintPanels();
  state_.data.inputMode = "1";

  for (const auto& f : boxFonts) setBoxFont(form_, f);
  form_.listBox("LIST1").setSize(282, 374);

  form_.control("EDIT7").setFont({face::gothic, 12});
  drawCaptionBoxes();

  for (const auto& f : buttonFonts) {
    auto& button = form_.button(f.name);
    button.setFont({f.face, f.size});
    button.setCaption(text::toSjis(f.text));
  }

  SAKUZU();
  form_.show();
  form_.bringToFront();
}

}  // namespace morvane::indiva
