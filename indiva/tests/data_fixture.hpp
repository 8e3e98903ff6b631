#pragma once
// An Indiva started in its own working folder, with helpers to give it a
// data set and to take a snapshot of everything a command may change.

#include <fstream>
#include <utility>
#include <vector>

#include "indiva/tests/indiva_fixture.hpp"
#include "twosample/compaction.hpp"
#include "twosample/data_list_line.hpp"

namespace morvane::indiva::testing {

using text::Sjis;
using Rows = std::vector<std::pair<Sjis, Sjis>>;

// Everything of the data set that the user can see or save.
struct Snapshot {
  std::vector<Sjis> rows, valuesA, valuesB, stagingA, stagingB;
  int countA = 0, countB = 0, modified = 0;
  Sjis basePath, baseName;
  std::vector<Sjis> boxes;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class DataTest : public IndivaTest {
 protected:
  void SetUp() override {
    IndivaTest::SetUp();
    start();
    fakes.messages.shown.clear();
  }

  twosample::DataSet& data() { return indiva->state().data; }
  ui::Form& form() { return indiva->form(); }
  ui::TextBox& box(const char* name) { return form().textBox(name); }
  ui::ListBox& list() { return form().listBox("LIST1"); }

  // The rows as typed: values, staging copies, the list and the counts.
  void give(const Rows& rows, int modified = 1) {
    auto& d = data();
    for (int i = 1; i <= twosample::maxValues; ++i) {
      const bool given = static_cast<std::size_t>(i) <= rows.size();
      d.valuesA[i] = d.stagingA[i] = given ? rows[static_cast<std::size_t>(i - 1)].first : Sjis();
      d.valuesB[i] = d.stagingB[i] = given ? rows[static_cast<std::size_t>(i - 1)].second : Sjis();
    }
    twosample::RebuildList(list(), d, static_cast<int>(rows.size()));
    d.countA = d.countB = static_cast<int>(rows.size());
    d.modifiedCount.set(modified);
  }

  // A data set with a title, descriptions and a current file.
  void giveNamedDataSet() {
    give({{"1", "2"}, {"3", "4"}}, 3);
    box("EDIT10").setText("題"_sj);
    box("EDIT8").setText("説明A"_sj);
    box("EDIT3").setText("説明A"_sj);
    box("EDIT7").setText("/x/old.CSV");
    data().basePath = "/x/old";
    data().baseName = "old";
  }

  Snapshot snapshot() {
    auto& d = data();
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

  std::vector<Sjis> listOf(const Rows& rows) {
    std::vector<Sjis> lines;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      lines.push_back(twosample::DataListLine(static_cast<int>(i + 1), rows[i].first, rows[i].second));
    }
    return lines;
  }

  const ui::MessageRequest& lastMessage() { return fakes.messages.shown.back(); }
  bool ended() { return ui::Runtime::instance().ended(); }

  static std::string content(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
};

}  // namespace morvane::indiva::testing
