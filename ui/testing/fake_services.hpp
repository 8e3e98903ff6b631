#pragma once
// Scripted and recording stand-ins for the platform services, for tests.
// Install them with FakeServices; each keeps what the program asked of it.

#include <QPageLayout>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/services.hpp"

namespace morvane::ui::fake {

class ScriptedMessageBoxes : public MessageBoxes {
 public:
  Answer show(const MessageRequest& request, QWidget* owner) override;
  // Answers given in turn; when none is left, Yes/No questions get Yes,
  // Yes/No/Cancel ones Yes, and OK boxes OK.
  std::deque<Answer> answers;
  std::vector<MessageRequest> shown;
  // The captions of the boxes shown, in UTF-8.
  std::vector<std::string> captions() const;
  // Run when a box is shown (after it is recorded), e.g. to press Z.
  std::function<void(const MessageRequest&)> onShow;
};

class ScriptedFileDialogs : public FileDialogs {
 public:
  std::optional<std::filesystem::path> open(const FileDialogRequest& request, QWidget* owner) override;
  std::optional<std::filesystem::path> save(const FileDialogRequest& request, QWidget* owner) override;
  std::deque<std::optional<std::filesystem::path>> answers;  // none = cancelled
  std::vector<FileDialogRequest> opened;
  std::vector<FileDialogRequest> saved;
};

class ScriptedPrintDialogs : public PrintDialogs {
 public:
  // Confirms by printing to this PDF file; cancels when empty.
  std::string pdfPath;
  int shown = 0;
  // The page layout the printer held when each dialog was shown.
  std::vector<QPageLayout> layouts;
  bool confirm(QPrinter& printer, QWidget* owner) override;
};

class FakeClipboard : public Clipboard {
 public:
  std::optional<std::string> textUtf8() override { return text; }
  void clear() override {
    text.reset();
    ++cleared;
  }
  std::optional<std::string> text;
  int cleared = 0;
};

class RecordingShell : public Shell {
 public:
  void startProgram(const std::filesystem::path& absolutePath) override { started.push_back(absolutePath); }
  void runProgram(const std::filesystem::path& absolutePath) override {
    ran.push_back(absolutePath);
    if (whileRunning) whileRunning(absolutePath);
  }
  void openDocument(const std::filesystem::path& absolutePath) override { opened.push_back(absolutePath); }
  std::vector<std::filesystem::path> started;
  std::vector<std::filesystem::path> ran;  // started and waited for
  // Called while a program that is waited for "runs".
  std::function<void(const std::filesystem::path&)> whileRunning;
  std::vector<std::filesystem::path> opened;
};

class FakeKeyState : public KeyState {
 public:
  bool isZDown() override;
  bool zDown = false;
  // Z counts as down from the n-th test on (1 = the first); 0 = never.
  int zDownFromTest = 0;
  int tests = 0;
};

class CountingBell : public Bell {
 public:
  void beep() override { ++beeps; }
  int beeps = 0;
};

// Installs the fakes for the life of the object and restores the Qt
// services afterwards.
class FakeServices {
 public:
  FakeServices();
  ~FakeServices();
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  ScriptedMessageBoxes& messages;
  ScriptedFileDialogs& fileDialogs;
  ScriptedPrintDialogs& printDialogs;
  FakeClipboard& clipboard;
  RecordingShell& shell;
  FakeKeyState& keys;
  CountingBell& bell;

 private:
  explicit FakeServices(Services&& fakes);
  Services previous_;
};

}  // namespace morvane::ui::fake
