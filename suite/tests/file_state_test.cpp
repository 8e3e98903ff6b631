#include "suite/file_state.hpp"

#include <gtest/gtest.h>

using namespace morvane;
using namespace morvane::suite;

TEST(ChangeCount, SaturatesInsteadOfOverflowing) {
  ChangeCount count;
  count.set(32766);
  count.add();
  count.add();
  EXPECT_EQ(count.value(), 32767);
}

TEST(FileState, TheFileSavedOrOpenedIsTheOneOverwrittenWhileBasePathNamesIt) {
  FileState file;
  file.modifiedCount.set(3);
  file.remember("/d/実験1.csv");
  EXPECT_EQ(file.baseName, "実験1"_sj);
  EXPECT_EQ(file.basePath, "/d/実験1"_sj);
  EXPECT_EQ(file.modifiedCount.value(), 0);
  // The extension keeps the letters it has on disk.
  EXPECT_EQ(file.overwritePath(), std::filesystem::path("/d/実験1.csv"));
  // Whatever its extension: never a file of the same name with ".CSV".
  for (const char* name : {"/d/t.txt", "/d/t.CSV.bak", "/d/t.", "/d/t"}) {
    file.remember(name);
    EXPECT_EQ(file.overwritePath(), std::filesystem::path(name)) << name;
  }
  // A data set that names another file writes that one.
  file.basePath = "/e/x";
  EXPECT_EQ(file.overwritePath(), std::filesystem::path("/e/x.CSV"));
}
