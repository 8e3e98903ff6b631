#pragma once
// An Indiva ready for the user's hands on the data list: the window active,
// and short ways to type, fill and read the list.

#include <QApplication>
#include <string>
#include <utility>
#include <vector>

#include "indiva/tests/indiva_fixture.hpp"
#include "twosample/data_list_line.hpp"

namespace morvane::indiva::testing {

using Cells = std::vector<std::pair<std::string, std::string>>;

class WorkbenchTest : public IndivaTest {
 protected:
  void SetUp() override {
    IndivaTest::SetUp();
    start();
    // The window becomes active only through the event queue; from then on
    // a focus change raises its SETFOCUS at once.
    QApplication::processEvents();
  }

  ui::Form& form() { return indiva->form(); }
  ui::ListBox& list() { return form().listBox("LIST1"); }
  ui::TextBox& box(const char* name) { return form().textBox(name); }
  twosample::DataSet& data() { return indiva->state().data; }

  // Clicks into the box, types the text and presses Enter.
  void enter(const char* name, const std::string& typed) {
    auto& b = box(name);
    b.userClick();
    b.userType(typed);
    b.userType("\r\n");
  }

  // The list as an open or a paste leaves it: rows built from the values,
  // which the arrays hold too, and each count at its group's last value.
  void fill(const Cells& rows) {
    std::vector<Sjis> lines;
    auto& d = data();
    d.countA = d.countB = 0;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
      const auto& [a, b] = rows[i - 1];
      d.valuesA[i] = a;
      d.valuesB[i] = b;
      if (!a.empty()) d.countA = static_cast<int>(i);
      if (!b.empty()) d.countB = static_cast<int>(i);
      lines.push_back(twosample::DataListLine(static_cast<int>(i), a, b));
    }
    list().replaceAll(std::move(lines));
  }

  Cells cells() {
    Cells out;
    for (const auto& row : list().rows()) out.emplace_back(twosample::cellA(row), twosample::cellB(row));
    return out;
  }

  bool atRest() {
    return box("EDIT2").text() == "  No." && box("EDIT5").text().empty() && box("EDIT6").text().empty() &&
           list().selectedRow() == -1;
  }
};

}  // namespace morvane::indiva::testing
