#include "menivo/layout.hpp"

#include "menivo/menu_entries.hpp"
#include "menivo/texts.hpp"

namespace morvane::menivo {

using ui::ControlKind;

ui::FormSpec mainFormSpec() {
  ui::FormSpec layout;
  layout.caption = texts::suiteName;
  // The client area inside a fixed 559 x 537 frame with a title bar: the
  // logo keeps the same margin to the right edge as to the top, and the
  // frame below the buttons the same to the right and bottom edges.
  layout.width = 553;
  layout.height = 508;
  layout.controls = {
      {ControlKind::Button, "BUTTON1", 36, 132, 432, 36},
      {ControlKind::Button, "BUTTON2", 36, 180, 432, 36},
      {ControlKind::Button, "BUTTON3", 36, 228, 432, 36},
      {ControlKind::Button, "BUTTON4", 36, 276, 432, 36},
      {ControlKind::Picture, "PICTURE1", 498, 12, 42, 42},
      {ControlKind::Button, "BUTTON8", 480, 132, 42, 36},
      {ControlKind::Button, "BUTTON9", 480, 180, 42, 36},
      {ControlKind::Button, "BUTTON10", 480, 228, 42, 36},
      {ControlKind::Button, "BUTTON11", 480, 276, 42, 36},
      {ControlKind::Button, "BUTTON13", 402, 372, 120, 24},
      {ControlKind::Button, "BUTTON14", 36, 324, 432, 36, ui::style::hidden},
      {ControlKind::Button, "BUTTON15", 480, 324, 42, 36, ui::style::hidden},
  };
  return layout;
}

const ButtonFace buttonFaces[11] = {
    {"BUTTON1", 20, menuEntries[0].caption},  {"BUTTON2", 20, menuEntries[1].caption},
    {"BUTTON3", 20, menuEntries[2].caption},  {"BUTTON4", 20, menuEntries[3].caption},
    {"BUTTON14", 20, menuEntries[4].caption}, {"BUTTON8", 14, texts::helpCaption},
    {"BUTTON9", 14, texts::helpCaption},      {"BUTTON10", 14, texts::helpCaption},
    {"BUTTON11", 14, texts::helpCaption},     {"BUTTON15", 14, texts::helpCaption},
    {"BUTTON13", 14, texts::readmeCaption},
};

}  // namespace morvane::menivo
