#include "ui/testing/fake_services.hpp"

#include <QPrinter>

namespace morvane::ui::fake {

Answer ScriptedMessageBoxes::show(const MessageRequest& request, QWidget*) {
  shown.push_back(request);
  if (onShow) onShow(request);
  if (!answers.empty()) {
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // With the queue empty, an OK box answers Ok and both question kinds answer Yes, so a test
  // scripts only the answers that differ.
  return request.buttons == Buttons::Ok ? Answer::Ok : Answer::Yes;
}

std::vector<std::string> ScriptedMessageBoxes::captions() const {
  std::vector<std::string> out;
  for (const auto& m : shown) out.push_back(text::toUtf8(m.caption));
  return out;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::open(const FileDialogRequest& request, QWidget*) {
  opened.push_back(request);
  // An empty queue reads as a cancel. open and save draw from the same answers queue, so answers
  // are used in call order across both dialogs.
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::save(const FileDialogRequest& request, QWidget*) {
  saved.push_back(request);
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}

bool ScriptedPrintDialogs::confirm(QPrinter& printer, QWidget*) {
  ++shown;
  layouts.push_back(printer.pageLayout());
  // The layout is recorded before anything changes. An empty pdfPath cancels; otherwise the
  // printer is pointed at that PDF file so the test can inspect the job's output.
  if (pdfPath.empty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdfPath));
  return true;
}

bool FakeKeyState::isZDown() {
  ++tests;
  // With zDownFromTest at 3, calls 1 and 2 report the key up and every call from the third on
  // reports it down. zDown alone forces down on every call.
  return zDown || (zDownFromTest > 0 && tests >= zDownFromTest);
}

namespace {
Services makeFakes() {
  Services s;
  s.messages = std::make_unique<ScriptedMessageBoxes>();
  s.fileDialogs = std::make_unique<ScriptedFileDialogs>();
  s.printDialogs = std::make_unique<ScriptedPrintDialogs>();
  s.clipboard = std::make_unique<FakeClipboard>();
  s.shell = std::make_unique<RecordingShell>();
  s.keys = std::make_unique<FakeKeyState>();
  s.bell = std::make_unique<CountingBell>();
  return s;
}
}  // namespace

FakeServices::FakeServices() : FakeServices(makeFakes()) {}

// The static_casts rely on makeFakes having built exactly these types. The references stay valid
// after the unique_ptrs move into services(), because moving a unique_ptr leaves the object where
// it is.
FakeServices::FakeServices(Services&& fakes)
    : messages(static_cast<ScriptedMessageBoxes&>(*fakes.messages)),
      fileDialogs(static_cast<ScriptedFileDialogs&>(*fakes.fileDialogs)),
      printDialogs(static_cast<ScriptedPrintDialogs&>(*fakes.printDialogs)),
      clipboard(static_cast<FakeClipboard&>(*fakes.clipboard)),
      shell(static_cast<RecordingShell&>(*fakes.shell)),
      keys(static_cast<FakeKeyState&>(*fakes.keys)),
      bell(static_cast<CountingBell&>(*fakes.bell)) {
  // Saving the current set whole lets the destructor restore it, so nested FakeServices unwind
  // correctly when destroyed in reverse order.
  previous_ = std::move(services());
  services() = std::move(fakes);
}

// This assignment destroys the fakes that the reference members point to.
FakeServices::~FakeServices() { services() = std::move(previous_); }

}  // namespace morvane::ui::fake
