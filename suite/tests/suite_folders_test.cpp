/*
 * Checks the making of the suite's folders in a fresh working folder, and that the version record
 * the writer makes is what the reader returns.
 */
#include "suite/suite_folders.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "suite/texts.hpp"
#include "ui/run_error.hpp"
#include "ui/testing/working_folder.hpp"

using namespace morvane;
using namespace morvane::suite;
namespace fs = std::filesystem;

TEST(SuiteFolders, MissingFoldersAreMadeInOrderAndOneMayBeLeftOut) {
  ui::fake::WorkingFolder folder{"suite"};
  fs::create_directory("Quadrix_DAT");
  std::ofstream("Quadrix_DAT/kept.CSV") << "x";
  // Dualx_DAT is left out, and the existing Quadrix_DAT keeps its file.
  makeSuiteFolders(texts::dualixFolder);
  for (const char* name : texts::suiteFolders) {
    EXPECT_EQ(fs::is_directory(name), std::string(name) != "Dualx_DAT") << name;
  }
  EXPECT_TRUE(fs::exists("Quadrix_DAT/kept.CSV"));
  makeSuiteFolders();
  EXPECT_TRUE(fs::is_directory("Dualx_DAT"));
}

TEST(SuiteFolders, AFileInAFoldersPlaceRaisesAnError) {
  ui::fake::WorkingFolder folder{"suite"};
  // A plain file with a folder's name stands in its place, and the make raises instead of passing
  // over it.
  std::ofstream("EXPORT_F") << "x";
  EXPECT_THROW(makeSuiteFolders(), ui::RunError);
}

TEST(VersionFile, WhatTheMenuWritesTheProgramsReadBack) {
  ui::fake::WorkingFolder folder{"suite"};
  fs::create_directory("SYS_F");
  EXPECT_EQ(readSuiteVersion(), "1.00");
  writeVersionFile("1.06");
  EXPECT_EQ(fs::file_size("SYS_F/M_VERS"), 256u);
  // The record is 256 bytes: the version, spaces up to 50 bytes, then NULs.
  EXPECT_EQ(versionRecord("1.06"), "1.06" + std::string(46, ' ') + std::string(206, '\0'));
  EXPECT_EQ(readSuiteVersion(), "1.06");
}
