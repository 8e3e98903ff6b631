#pragma once
// The platform services that the programs reach outside their own window:
// message boxes, file and print dialogs, the clipboard, the shell, the key
// state and the bell. Each is a small interface so that a test can script
// the answers and record the requests (ui/testing); the programs reach them
// through the free functions below, never through Qt directly.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/text/sjis.hpp"

class QWidget;
class QPrinter;

namespace morvane::ui {

using text::Sjis;

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Icon { Information, Question };
enum class Answer { Ok, Yes, No, Cancel };

struct MessageRequest {
  Sjis caption;
  Sjis text;  // CR LF is a line break; leading and trailing blanks are kept
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::Information;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Escape or the close box gives No on Yes/No and Cancel on Yes/No/Cancel.
  virtual Answer show(const MessageRequest& request, QWidget* owner) = 0;
};

struct FileDialogRequest {
  Sjis caption;
  Sjis filter;  // "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)"
  std::filesystem::path startFolder;
  Sjis defaultName;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<std::filesystem::path> open(const FileDialogRequest& request, QWidget* owner) = 0;
  // Asks before replacing an existing file, as the platform's save dialog does.
  virtual std::optional<std::filesystem::path> save(const FileDialogRequest& request, QWidget* owner) = 0;
};

class PrintDialogs {
 public:
  virtual ~PrintDialogs() = default;
  // Lets the user choose a printer (or a PDF file) for the printer; false
  // when cancelled.
  virtual bool confirm(QPrinter& printer, QWidget* owner) = 0;
};

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::optional<std::string> textUtf8() = 0;  // none when the clipboard holds no text
  virtual void clear() = 0;
};

class Shell {
 public:
  virtual ~Shell() = default;
  // Starts the program directly (no shell, no PATH search), without
  // arguments, in the current working directory, and does not wait.
  virtual void startProgram(const std::filesystem::path& absolutePath) = 0;
  // Starts the program the same way and returns when it has ended; the
  // windows keep repainting meanwhile, but no user input reaches them.
  virtual void runProgram(const std::filesystem::path& absolutePath) = 0;
  // Opens a document with the desktop's associated program.
  virtual void openDocument(const std::filesystem::path& absolutePath) = 0;
};

class KeyState {
 public:
  virtual ~KeyState() = default;
  virtual bool isZDown() = 0;
};

class Bell {
 public:
  virtual ~Bell() = default;
  virtual void beep() = 0;
};

struct Services {
  std::unique_ptr<MessageBoxes> messages;
  std::unique_ptr<FileDialogs> fileDialogs;
  std::unique_ptr<PrintDialogs> printDialogs;
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<Shell> shell;
  std::unique_ptr<KeyState> keys;
  std::unique_ptr<Bell> bell;
};

// The services in use: the Qt ones unless a test replaced some of them.
Services& services();
// The Qt implementations of every service.
Services qtServices();

// --- What the programs call ---

Answer messageBox(const Sjis& text, const Sjis& caption, Buttons buttons = Buttons::Ok, Icon icon = Icon::Information);
void messageBeep();

// True when the Z key is held down while the main window exists: a long
// operation stops there.
bool zKeyCancel();

// The clipboard's text as code page 932 with every line ended by CR LF
// (spreadsheets on Linux put LF only); none when the clipboard holds no text.
std::optional<Sjis> clipboardText();
void emptyClipboard();

// The folder of the running program's executable.
std::filesystem::path programFolder();
// Starts a program of the suite by its name beside the running program
// ("Menivo"); a missing file raises error 63.
void startSuiteProgram(const std::string& name);
// Starts the program at this absolute path without waiting; a missing file
// raises error 63.
void startProgram(const std::filesystem::path& absolutePath);
// Starts the program at this absolute path and waits for its end; a missing
// file raises error 63.
void runProgramToEnd(const std::filesystem::path& absolutePath);
// Opens a document with its associated program; a missing file raises 63.
void openDocument(const std::filesystem::path& path);

}  // namespace morvane::ui
