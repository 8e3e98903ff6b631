// The title and the two group descriptions: Enter leads around the three
// boxes (title, description A, description B, title again), and a
// description also heads its column of the data list.

#include "twosample/enter_commit.hpp"
#include "twosample/workbench.hpp"
#include "twosample/workbench_texts.hpp"

namespace morvane::twosample {

namespace {

struct DescriptionBox {
  const char* box;
  const char* header;
  const char* defaultHeader;
  const char* next;
};

constexpr DescriptionBox descriptionA{"EDIT8", "EDIT3", texts::headerA, "EDIT9"};
constexpr DescriptionBox descriptionB{"EDIT9", "EDIT4", texts::headerB, "EDIT10"};

}  // namespace

void Workbench::DescriptionSetFocus() { form_.setInputMethod(true); }

void Workbench::DescriptionChange(Group group) {
  const DescriptionBox& d = group == Group::A ? descriptionA : descriptionB;
  auto& box = form_.textBox(d.box);
  const auto text = EnterCommit(box.text());
  if (!text) return;
  box.setText(*text);
  form_.textBox(d.header).setText(text->empty() ? text::toSjis(d.defaultHeader) : *text);
  form_.textBox(d.next).setFocus();
  data_.modifiedCount.add();
}

void Workbench::TitleChange() {
  auto& box = form_.textBox("EDIT10");
  const auto text = EnterCommit(box.text());
  if (!text) return;
  box.setText(*text);
  form_.textBox("EDIT8").setFocus();
  data_.modifiedCount.add();
}

}  // namespace morvane::twosample
