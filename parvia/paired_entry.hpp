#pragma once
// Keyboard entry of Parvia's values into the value boxes EDIT5 (A) and
// EDIT6 (B), in pair mode (A and B of one row, either first, the first one
// waiting as a pending half pair until its partner comes) or in group mode
// (each group's values one after the other); the correction of a selected
// row; and the selection and deletion of rows. The rows become pairs only at
// a calculation request; entry never redraws the results.

#include <optional>

#include "parvia/entry_rules.hpp"
#include "parvia/input_mode.hpp"
#include "twosample/workbench.hpp"

namespace morvane::parvia {

class PairedEntry {
 public:
  PairedEntry(twosample::Workbench& workbench, twosample::DataSet& data);

  // Registers EDIT5 and EDIT6 CHANGE and SETFOCUS, LIST1_CLICK and
  // LIST1_DBLCLICK.
  void bind();

  // EDIT5_CHANGE, EDIT6_CHANGE: on Enter, the typed value.
  void ValueBoxChange(Group group);
  // EDIT5_SETFOCUS, EDIT6_SETFOCUS.
  void ValueBoxSetFocus(Group group);
  void LIST1_CLICK();
  void LIST1_DBLCLICK();

 private:
  InputMode mode() const { return inputModeOf(data_.inputMode); }
  ui::ListBox& list() { return workbench_.list(); }
  ui::TextBox& box(Group group);
  void refuse(Group group, const twosample::Refusal& refusal);
  void correctRow(Group group, int row, const Sjis& value);
  void enterPairHalf(Group group, int rowsBefore, const Sjis& value);
  void enterGroupValue(Group group, int leading, const Sjis& value);
  // The other group's value of the row: the list's, or the half waiting
  // there for this one.
  Sjis partnerOf(Group other, int row) const;
  // A half pair waits only while its box shows it: whatever empties the box
  // (FOC, a deletion, the user) gives it up, so that it never completes a
  // row later by itself.
  void forgetHalfWithoutBox();
  // Every count at its group's last value in the list, so that the
  // workbench's commands that read them keep every row.
  void updateCounts();

  // A pair-mode value waiting for its partner, with the row it will
  // complete. It stays out of the data set, which the workbench's commands
  // read, until the pair is complete.
  struct WaitingHalf {
    Group group;
    int row;
    Sjis value;
  };

  twosample::Workbench& workbench_;
  twosample::DataSet& data_;
  std::optional<WaitingHalf> waiting_;
};

}  // namespace morvane::parvia
