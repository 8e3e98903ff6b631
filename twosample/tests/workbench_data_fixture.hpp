#pragma once
// Short ways to type, give, fill and read a workbench program's data set
// and list, and to take a snapshot of everything a command may change, for
// the test fixture of any program on the workbench. The fixture it extends
// gives data(), form() and the faked services as fakes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "twosample/compaction.hpp"
#include "twosample/data_set.hpp"
#include "twosample/tests/list_lines.hpp"
#include "ui/form.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"
#include "ui/testing/file_content.hpp"

namespace morvane::twosample::testing {

using Cells = std::vector<std::pair<std::string, std::string>>;

// Everything of the data set that the user can see or save.
struct Snapshot {
  std::vector<Sjis> rows, valuesA, valuesB, stagingA, stagingB;
  int countA = 0, countB = 0, modified = 0;
  Sjis basePath, baseName;
  std::vector<Sjis> boxes;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

template <class ProgramFixture>
class WorkbenchDataTest : public ProgramFixture {
 protected:
  ui::ListBox& list() { return this->form().listBox("LIST1"); }
  ui::TextBox& box(const char* name) { return this->form().textBox(name); }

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
    auto& d = this->data();
    d.countA = d.countB = 0;
    for (std::size_t i = 1; i <= rows.size(); ++i) {
      const auto& [a, b] = rows[i - 1];
      d.valuesA[i] = a;
      d.valuesB[i] = b;
      if (!a.empty()) d.countA = static_cast<int>(i);
      if (!b.empty()) d.countB = static_cast<int>(i);
      lines.push_back(DataListLine(static_cast<int>(i), a, b));
    }
    list().replaceAll(std::move(lines));
  }

  Cells cells() {
    Cells out;
    for (const auto& row : list().rows()) out.emplace_back(cellA(row), cellB(row));
    return out;
  }

  // The rows as typed: values, staging copies, the list and the counts.
  void give(const Rows& rows, int modified = 1) {
    auto& d = this->data();
    for (int i = 1; i <= maxValues; ++i) {
      const bool given = static_cast<std::size_t>(i) <= rows.size();
      d.valuesA[i] = d.stagingA[i] = given ? rows[static_cast<std::size_t>(i - 1)].first : Sjis();
      d.valuesB[i] = d.stagingB[i] = given ? rows[static_cast<std::size_t>(i - 1)].second : Sjis();
    }
    RebuildList(list(), d, static_cast<int>(rows.size()));
    d.countA = d.countB = static_cast<int>(rows.size());
    d.modifiedCount.set(modified);
  }

  // A data set with a title, descriptions and a current file.
  void giveNamedDataSet() {
    give({{"1", "2"}, {"3", "4"}}, 3);
    box("EDIT10").setText(text::toSjis("題"));
    box("EDIT8").setText(text::toSjis("説明A"));
    box("EDIT3").setText(text::toSjis("説明A"));
    box("EDIT7").setText("/x/old.CSV");
    this->data().basePath = "/x/old";
    this->data().baseName = "old";
  }

  Snapshot snapshot() {
    auto& d = this->data();
    Snapshot s;
    s.rows = list().rows();
    for (int i = 1; i <= 50; ++i) {
      s.valuesA.push_back(d.valuesA[i]);
      s.valuesB.push_back(d.valuesB[i]);
      s.stagingA.push_back(d.stagingA[i]);
      s.stagingB.push_back(d.stagingB[i]);
    }
    s.countA = d.countA;
    s.countB = d.countB;
    s.modified = d.modifiedCount.value();
    s.basePath = d.basePath;
    s.baseName = d.baseName;
    for (const char* name : {"EDIT2", "EDIT3", "EDIT4", "EDIT5", "EDIT6", "EDIT7", "EDIT8", "EDIT9", "EDIT10"}) {
      s.boxes.push_back(box(name).text());
    }
    return s;
  }

  std::vector<Sjis> listOf(const Rows& rows) { return listLinesOf(rows); }

  const ui::MessageRequest& lastMessage() { return this->fakes.messages.shown.back(); }
  bool ended() { return ui::Runtime::instance().ended(); }

  static std::string content(const std::filesystem::path& path) { return ui::fake::fileContent(path); }
  static void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

}  // namespace morvane::twosample::testing
