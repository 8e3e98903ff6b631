#include "parvia/paired_entry.hpp"

#include <span>
#include <string>

#include "twosample/enter_commit.hpp"
#include "twosample/entry_decision.hpp"
#include "twosample/groups.hpp"
#include "twosample/list_update.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/services.hpp"

namespace morvane::parvia {

using twosample::EntryDecision;
using twosample::EntryKind;
using twosample::EntryValueRules;
using twosample::otherGroup;
using twosample::values;
namespace wtexts = twosample::texts;

PairedEntry::PairedEntry(twosample::Workbench& workbench, twosample::DataSet& data)
    : workbench_(workbench), data_(data) {}

void PairedEntry::bind() {
  auto& form = workbench_.form();
  form.on("EDIT5_CHANGE", [this] { ValueBoxChange(Group::A); });
  form.on("EDIT6_CHANGE", [this] { ValueBoxChange(Group::B); });
  form.on("EDIT5_SETFOCUS", [this] { ValueBoxSetFocus(Group::A); });
  form.on("EDIT6_SETFOCUS", [this] { ValueBoxSetFocus(Group::B); });
  form.on("LIST1_CLICK", [this] { LIST1_CLICK(); });
  form.on("LIST1_DBLCLICK", [this] { LIST1_DBLCLICK(); });
}

ui::TextBox& PairedEntry::box(Group group) { return workbench_.form().textBox(twosample::valueBoxName(group)); }

void PairedEntry::refuse(Group group, const twosample::Refusal& refusal) {
  twosample::Workbench::ShowRefusal(refusal);
  box(group).setText("");
  box(group).setFocus();
}

void PairedEntry::updateCounts() {
  data_.countA = twosample::LastFilledRow(list(), Group::A).value_or(0);
  data_.countB = twosample::LastFilledRow(list(), Group::B).value_or(0);
}

void PairedEntry::forgetHalfWithoutBox() {
  if (waiting_ && text::trim(box(waiting_->group).text()).empty()) waiting_.reset();
}

Sjis PairedEntry::partnerOf(Group other, int row) const {
  if (waiting_ && waiting_->group == other && waiting_->row == row) return waiting_->value;
  return values(data_, other)[static_cast<std::size_t>(row)];
}

void PairedEntry::ValueBoxChange(Group group) {
  forgetHalfWithoutBox();
  // The counts stay at the list's last values: a value refused here leaves
  // them describing the rows the workbench's commands rebuild.
  const int rowsBefore = RowsBeforeNewValue(list().rows(), group);
  if (rowsBefore >= twosample::maxValues) {
    refuse(group, {wtexts::dataFullCaption, wtexts::dataFull});
    return;
  }
  const auto typed = twosample::EnterCommit(box(group).text());
  if (!typed) return;
  const int selected = list().selectedRow();
  const bool groupMode = selected < 0 && mode() == InputMode::Group;

  const auto decision = EntryValueRules(*typed, EntryKind::NewValue, false);
  if (decision.action == EntryDecision::Action::Beep) {
    box(group).setText("");
    ui::messageBeep();
    return;
  }
  if (decision.action == EntryDecision::Action::Refuse) {
    refuse(group, decision.refusal);
    return;
  }
  if (selected >= 0) {
    correctRow(group, selected + 1, decision.value);
  } else if (groupMode) {
    enterGroupValue(group, LeadingValues(values(data_, group)), decision.value);
  } else {
    enterPairHalf(group, rowsBefore, decision.value);
  }
}

void PairedEntry::correctRow(Group group, int row, const Sjis& value) {
  const Group other = otherGroup(group);
  // The other cell is rewritten from its box, which the user may have
  // edited without Enter: it passes the same rules before anything is kept.
  const auto otherDecision = EntryValueRules(text::trim(box(other).text()), EntryKind::Correction, false);
  if (otherDecision.action == EntryDecision::Action::Refuse) {
    twosample::Workbench::ShowRefusal(otherDecision.refusal);
    box(group).setText(value);
    box(other).setText("");
    box(other).setFocus();
    return;
  }
  values(data_, group)[static_cast<std::size_t>(row)] = value;
  values(data_, other)[static_cast<std::size_t>(row)] = otherDecision.value;
  twosample::ShowRows(list(), data_, list().count(), row);
  updateCounts();

  box(Group::A).setText("");
  box(Group::B).setText("");
  workbench_.form().textBox("EDIT2").setText(wtexts::rowNumberIdle);
  list().setTopRow(row - 1);
  workbench_.FOC();
  data_.modifiedCount.add();
}

void PairedEntry::enterPairHalf(Group group, int rowsBefore, const Sjis& value) {
  const Group other = otherGroup(group);
  const int row = rowsBefore + 1;
  const int listRowsBefore = list().count();
  box(group).setText(value);
  const Sjis stored = partnerOf(other, row);
  const auto wait = [&] {
    // The first half of the pair waits, shown in its box, for the other.
    waiting_ = WaitingHalf{group, row, value};
    box(other).setFocus();
  };
  if (stored.empty()) {
    wait();
    return;
  }
  // The partner is what its box shows, or the list's value itself when the
  // box was emptied meanwhile (a click on the window, a deselection).
  Sjis partner = text::trim(box(other).text());
  if (partner.empty()) {
    partner = stored;
  } else if (partner != stored) {
    const auto decision = EntryValueRules(partner, EntryKind::NewValue, false);
    if (decision.action != EntryDecision::Action::Store) {
      if (decision.action == EntryDecision::Action::Refuse) twosample::Workbench::ShowRefusal(decision.refusal);
      box(other).setText("");
      wait();
      return;
    }
    partner = decision.value;
  }
  waiting_.reset();
  const auto at = static_cast<std::size_t>(row);
  values(data_, group)[at] = value;
  values(data_, other)[at] = std::move(partner);
  twosample::ShowRows(list(), data_, row, row);
  updateCounts();

  box(Group::A).setText("");
  box(Group::B).setText("");
  if (group == Group::A) {
    workbench_.ShowNextRow(row + 1);
  } else {
    box(Group::A).setFocus();
  }
  data_.modifiedCount.add();
  list().setTopRow(EntryTopRow(std::span(list().rows()).first(static_cast<std::size_t>(listRowsBefore)), group));
}

void PairedEntry::enterGroupValue(Group group, int leading, const Sjis& value) {
  const int at = leading + 1;
  box(group).setText(value);
  values(data_, group)[static_cast<std::size_t>(at)] = value;
  const int listRowsBefore = list().count();
  twosample::ShowRows(list(), data_, RowsAfterGroupEntry(listRowsBefore, at), at);
  updateCounts();

  box(Group::A).setText("");
  box(Group::B).setText("");
  box(group).setFocus();
  workbench_.ShowNextRow(at + 1);
  data_.modifiedCount.add();
  list().setTopRow(EntryTopRow(std::span(list().rows()).first(static_cast<std::size_t>(listRowsBefore)), group));
}

void PairedEntry::ValueBoxSetFocus(Group group) {
  forgetHalfWithoutBox();
  auto& form = workbench_.form();
  form.setInputMethod(false);
  if (list().selectedRow() >= 0) {
    // Correcting a row: typing replaces its value.
    box(group).selectAll();
    return;
  }
  box(group).deselect();
  const int n = list().count();
  // A waiting A value keeps its row number shown while B is typed.
  if (group == Group::A || text::trim(box(Group::A).text()).empty()) workbench_.ShowNextRow(n + 1);
  list().setTopRow(EntryTopRow(list().rows(), group));
  if (mode() == InputMode::Group) {
    box(otherGroup(group)).setText("");
    workbench_.ShowNextRow(LeadingValues(values(data_, group)) + 1);
  }
}

void PairedEntry::LIST1_CLICK() {
  // The boxes show the selected row, or nothing: no half waits any more.
  waiting_.reset();
  const int selected = list().selectedRow();
  auto& form = workbench_.form();
  if (selected < 0 || selected > twosample::maxValues) {
    box(Group::A).setText("");
    box(Group::B).setText("");
    form.textBox("EDIT2").setText(wtexts::rowNumberIdle);
    return;
  }
  const auto row = static_cast<std::size_t>(selected + 1);
  box(Group::A).setText(data_.valuesA[row]);
  box(Group::B).setText(data_.valuesB[row]);
  workbench_.ShowNextRow(selected + 1);
}

void PairedEntry::LIST1_DBLCLICK() {
  workbench_.LIST1_DBLCLICK();
  // A deletion empties both boxes and gives up a waiting half; the rows
  // below the deleted one moved up under the counts.
  forgetHalfWithoutBox();
  updateCounts();
}

}  // namespace morvane::parvia
