#pragma once
// The rules that one typed value of a group must pass, in their order, with
// the refusal that each gives: the decision alone, without the list or the
// boxes, so that entry and correction (and Parvia's entry) share it.

#include "twosample/data_set.hpp"

namespace morvane::twosample {

// A refusal's message box: caption and text, UTF-8 from the texts table.
struct Refusal {
  const char* caption = nullptr;
  const char* text = nullptr;
};

enum class EntryKind {
  NewValue,    // a value for the row after the group's last one
  Correction,  // the cell of a selected row; an empty text erases it
};

struct EntryDecision {
  enum class Action { Store, Beep, Refuse };
  Action action = Action::Store;
  Sjis value;       // Store: the text to store ("" erases a cell)
  Refusal refusal;  // Refuse
};

// The checks of a typed (trimmed) value:
// 1. `groupFull`: the group takes no entry at all ("data full").
// 2. An empty text: a new value only beeps; a correction stores it.
// 3. `noRoomForValue`: the group cannot take a further value ("data full").
// 4. A comma, TAB or line break: such a text would come back from a file or
//    the clipboard as two fields ("bad data", out of range).
// 5. Text whose numeric value is 0 becomes "0".
// 6. More than 10 bytes, or above 999,999,999 ("bad data", out of range);
//    more than 4 bytes after the last "." ("bad data", decimals).
EntryDecision EntryValueRules(const Sjis& typed, EntryKind kind, bool groupFull, bool noRoomForValue = false);

}  // namespace morvane::twosample
