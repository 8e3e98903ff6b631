// Keyboard entry of the values: a value typed into a group's box becomes the
// group's next value, or corrects the selected row; and the entry state that
// the focus and the selection of a row set up around it.

#include <algorithm>
#include <string>

#include "twosample/compaction.hpp"
#include "twosample/data_list_line.hpp"
#include "twosample/enter_commit.hpp"
#include "twosample/groups.hpp"
#include "twosample/list_update.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/services.hpp"

namespace morvane::twosample {

namespace {

bool cellEmpty(const Sjis& line, Group group) { return group == Group::A ? cellAEmpty(line) : cellBEmpty(line); }

// The number of the group's values in the list, wherever they stand.
int valuesInList(const ui::ListBox& list, Group group) {
  int n = 0;
  for (const auto& line : list.rows()) {
    if (!cellEmpty(line, group)) ++n;
  }
  return n;
}

// Whether storing a non-empty text in the cell would give the group a
// 40,001st value.
bool noRoomInCell(const ui::ListBox& list, int row, Group group, const Sjis& text) {
  return !text.empty() && cellEmpty(list.rowText(row - 1), group) && valuesInList(list, group) >= maxValues;
}

}  // namespace

int Workbench::FilledRows(Group group) const {
  // A group without any value in the list starts again at row 1, whatever
  // count an earlier command left behind.
  return LastFilledRow(form_.listBox("LIST1"), group).value_or(0);
}

void Workbench::ShowNextRow(int row) { form_.textBox("EDIT2").setText(std::to_string(row)); }

void Workbench::ShowRefusal(const Refusal& refusal) {
  ui::messageBox(text::toSjis(refusal.text), text::toSjis(refusal.caption));
}

void Workbench::ValueBoxChange(Group group) {
  const auto typed = EnterCommit(form_.textBox(valueBoxName(group)).text());
  if (!typed) return;
  const int selected = list().selectedRow();
  if (selected >= 0) {
    correctRow(group, selected + 1, *typed);
  } else {
    storeNewValue(group, *typed);
  }
}

void Workbench::refuseEntry(Group group, const Refusal& refusal) {
  ShowRefusal(refusal);
  auto& box = form_.textBox(valueBoxName(group));
  box.setText("");
  box.setFocus();
}

void Workbench::storeNewValue(Group group, const Sjis& typed) {
  auto& box = form_.textBox(valueBoxName(group));
  int& n = count(data_, group);
  n = FilledRows(group);
  const auto decision = EntryValueRules(typed, EntryKind::NewValue, n >= maxValues);
  if (decision.action == EntryDecision::Action::Beep) {
    box.setText("");
    ui::messageBeep();
    return;
  }
  if (decision.action == EntryDecision::Action::Refuse) {
    refuseEntry(group, decision.refusal);
    return;
  }

  const int row = n + 1;
  values(data_, group)[row] = decision.value;
  n = row;
  // The list ends with the new row, or with one empty row after the other
  // group's last value when that group is at least as long.
  ShowRows(list(), data_, std::max(n, count(data_, otherGroup(group)) + 1), row);
  // The previous value on top, the new one right below it.
  list().setTopRow(std::max(row - 1, 1) - 1);

  form_.textBox(valueBoxName(otherGroup(group))).setText("");
  box.setText("");
  box.setFocus();
  ShowNextRow(n + 1);
  data_.modifiedCount.add();
}

void Workbench::correctRow(Group group, int row, const Sjis& typed) {
  if (row > maxValues + 1) return;
  const Group other = otherGroup(group);
  auto& box = form_.textBox(valueBoxName(group));
  auto& otherBox = form_.textBox(valueBoxName(other));
  int& n = count(data_, group);
  n = FilledRows(group);

  const auto decision =
      EntryValueRules(typed, EntryKind::Correction, n > maxValues, noRoomInCell(list(), row, group, typed));
  if (decision.action == EntryDecision::Action::Refuse) {
    refuseEntry(group, decision.refusal);
    return;
  }
  // The other cell is rewritten from its box, which the user may have
  // edited without Enter: it passes the same rules before anything is kept.
  const Sjis otherTyped = text::trim(otherBox.text());
  const auto otherDecision =
      EntryValueRules(otherTyped, EntryKind::Correction, false, noRoomInCell(list(), row, other, otherTyped));
  if (otherDecision.action == EntryDecision::Action::Refuse) {
    ShowRefusal(otherDecision.refusal);
    box.setText(typed);
    otherBox.setText("");
    otherBox.setFocus();
    return;
  }

  values(data_, group)[row] = decision.value;
  staging(data_, group)[row] = decision.value;
  values(data_, other)[row] = otherDecision.value;
  staging(data_, other)[row] = otherDecision.value;
  ShowRows(list(), data_, std::max(data_.countA, data_.countB) + 1, row);

  box.setText("");
  otherBox.setText("");
  form_.textBox("EDIT2").setText(texts::rowNumberIdle);
  // No result of an earlier calculation may stay beside changed data.
  program_.SAKUZU();
  Compaction(list(), data_, Staging::With);
  list().setTopRow(row - 1);
  FOC();
  data_.modifiedCount.add();
}

void Workbench::ValueBoxSetFocus(Group group) {
  form_.setInputMethod(false);
  auto& box = form_.textBox(valueBoxName(group));
  if (list().selectedRow() >= 0) {
    // Correcting a row: typing replaces its value.
    box.selectAll();
    return;
  }
  box.deselect();
  int& n = count(data_, group);
  n = FilledRows(group);
  list().setTopRow(std::max(n, 1) - 1);
  form_.textBox(valueBoxName(otherGroup(group))).setText("");
  ShowNextRow(n + 1);
}

void Workbench::LIST1_CLICK() {
  const int selected = list().selectedRow();
  if (selected < 0 || selected > maxValues) return;
  const int row = selected + 1;
  form_.textBox("EDIT5").setText(data_.valuesA[row]);
  form_.textBox("EDIT6").setText(data_.valuesB[row]);
  form_.textBox("EDIT2").setText(std::to_string(row));
}

}  // namespace morvane::twosample
