/*
 * Tests the service wrappers with fakes in place. It covers clipboard text converted to code page
 * 932 with CR LF line ends, scripted and recorded message boxes, and starting programs. A missing
 * program and one that is present but cannot start give different numbered errors.
 */
#include "ui/services.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "ui/run_error.hpp"
#include "ui/testing/fake_services.hpp"

using namespace morvane::ui;

TEST(Services, ClipboardTextIsCodePage932WithCrLfLines) {
  fake::FakeServices fakes;
  fakes.clipboard.text = "1\t2\n3\t4\r\n5\r6";
  // A bare LF and a bare CR each become CR LF, while an existing CR LF stays a single line break.
  EXPECT_EQ(clipboardText(), std::optional<Sjis>("1\t2\r\n3\t4\r\n5\r\n6"));
  fakes.clipboard.text = "表";
  EXPECT_EQ(clipboardText(), std::optional<Sjis>("表"_sj));
  fakes.clipboard.text.reset();
  // An empty clipboard gives nullopt, not an empty string.
  EXPECT_EQ(clipboardText(), std::nullopt);
  emptyClipboard();
  EXPECT_EQ(fakes.clipboard.cleared, 1);
}

TEST(Services, MessageBoxesAreScriptedAndRecorded) {
  fake::FakeServices fakes;
  fakes.messages.answers = {Answer::No};
  EXPECT_EQ(messageBox("よろしいですか？"_sj, "終了"_sj, Buttons::YesNo, Icon::Question), Answer::No);
  // The second call leaves buttons and icon to their defaults and comes back as Ok.
  EXPECT_EQ(messageBox("x", "y"), Answer::Ok);
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "終了"_sj);
  EXPECT_EQ(fakes.messages.shown[0].buttons, Buttons::YesNo);
}

TEST(Services, SuiteProgramsStartByAbsolutePathBesideThisOne) {
  fake::FakeServices fakes;
  int number = 0;
  try {
    startSuiteProgram("NoSuchProgram");
  } catch (const RunError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, error::FileNotFound);
  // A missing suite program fails before anything is handed to the shell.
  EXPECT_TRUE(fakes.shell.started.empty());

  // ui_tests must exist in programFolder(); the shell is then given that absolute path, not the
  // bare name.
  const auto present = programFolder() / "ui_tests";
  ASSERT_TRUE(std::filesystem::exists(present));
  startSuiteProgram("ui_tests");
  ASSERT_EQ(fakes.shell.started.size(), 1u);
  EXPECT_EQ(fakes.shell.started[0], present);
  EXPECT_TRUE(fakes.shell.started[0].is_absolute());
}

TEST(Services, ARunProgramIsWaitedForAndAMissingOneIsError63) {
  const auto folder = std::filesystem::temp_directory_path() / ("morvane-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto stub = folder / "Stub";
  const auto marker = folder / "marker";
  // The script sleeps 0.2 seconds before writing the marker. Finding the marker right after
  // runProgramToEnd returns shows that the call waited for the program to end.
  std::ofstream(stub) << "#!/bin/sh\nsleep 0.2\necho done > '" << marker.string() << "'\n";
  // owner_all gives the owner read, write and execute, so the script can be run.
  std::filesystem::permissions(stub, std::filesystem::perms::owner_all);

  int number = 0;
  try {
    runProgramToEnd(folder / "Missing");
  } catch (const RunError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, error::FileNotFound);

  runProgramToEnd(stub);  // the platform's own shell
  EXPECT_TRUE(std::filesystem::exists(marker));
  std::filesystem::remove_all(folder);
}

TEST(Services, AProgramThatIsThereButCannotStartIsNotReportedMissing) {
  const auto folder = std::filesystem::temp_directory_path() / ("morvane-start-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // This file has no execute permission; the next one has it, but its content is not a script or
  // program that can be started.
  std::ofstream(folder / "NotExecutable") << "#!/bin/sh\n";
  std::ofstream(folder / "NotAProgram") << "\x01\x02 no program\n";
  std::filesystem::permissions(folder / "NotAProgram", std::filesystem::perms::owner_all);
  const auto errorOf = [](const std::function<void()>& start) {
    try {
      start();
    } catch (const RunError& e) {
      return e.number();
    }
    return 0;
  };
  for (const char* name : {"NotExecutable", "NotAProgram"}) {
    // Both files exist, so both calls report FileAccess for them rather than FileNotFound.
    EXPECT_EQ(errorOf([&] { startProgram(folder / name); }), error::FileAccess) << name;
    EXPECT_EQ(errorOf([&] { runProgramToEnd(folder / name); }), error::FileAccess) << name;
  }
  EXPECT_EQ(errorOf([&] { startProgram(folder / "Missing"); }), error::FileNotFound);
  std::filesystem::remove_all(folder);
}
