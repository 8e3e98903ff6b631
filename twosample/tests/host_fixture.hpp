#pragma once
// The host program in a fresh working folder of its own, with the platform
// services faked and pauses skipped, and short ways to type, fill and read
// its data list and to take a snapshot of everything a command may change.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "twosample/compaction.hpp"
#include "twosample/data_list_line.hpp"
#include "twosample/tests/host_program.hpp"
#include "ui/program_error_handler.hpp"
#include "ui/runtime.hpp"
#include "ui/testing/fake_services.hpp"

namespace morvane::twosample::testing {

using text::Sjis;
using Cells = std::vector<std::pair<std::string, std::string>>;
using Rows = std::vector<std::pair<Sjis, Sjis>>;

class WorkingFolder {
 public:
  WorkingFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("workbench-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
  ~WorkingFolder() {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(path_);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_, previous_;
};

// Everything of the data set that the user can see or save.
struct Snapshot {
  std::vector<Sjis> rows, valuesA, valuesB, stagingA, stagingB;
  int countA = 0, countB = 0, modified = 0;
  Sjis basePath, baseName;
  std::vector<Sjis> boxes;
  friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class HostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::Runtime::instance().reset();
    ui::Runtime::instance().setErrorHandler(ui::ProgramErrorHandler);
    for (const char* f : {"SYS_F", hostDataFolder, "EXPORT_F"}) std::filesystem::create_directory(f);
    host = std::make_unique<HostProgram>();
    host->start();
    // The window becomes active only through the event queue; from then on
    // a focus change raises its SETFOCUS at once.
    QApplication::processEvents();
    host->calls.clear();
  }
  void TearDown() override {
    host.reset();
    ui::Runtime::instance().reset();
  }

  ui::Form& form() { return host->form; }
  ui::Canvas& canvas() { return host->form.canvas(); }
  ui::ListBox& list() { return form().listBox("LIST1"); }
  ui::TextBox& box(const char* name) { return form().textBox(name); }
  DataSet& data() { return host->data; }
  const std::vector<std::string>& calls() { return host->calls; }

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
      lines.push_back(DataListLine(static_cast<int>(i), a, b));
    }
    list().replaceAll(std::move(lines));
  }

  Cells cells() {
    Cells out;
    for (const auto& row : list().rows()) out.emplace_back(cellA(row), cellB(row));
    return out;
  }

  bool atRest() {
    return box("EDIT2").text() == "  No." && box("EDIT5").text().empty() && box("EDIT6").text().empty() &&
           list().selectedRow() == -1;
  }

  // The rows as typed: values, staging copies, the list and the counts.
  void give(const Rows& rows, int modified = 1) {
    auto& d = data();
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
      lines.push_back(DataListLine(static_cast<int>(i + 1), rows[i].first, rows[i].second));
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

  WorkingFolder folder;
  ui::fake::FakeServices fakes;
  std::unique_ptr<HostProgram> host;
};

}  // namespace morvane::twosample::testing
