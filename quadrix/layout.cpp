/*
 * Describes Quadrix's main window as data. mainFormLayout fills a FormSpec with the caption, the
 * client size, the icon and every control in creation order, each with its name, position, size
 * and style. controlFaces lists, in the order START applies them, each named control's character
 * height and first text. Boxes the user types into get the entry style, and boxes that only show
 * labels or results get the display style, so they take no focus or typing.
 */
#include "quadrix/layout.hpp"

#include "quadrix/texts.hpp"
#include "suite/texts.hpp"

namespace morvane::quadrix {

using ui::ControlKind;
namespace style = ui::style;

namespace {
// Entry style goes to the title, the four names, the four counts and the remark EDIT32, the boxes
// whose text the table's file, paste and calculation read.
constexpr unsigned entry = style::multiLine;
// Display boxes never take the focus and cannot be typed into.
constexpr unsigned display = style::disabled | style::readOnly;
}  // namespace

ui::FormSpec mainFormLayout() {
  ui::FormSpec layout;
  layout.caption = texts::testTitle;
  // The client area inside a fixed 1024 x 692 frame with a caption bar.
  layout.width = 1018;
  layout.height = 663;
  layout.iconResource = ":/quadrix/GRAPH01.png";
  // The grid's columns abut: the count boxes sit at x 252 and 456 and are 204 wide, so 252 + 204 =
  // 456 and 456 + 204 = 660, where the totals column starts. Then 660 + 174 = 834 starts the ratio
  // column, which ends at 834 + 132 = 966, the right edge of EDIT1 (168 + 798). The rows abut
  // likewise at 282, 318, 354 and 390, each 36 high.
  layout.controls = {
      {ControlKind::TextBox, "EDIT1", 168, 84, 798, 30, entry},
      {ControlKind::TextBox, "EDIT2", 168, 114, 492, 30, entry},
      {ControlKind::TextBox, "EDIT3", 168, 144, 492, 30, entry},
      {ControlKind::TextBox, "EDIT4", 168, 174, 492, 30, entry},
      {ControlKind::TextBox, "EDIT5", 168, 204, 492, 30, entry},
      {ControlKind::TextBox, "EDIT7", 36, 318, 216, 36, display},
      {ControlKind::TextBox, "EDIT8", 546, 6, 450, 32, display | style::multiLine},
      {ControlKind::TextBox, "EDIT9", 252, 282, 204, 36, display},
      {ControlKind::TextBox, "EDIT10", 456, 282, 204, 36, display},
      {ControlKind::TextBox, "EDIT11", 252, 318, 204, 36, entry},
      {ControlKind::TextBox, "EDIT12", 456, 318, 204, 36, entry},
      {ControlKind::TextBox, "EDIT13", 252, 354, 204, 36, entry},
      {ControlKind::TextBox, "EDIT14", 456, 354, 204, 36, entry},
      {ControlKind::TextBox, "EDIT15", 36, 390, 216, 36, display},
      {ControlKind::TextBox, "EDIT16", 252, 390, 204, 36, display},
      {ControlKind::TextBox, "EDIT17", 456, 390, 204, 36, display},
      {ControlKind::TextBox, "EDIT18", 660, 282, 174, 36, style::disabled},
      {ControlKind::TextBox, "EDIT19", 660, 318, 174, 36, display},
      {ControlKind::TextBox, "EDIT20", 660, 354, 174, 36, display},
      {ControlKind::TextBox, "EDIT21", 660, 390, 174, 36, display},
      {ControlKind::TextBox, "EDIT22", 36, 84, 132, 30, display},
      {ControlKind::TextBox, "EDIT23", 36, 114, 132, 30, display},
      {ControlKind::TextBox, "EDIT24", 36, 144, 132, 30, display},
      {ControlKind::TextBox, "EDIT25", 36, 174, 132, 30, display},
      {ControlKind::TextBox, "EDIT26", 36, 204, 132, 30, display},
      {ControlKind::Button, "BUTTON1", 390, 6, 72, 32},
      {ControlKind::Button, "BUTTON2", 468, 6, 72, 32},
      {ControlKind::TextBox, "EDIT27", 36, 354, 216, 36, display},
      {ControlKind::TextBox, "EDIT28", 834, 282, 132, 36, display},
      {ControlKind::TextBox, "EDIT29", 834, 318, 132, 36, display},
      {ControlKind::TextBox, "EDIT30", 834, 354, 132, 36, display},
      {ControlKind::TextBox, "EDIT31", 834, 390, 132, 36, display},
      {ControlKind::Button, "BUTTON3", 36, 438, 216, 32},
      {ControlKind::Button, "BUTTON4", 36, 612, 216, 32},
      {ControlKind::Button, "BUTTON5", 258, 612, 216, 32},
      {ControlKind::Timer, "TIMER1", 0, 0, 0, 0, style::none, 800},
      {ControlKind::Button, "BUTTON7", 678, 126, 276, 32},
      {ControlKind::Button, "BUTTON8", 876, 612, 120, 32},
      {ControlKind::TextBox, "EDIT32", 510, 486, 438, 22, entry},
      {ControlKind::Button, "BUTTON9", 36, 282, 216, 36},
  };
  return layout;
}

// Each entry gives a control's character height and its first text, and a null text leaves the
// box's text alone. Each label comes just before the box it names; the grid uses 28, the name rows
// 22 and the path box EDIT8 12.
const ControlFace controlFaces[] = {
    {"EDIT22", 22, texts::titleLabel},
    {"EDIT1", 22, nullptr},
    {"EDIT23", 22, texts::headerA},
    {"EDIT2", 22, nullptr},
    {"EDIT24", 22, texts::headerB},
    {"EDIT3", 22, nullptr},
    {"EDIT25", 22, texts::factorLabelAlpha},
    {"EDIT4", 22, nullptr},
    {"EDIT26", 22, texts::factorLabelBeta},
    {"EDIT5", 22, nullptr},
    {"BUTTON7", 18, texts::newDataCaption},
    {"BUTTON9", 16, texts::pasteCaption},
    {"EDIT9", 28, texts::columnDefaultAlpha},
    {"EDIT10", 28, texts::columnDefaultBeta},
    {"EDIT18", 28, texts::totalsColumnHeading},
    {"EDIT28", 28, texts::ratioColumnHeading},
    {"EDIT7", 28, texts::rowDefaultA},
    {"EDIT11", 28, nullptr},
    {"EDIT12", 28, nullptr},
    {"EDIT19", 28, nullptr},
    {"EDIT29", 28, nullptr},
    {"EDIT27", 28, texts::rowDefaultB},
    {"EDIT13", 28, nullptr},
    {"EDIT14", 28, nullptr},
    {"EDIT20", 28, nullptr},
    {"EDIT30", 28, nullptr},
    {"EDIT15", 28, texts::totalsRowHeading},
    {"EDIT16", 28, nullptr},
    {"EDIT17", 28, nullptr},
    {"EDIT21", 28, nullptr},
    {"EDIT31", 28, nullptr},
    {"BUTTON3", 18, texts::calculateButton},
    {"EDIT32", 14, nullptr},
    {"BUTTON4", 18, suite::texts::exportCaption},
    {"BUTTON5", 18, texts::resultsPrintButton},
    {"BUTTON8", 18, texts::quitButton},
    {"BUTTON1", 16, texts::openButton},
    {"BUTTON2", 16, texts::saveButton},
    {"EDIT8", 12, nullptr},
};
// Counted with std::size here, where the bound is known, so files that see only the extern
// declaration get a count that follows every added or removed entry.
const std::size_t controlFaceCount = std::size(controlFaces);

}  // namespace morvane::quadrix
