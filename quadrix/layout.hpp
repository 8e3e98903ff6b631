#pragma once
// Quadrix's main window MAINFORM: its controls in creation order, and the
// fonts and texts its START gives them.

#include "quadrix/texts.hpp"
#include "ui/form.hpp"

namespace morvane::quadrix {

ui::FormSpec mainFormLayout();

struct ControlFace {
  const char* name;
  int size;          // character height in pixels, face "ＭＳ 明朝"
  const char* text;  // initial text or caption; none when null
};
// In the order START sets them.
extern const ControlFace controlFaces[];
extern const std::size_t controlFaceCount;

// The four count boxes a, b, c, d in the order Enter walks them.
inline constexpr const char* countBoxes[] = {"EDIT11", "EDIT12", "EDIT13", "EDIT14"};

// A name box, its label box and the label's default, and the box that Enter
// moves to.
struct NameBox {
  const char* box;
  const char* label;  // none for the title and the remark
  const char* labelDefault;
  const char* next;  // none: the window itself
};
inline constexpr NameBox nameBoxes[] = {
    {"EDIT1", nullptr, nullptr, "EDIT2"},
    {"EDIT2", "EDIT7", texts::rowDefaultA, "EDIT3"},
    {"EDIT3", "EDIT27", texts::rowDefaultB, "EDIT4"},
    {"EDIT4", "EDIT9", texts::columnDefaultAlpha, "EDIT5"},
    {"EDIT5", "EDIT10", texts::columnDefaultBeta, "EDIT1"},
    {"EDIT32", nullptr, nullptr, nullptr},
};

// The boxes that only show: black text on the window's colour.
inline constexpr const char* displayBoxes[] = {"EDIT7",  "EDIT8",  "EDIT9",  "EDIT10", "EDIT15", "EDIT16", "EDIT17",
                                               "EDIT18", "EDIT19", "EDIT20", "EDIT21", "EDIT22", "EDIT23", "EDIT24",
                                               "EDIT25", "EDIT26", "EDIT27", "EDIT28", "EDIT29", "EDIT30", "EDIT31"};

// The boxes of the ten fields of the table, in the order of its file's lines:
// title, names of rows A and B and columns alpha and beta, counts a to d,
// remark.
inline constexpr const char* fieldBoxes[] = {"EDIT1",  "EDIT2",  "EDIT3",  "EDIT4",  "EDIT5",
                                             "EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT32"};

// The totals and ratio boxes, in the order they are emptied.
inline constexpr const char* totalBoxes[] = {"EDIT16", "EDIT17", "EDIT19", "EDIT20",
                                             "EDIT21", "EDIT29", "EDIT30", "EDIT31"};

}  // namespace morvane::quadrix
