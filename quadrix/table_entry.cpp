// Typing the table: Enter in a name, title or remark box and in a count
// box, the focus handlers, the reset of the entry state and the new table.

#include <cstring>

#include "quadrix/count_rules.hpp"
#include "quadrix/layout.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/texts.hpp"
#include "ui/services.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

// The box's text without its first line break, trimmed; none when the text
// holds no line break (ordinary typing, which only Enter confirms).
std::optional<Sjis> confirmedText(const TextBox& box) {
  const Sjis t = box.text();
  const auto at = t.find("\r\n");
  if (at == Sjis::npos) return std::nullopt;
  return text::trim(t.substr(0, at) + t.substr(at + 2));
}

const NameBox& nameBox(const char* box) {
  for (const auto& n : nameBoxes) {
    if (std::strcmp(n.box, box) == 0) return n;
  }
  return nameBoxes[0];
}

const char* nextCount(const char* box) {
  for (std::size_t i = 0; i < std::size(countBoxes); ++i) {
    if (std::strcmp(countBoxes[i], box) == 0) return countBoxes[(i + 1) % std::size(countBoxes)];
  }
  return countBoxes[0];
}

bool isCountBox(const char* box) {
  for (const char* c : countBoxes) {
    if (std::strcmp(c, box) == 0) return true;
  }
  return false;
}

}  // namespace

void Quadrix::nameEntered(const char* boxName) {
  TextBox& box = form_.textBox(boxName);
  const auto t = confirmedText(box);
  if (!t) return;
  box.setText(*t);
  const NameBox& n = nameBox(boxName);
  if (n.label != nullptr) form_.textBox(n.label).setText(t->empty() ? text::toSjis(n.labelDefault) : *t);
  if (n.next != nullptr) {
    form_.control(n.next).setFocus();
  } else {
    form_.focusWindow();
  }
  state_.file.modifiedCount.add();
}

void Quadrix::countEntered(const char* boxName) {
  TextBox& box = form_.textBox(boxName);
  const auto t = confirmedText(box);
  if (!t) return;
  const CountCheck check = checkCount(*t);
  if (check != CountCheck::Accepted) {
    messageBox(text::toSjis(check == CountCheck::NotPositiveInteger ? texts::notPositiveInteger : texts::outOfRange),
               text::toSjis(texts::badDataCaption));
    box.setText({});
    box.setFocus();
    state_.file.modifiedCount.add();
    return;
  }
  box.setText(*t);
  KEISAN_KESU();
  KEKKA_KESU();
  form_.control(nextCount(boxName)).setFocus();
  state_.file.modifiedCount.add();
}

void Quadrix::textBoxFocused(const char* boxName) {
  const bool count = isCountBox(boxName);
  const bool remark = std::strcmp(boxName, "EDIT32") == 0;
  form_.setInputMethod(!count);
  if (remark) form_.textBox("EDIT32").selectAll();
  for (const char* c : countBoxes) {
    if (std::strcmp(c, boxName) != 0) form_.textBox(c).deselect();
  }
  if (!remark) form_.textBox("EDIT32").deselect();
  if (count) form_.textBox(boxName).selectAll();
}

void Quadrix::FOC() {
  form_.setInputMethod(false);
  for (const char* c : countBoxes) form_.textBox(c).deselect();
  form_.textBox("EDIT32").deselect();
  form_.focusWindow();
}

void Quadrix::MAINFORM_CLICK() {
  for (const char* c : countBoxes) form_.textBox(c).deselect();
  form_.textBox("EDIT32").deselect();
}

stats::Table2x2 Quadrix::tableFromBoxes() {
  auto value = [this](const char* box) { return countValue(form_.textBox(box).text()); };
  return {value("EDIT11"), value("EDIT12"), value("EDIT13"), value("EDIT14")};
}

void Quadrix::BUTTON7_ON() {
  FOC();
  bool anyText = false;
  for (const char* box :
       {"EDIT1", "EDIT2", "EDIT3", "EDIT4", "EDIT5", "EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT32"}) {
    if (!text::trim(form_.textBox(box).text()).empty()) anyText = true;
  }
  const Sjis caption = text::toSjis(texts::newDataCaption);
  // Nothing typed to lose: the entry starts in the first count. Any field
  // with text is asked about, so that no table (not even one whose counts
  // add up to 0 or less) is cleared unasked.
  if (!anyText) {
    messageBox(text::toSjis(texts::newTableStart), caption);
    form_.control("EDIT11").setFocus();
    return;
  }
  if (messageBox(text::toSjis(texts::newDataQuestion), caption, Buttons::YesNo, Icon::Question) != Answer::Yes) return;
  form_.textBox("EDIT11").setText({});
  form_.control("EDIT11").setFocus();
  state_.file.basePath.clear();
  state_.file.baseName.clear();
  form_.textBox("EDIT8").setText({});
  for (const char* box :
       {"EDIT1", "EDIT2", "EDIT3", "EDIT4", "EDIT5", "EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT31", "EDIT32"}) {
    form_.textBox(box).setText({});
  }
  for (const auto& n : nameBoxes) {
    if (n.label != nullptr) form_.textBox(n.label).setText(text::toSjis(n.labelDefault));
  }
  KEISAN_KESU();
  canvas().clear(color::background);
  SAKUZU();
  canvas().setFont({face::mincho, 16});
  ResultHeadings();
  markUnchanged();
}

}  // namespace morvane::quadrix
