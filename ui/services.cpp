#include "ui/services.hpp"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QUrl>

#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"

namespace morvane::ui {
namespace {

// A question without Cancel has no answer that Esc or the close box could
// stand for: it stays until Yes or No is clicked.
class MessageBox : public QMessageBox {
 public:
  MessageBox(QWidget* owner, bool answerRequired) : QMessageBox(owner), answerRequired_(answerRequired) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (answerRequired_ && event->matches(QKeySequence::Cancel)) return;
    QMessageBox::keyPressEvent(event);
  }
  void closeEvent(QCloseEvent* event) override {
    if (answerRequired_) {
      event->ignore();
      return;
    }
    QMessageBox::closeEvent(event);
  }

 private:
  bool answerRequired_;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  Answer show(const MessageRequest& request, QWidget* owner) override {
    MessageBox box(owner, request.buttons == Buttons::YesNo);
    box.setWindowTitle(toQt(request.caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(toQt(request.text));
    box.setIcon(request.icon == Icon::Question ? QMessageBox::Question : QMessageBox::Information);
    // The texts refer to the buttons by these labels.
    auto* ok = request.buttons == Buttons::Ok ? box.addButton("OK", QMessageBox::AcceptRole) : nullptr;
    auto* yes = request.buttons != Buttons::Ok ? box.addButton("はい", QMessageBox::YesRole) : nullptr;
    auto* no = request.buttons != Buttons::Ok ? box.addButton("いいえ", QMessageBox::NoRole) : nullptr;
    auto* cancel =
        request.buttons == Buttons::YesNoCancel ? box.addButton("キャンセル", QMessageBox::RejectRole) : nullptr;
    if (request.buttons != Buttons::YesNo) box.setEscapeButton(cancel ? cancel : ok);
    box.setDefaultButton(ok ? ok : yes);
    box.exec();
    const auto* clicked = box.clickedButton();
    if (clicked == nullptr) clicked = box.escapeButton();
    if (clicked == yes) return Answer::Yes;
    if (clicked == no) return Answer::No;
    if (clicked == cancel) return Answer::Cancel;
    return Answer::Ok;
  }
};

// "CSVﾌｧｲﾙ(*.CSV);すべてのファイル(*.*)" in Qt's form: one filter a line,
// "*.*" meaning every file (on Linux a name need not have a dot).
QString qtFilter(const Sjis& filter) {
  QStringList parts = toQt(filter).split(';', Qt::SkipEmptyParts);
  for (auto& part : parts) part.replace("(*.*)", "(*)");
  return parts.join(";;");
}

class QtFileDialogs : public FileDialogs {
 public:
  std::optional<std::filesystem::path> open(const FileDialogRequest& request, QWidget* owner) override {
    return run(request, owner, QFileDialog::AcceptOpen);
  }
  std::optional<std::filesystem::path> save(const FileDialogRequest& request, QWidget* owner) override {
    return run(request, owner, QFileDialog::AcceptSave);
  }

 private:
  static std::optional<std::filesystem::path> run(const FileDialogRequest& request, QWidget* owner,
                                                  QFileDialog::AcceptMode mode) {
    QFileDialog dialog(owner, toQt(request.caption), toQt(request.startFolder), qtFilter(request.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's own dialog: the same on every desktop, and never a change of the
    // working directory.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // "*.CSV" must also show "data.csv": the programs write ".CSV" but users
    // and other programs name files in lower case, and Linux file systems
    // tell the two apart.
    dialog.setFilter(dialog.filter() & ~QDir::Filters(QDir::CaseSensitive));
    if (!request.defaultName.empty()) dialog.selectFile(toQt(request.defaultName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return fromQtPath(dialog.selectedFiles().first());
  }
};

class QtPrintDialogs : public PrintDialogs {
 public:
  bool confirm(QPrinter& printer, QWidget* owner) override {
    QPrintDialog dialog(&printer, owner);
    // The programs print whole documents: no page range or selection to
    // choose. Printing to a PDF file stays, as Linux desktops need it.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
  }
};

class QtClipboard : public Clipboard {
 public:
  std::optional<std::string> textUtf8() override {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) return std::nullopt;
    return data->text().toStdString();
  }
  void clear() override { QGuiApplication::clipboard()->clear(); }
};

// A file that is there but cannot be run (no permission to execute it, or
// not a program) is not missing: it gets the general file error.
int startFailure(const std::filesystem::path& absolutePath) {
  std::error_code ec;
  return std::filesystem::exists(absolutePath, ec) ? error::FileAccess : error::FileNotFound;
}

class QtShell : public Shell {
 public:
  void startProgram(const std::filesystem::path& absolutePath) override {
    if (!QProcess::startDetached(toQt(absolutePath), {}, QDir::currentPath())) raiseError(startFailure(absolutePath));
  }
  void runProgram(const std::filesystem::path& absolutePath) override {
    QProcess process;
    process.setProgram(toQt(absolutePath));
    process.setWorkingDirectory(QDir::currentPath());
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start();
    if (!process.waitForStarted(-1)) raiseError(startFailure(absolutePath));
    while (!process.waitForFinished(1)) {
      if (process.state() == QProcess::NotRunning) break;
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
  }
  void openDocument(const std::filesystem::path& absolutePath) override {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(toQt(absolutePath)))) raiseError(error::FileAccess);
  }
};

class QtKeyState : public KeyState {
 public:
  bool isZDown() override { return Runtime::instance().zKeyDown(); }
};

class QtBell : public Bell {
 public:
  void beep() override { QApplication::beep(); }
};

}  // namespace

Services qtServices() {
  Services s;
  s.messages = std::make_unique<QtMessageBoxes>();
  s.fileDialogs = std::make_unique<QtFileDialogs>();
  s.printDialogs = std::make_unique<QtPrintDialogs>();
  s.clipboard = std::make_unique<QtClipboard>();
  s.shell = std::make_unique<QtShell>();
  s.keys = std::make_unique<QtKeyState>();
  s.bell = std::make_unique<QtBell>();
  return s;
}

Services& services() {
  static Services current = qtServices();
  return current;
}

Answer messageBox(const Sjis& text, const Sjis& caption, Buttons buttons, Icon icon) {
  return services().messages->show({caption, text, buttons, icon}, Runtime::instance().mainWindow());
}

void messageBeep() { services().bell->beep(); }

bool zKeyCancel() { return Runtime::instance().mainWindow() != nullptr && services().keys->isZDown(); }

std::optional<Sjis> clipboardText() {
  auto utf8 = services().clipboard->textUtf8();
  if (!utf8) return std::nullopt;
  // Every line end (CR LF, LF or a lone CR) becomes CR LF.
  std::string normalized;
  normalized.reserve(utf8->size() + utf8->size() / 8);
  for (std::size_t i = 0; i < utf8->size(); ++i) {
    const char c = (*utf8)[i];
    if (c == '\r') {
      if (i + 1 < utf8->size() && (*utf8)[i + 1] == '\n') ++i;
      normalized += "\r\n";
    } else if (c == '\n') {
      normalized += "\r\n";
    } else {
      normalized += c;
    }
  }
  return text::toSjis(normalized);
}

void emptyClipboard() { services().clipboard->clear(); }

std::filesystem::path programFolder() { return fromQtPath(QCoreApplication::applicationDirPath()); }

void startSuiteProgram(const std::string& name) { startProgram(programFolder() / name); }

void startProgram(const std::filesystem::path& absolutePath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(absolutePath, ec)) raiseError(error::FileNotFound);
  services().shell->startProgram(absolutePath);
}

void runProgramToEnd(const std::filesystem::path& absolutePath) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(absolutePath, ec)) raiseError(error::FileNotFound);
  services().shell->runProgram(absolutePath);
}

void openDocument(const std::filesystem::path& path) {
  std::error_code ec;
  const auto absolute = std::filesystem::absolute(path, ec);
  if (ec || !std::filesystem::exists(absolute, ec)) raiseError(error::FileNotFound);
  services().shell->openDocument(absolute);
}

}  // namespace morvane::ui
