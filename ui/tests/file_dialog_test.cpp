/*
 * Opens the real file dialog through qtServices with a *.CSV filter over a folder holding a.csv,
 * b.CSV and c.txt, and checks that the list shows both CSV names and nothing else. A 20 ms timer
 * polls for the modal dialog while open() runs its own event loop, reads the list's rows, then
 * rejects the dialog, so open() returns no choice.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <fstream>
#include <set>

#include "ui/services.hpp"

using namespace morvane::ui;
namespace fs = std::filesystem;

// Qt's own dialog is shown; the test reads what its list offers and closes
// it.
TEST(FileDialog, CsvFilterShowsBothCasesOfTheExtension) {
  const auto folder = fs::temp_directory_path() / ("file-dialog-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* name : {"a.csv", "b.CSV", "c.txt"}) std::ofstream(folder / name) << "x";

  std::set<std::string> listed;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    auto* view = dialog->findChild<QListView*>("listView");
    const int rows = view ? view->model()->rowCount(view->rootIndex()) : 0;
    // Waits until at least two rows have loaded, but after 5 seconds reads whatever is there, so a
    // filter that drops a name fails the check instead of hanging the test.
    if (rows < 2 && waited.elapsed() < 5000) return;
    for (int i = 0; i < rows; ++i) {
      listed.insert(view->model()->index(i, 0, view->rootIndex()).data().toString().toStdString());
    }
    dialog->reject();
  });
  poll.start(20);
  const auto chosen = qtServices().fileDialogs->open(
      {"ファイルのオープン"_sj, "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)"_sj, folder, {}}, nullptr);
  poll.stop();
  fs::remove_all(folder);
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(listed, (std::set<std::string>{"a.csv", "b.CSV"}));
}
