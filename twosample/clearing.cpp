// Removing data from the data set, each after a confirmation: a new data
// set, the deletion of a row, the clearing of a group. No data file is
// deleted.

#include <algorithm>

#include "twosample/compaction.hpp"
#include "twosample/groups.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_texts.hpp"
#include "ui/services.hpp"

namespace morvane::twosample {

namespace {

bool confirmed(const char* question, const char* caption) {
  return ui::messageBox(text::toSjis(question), text::toSjis(caption), ui::Buttons::YesNo, ui::Icon::Question) !=
         ui::Answer::No;
}

void notify(const char* notice, const char* caption) { ui::messageBox(text::toSjis(notice), text::toSjis(caption)); }

// Every element a group can hold, the 40,001st included, so that no old
// value comes back when a later rebuild reaches that far.
void emptyGroup(DataSet& data, Group group) {
  auto& v = values(data, group);
  auto& s = staging(data, group);
  for (int i = 1; i <= maxValues + 1; ++i) {
    v[i].clear();
    s[i].clear();
  }
}

void emptyElement(DataSet& data, int i) {
  data.valuesA[i].clear();
  data.valuesB[i].clear();
  data.stagingA[i].clear();
  data.stagingB[i].clear();
}

}  // namespace

void Workbench::BUTTON1_ON() {
  FOC();
  form_.setInputMethod(false);
  form_.textBox("EDIT3").setText(text::toSjis(texts::headerA));
  form_.textBox("EDIT4").setText(text::toSjis(texts::headerB));
  auto& boxA = form_.textBox("EDIT5");
  if (list().count() == 0) {
    notify(texts::newDataNotice, texts::newDataCaption);
    boxA.setFocus();
    return;
  }
  if (!confirmed(texts::newDataQuestion, texts::newDataCaption)) return;

  boxA.setText("");
  boxA.setFocus();
  form_.textBox("EDIT2").setText(texts::rowNumberIdle);
  data_.basePath.clear();
  data_.baseName.clear();
  data_.countA = 0;
  data_.countB = 0;
  emptyGroup(data_, Group::A);
  emptyGroup(data_, Group::B);
  list().clear();
  for (const char* box : {"EDIT5", "EDIT6", "EDIT7", "EDIT8", "EDIT9", "EDIT10"}) form_.textBox(box).setText("");
  form_.canvas().clear(ui::color::background);
  program_.SAKUZU();
  program_.drawHintPanels();
  markUnchanged();
}

void Workbench::LIST1_DBLCLICK() {
  data_.countA = list().count();
  const int selected = list().selectedRow();
  if (selected < 0) return;
  auto& boxA = form_.textBox("EDIT5");
  auto& boxB = form_.textBox("EDIT6");
  if (!confirmed(texts::deleteQuestion, texts::deleteCaption)) {
    boxA.setText("");
    boxA.setFocus();
    boxB.setText("");
    list().setSelectedRow(-1);
    return;
  }
  if (list().count() == 1) {
    boxA.setText("");
    boxA.setFocus();
    boxB.setText("");
    emptyElement(data_, 1);
    data_.countA = 0;
    list().clear();
    return;
  }

  // Both values of the row go; the rows below move up one place.
  const int removed = selected + 1;
  const int rows = std::min(data_.countA, maxValues + 1);
  int k = 0;
  for (int i = 1; i <= rows; ++i) {
    if (i == removed) continue;
    if (++k == i) continue;
    data_.valuesA[k] = std::move(data_.valuesA[i]);
    data_.valuesB[k] = std::move(data_.valuesB[i]);
    data_.stagingA[k] = std::move(data_.stagingA[i]);
    data_.stagingB[k] = std::move(data_.stagingB[i]);
  }
  data_.countA = k;
  emptyElement(data_, k + 1);
  RebuildList(list(), data_, k);
  data_.modifiedCount.add();
  list().setTopRow(std::max(k - 1, 0));
  boxA.setText("");
  boxB.setText("");
  boxA.setFocus();
}

void Workbench::ClearGroup(Group group) {
  FOC();
  form_.setInputMethod(false);
  form_.focusWindow();
  const bool a = group == Group::A;
  int& n = count(data_, group);
  if (const auto last = LastFilledRow(list(), group)) {
    n = *last;
  } else if (!params_.clearKeepsCountOfEmptyGroup) {
    n = 0;
  }
  if (n == 0) {
    notify(a ? texts::clearNoticeA : texts::clearNoticeB, texts::clearCaption);
    return;
  }
  if (!confirmed(a ? texts::clearQuestionA : texts::clearQuestionB, texts::clearCaption)) return;

  form_.textBox("EDIT5").setText("");
  form_.textBox("EDIT6").setText("");
  form_.textBox("EDIT2").setText(texts::rowNumberIdle);
  n = 0;
  emptyGroup(data_, group);
  // The other group's rows stay, numbered as before, with this cell blank.
  const int rows = count(data_, otherGroup(group));
  RebuildList(list(), data_, rows);
  data_.modifiedCount.add();
  list().setTopRow(std::max(rows - 1, 0));
  form_.textBox("EDIT5").setText("");
  form_.textBox("EDIT6").setText("");
}

}  // namespace morvane::twosample
