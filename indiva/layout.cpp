/*
 * Builds the main window's specification as a plain value: the caption from the test title, the
 * client size, the icon resource and the controls in creation order, each given as kind, name,
 * left, top, width, height and then optional style flags. The event procedures find controls by
 * these names, as in form_.control("EDIT7"), so renaming an entry here means renaming every such
 * lookup too.
 */
#include "indiva/layout.hpp"

#include "indiva/texts.hpp"

namespace morvane::indiva {

using ui::ControlKind;
namespace style = ui::style;

ui::FormSpec mainFormLayout() {
  ui::FormSpec layout;
  layout.caption = texts::testTitle;
  // The client area; it holds everything up to x 996 and y 720.
  layout.width = 1024;
  // The farthest edges are EDIT7 at 552 + 444 = 996 and BUTTON3 at 690 + 30 = 720, so 1024 by 768
  // leaves a margin of 28 and 48.
  layout.height = 768;
  layout.iconResource = ":/indiva/GRAPH01.png";
  // MAINFORM_START later resizes LIST1 to 282 by 374, the same size as here, and sets the fonts of
  // EDIT7, EDIT8 and EDIT9; the timer's entry has no position or size.
  layout.controls = {
      {ControlKind::ListBox, "LIST1", 12, 126, 282, 374, style::underlined},
      {ControlKind::TextBox, "EDIT1", 12, 102, 66, 23, style::disabled},
      {ControlKind::Button, "BUTTON1", 12, 570, 282, 32},
      {ControlKind::TextBox, "EDIT2", 12, 510, 66, 25, style::disabled},
      {ControlKind::TextBox, "EDIT3", 78, 102, 102, 23, style::disabled},
      {ControlKind::TextBox, "EDIT4", 180, 102, 114, 23, style::disabled},
      {ControlKind::Button, "BUTTON2", 12, 546, 66, 22},
      {ControlKind::Button, "BUTTON3", 12, 690, 282, 30},
      {ControlKind::Button, "BUTTON4", 78, 78, 102, 24},
      {ControlKind::Button, "BUTTON5", 180, 78, 114, 24},
      {ControlKind::Button, "BUTTON6", 78, 54, 216, 24},
      {ControlKind::TextBox, "EDIT5", 78, 510, 102, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT6", 180, 510, 114, 27, style::multiLine},
      {ControlKind::Button, "BUTTON7", 420, 6, 60, 32},
      {ControlKind::Button, "BUTTON8", 486, 6, 60, 32},
      {ControlKind::TextBox, "EDIT7", 552, 6, 444, 32, style::disabled | style::multiLine | style::readOnly},
      {ControlKind::Timer, "TIMER1", 0, 0, 0, 0, style::none, 800},
      {ControlKind::Button, "BUTTON9", 78, 546, 102, 22},
      {ControlKind::Button, "BUTTON10", 180, 546, 114, 22},
      {ControlKind::TextBox, "EDIT8", 444, 102, 540, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT9", 444, 132, 540, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT10", 444, 72, 540, 27, style::multiLine},
      {ControlKind::Button, "BUTTON11", 312, 690, 198, 30},
      {ControlKind::Button, "BUTTON12", 522, 690, 156, 30},
      {ControlKind::Button, "BUTTON13", 690, 690, 186, 30},
      {ControlKind::Button, "BUTTON14", 900, 690, 96, 30},
  };
  return layout;
}

}  // namespace morvane::indiva
