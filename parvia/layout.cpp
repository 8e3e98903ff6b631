/*
 * Builds the static description of Parvia's main window: a 1024 by 768 client area with text
 * boxes, one list, buttons, a timer and two check boxes. Each control is given as kind, name, x,
 * y, width, height and an optional style, and the form creates its controls from this spec.
 */
#include "parvia/layout.hpp"

#include "parvia/texts.hpp"

namespace morvane::parvia {

using ui::ControlKind;
namespace style = ui::style;

// Each call builds and returns a new spec by value, so the caller may change its copy freely.
ui::FormSpec mainFormLayout() {
  ui::FormSpec layout;
  layout.caption = texts::testTitle;
  // The client area; it holds everything up to x 996 and y 720.
  layout.width = 1024;
  layout.height = 768;
  // The leading colon names a Qt resource built into the program, not a file on disk.
  layout.iconResource = ":/parvia/GRAPH01.png";
  // The creation order is the Tab order.
  layout.controls = {
      {ControlKind::TextBox, "EDIT1", 12, 102, 66, 23, style::disabled},
      {ControlKind::TextBox, "EDIT2", 12, 492, 66, 26, style::disabled},
      {ControlKind::TextBox, "EDIT3", 78, 102, 102, 23, style::disabled},
      {ControlKind::TextBox, "EDIT4", 180, 102, 114, 23, style::disabled},
      {ControlKind::TextBox, "EDIT5", 78, 492, 102, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT6", 180, 492, 114, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT7", 582, 6, 414, 32, style::disabled | style::multiLine | style::readOnly},
      {ControlKind::TextBox, "EDIT8", 444, 102, 540, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT9", 444, 132, 540, 27, style::multiLine},
      {ControlKind::TextBox, "EDIT10", 444, 72, 540, 27, style::multiLine},
      {ControlKind::ListBox, "LIST1", 12, 126, 281, 356, style::underlined},
      {ControlKind::Button, "BUTTON1", 12, 570, 282, 30},
      {ControlKind::Button, "BUTTON2", 12, 522, 66, 24},
      {ControlKind::Button, "BUTTON3", 12, 690, 282, 30},
      {ControlKind::Button, "BUTTON4", 78, 78, 102, 24},
      {ControlKind::Button, "BUTTON5", 180, 78, 114, 24},
      {ControlKind::Button, "BUTTON6", 78, 54, 216, 24},
      {ControlKind::Button, "BUTTON7", 450, 6, 60, 32},
      {ControlKind::Button, "BUTTON8", 516, 6, 60, 32},
      {ControlKind::Button, "BUTTON9", 78, 522, 102, 24},
      {ControlKind::Button, "BUTTON10", 180, 522, 114, 24},
      {ControlKind::Button, "BUTTON11", 312, 690, 192, 30},
      {ControlKind::Button, "BUTTON12", 522, 690, 150, 30},
      {ControlKind::Button, "BUTTON13", 684, 690, 174, 30},
      {ControlKind::Button, "BUTTON14", 882, 690, 114, 30},
      {ControlKind::Timer, "TIMER1", 0, 0, 0, 0, style::none, 800},
      {ControlKind::CheckBox, "CHECK1", 12, 552, 162, 18},
      {ControlKind::CheckBox, "CHECK2", 174, 552, 126, 18},
  };
  // Renaming or reordering entries here changes the Tab order and the names that other code looks
  // up, such as LIST1, BUTTON3, CHECK1, EDIT7 and TIMER1.
  return layout;
}

}  // namespace morvane::parvia
