// Pasting a 2x2 block from a spreadsheet: two questions, the clipboard read
// and checked whole, then the table replaced by the block's counts (empty
// where the block has fewer than two rows). A refused or cancelled paste
// changes nothing.

#include "quadrix/layout.hpp"
#include "quadrix/paste_block.hpp"
#include "quadrix/quadrix.hpp"
#include "quadrix/texts.hpp"
#include "suite/status_panels.hpp"
#include "ui/runtime.hpp"
#include "ui/services.hpp"

namespace morvane::quadrix {

using namespace ui;

namespace {

// The message arrives as Sjis already, because one message is built by joining converted texts
// with a number.
void tell(const char* caption, const Sjis& message) { messageBox(message, text::toSjis(caption)); }

// True only for Yes; No or any other answer ends the paste.
bool ask(const char* caption, const char* question) {
  return messageBox(text::toSjis(question), text::toSjis(caption), Buttons::YesNo, Icon::Question) == Answer::Yes;
}

}  // namespace

void Quadrix::BUTTON9_ON() {
  FOC();
  form_.setInputMethod(false);
  form_.timer("TIMER1").setTimerEnabled(true);
  // EDIT8 shows the path of an opened file, so the question about replacing the table comes only
  // when that box is not blank.
  if (!text::trim(form_.textBox("EDIT8").text()).empty() && !ask(texts::pasteReplaceCaption, texts::pasteQuestion1))
    return;
  if (!ask(texts::pasteTwoColumnsCaption, texts::pasteQuestion2)) return;
  const auto clipboard = clipboardText();
  if (!clipboard) {
    tell(texts::noClipboardCaption, text::toSjis(texts::noClipboardText));
    return;
  }
  const PasteBlock block = parsePasteBlock(*clipboard);
  switch (block.status) {
    case PasteStatus::Read:
      break;
    case PasteStatus::NoData:
      tell(texts::noClipboardCaption, text::toSjis(texts::emptyClipboardText));
      return;
    case PasteStatus::NotTwoColumns:
      // The first line's separators plus one give the column count in the message: "1<TAB>2<TAB>3"
      // has 2 separators and is reported as 3 columns.
      tell(texts::cannotPasteCaption, text::toSjis(texts::notTwoColumnsFirstLine) +
                                          std::to_string(block.separators + 1) + text::toSjis(texts::columnCountEnd));
      return;
    case PasteStatus::CountOutOfRange:
      tell(texts::badDataCapsCaption, text::toSjis(texts::pasteOutOfRange));
      return;
    case PasteStatus::NotPositiveInteger:
      tell(texts::badDataCapsCaption, text::toSjis(texts::notPositiveInteger));
      return;
  }
  // This is only a caution: the paste goes on with the first two rows.
  if (block.moreThanFour) tell(texts::cautionCaption, text::toSjis(texts::pasteMoreThanFour));

  BusyScope busy;
  Runtime::instance().setBusyPointer(true);
  Canvas& c = canvas();
  suite::ShowRunningText(c, text::toSjis(texts::pasteTwoColumnsRunning));
  suite::ClearIndicatorPanel(c);
  for (int square = 1; square <= 20; ++square) {
    yield();
    suite::DrawIndicatorSquare(c, square);
    // Nothing has been written yet, so the boxes keep their table; SAKUZU redraws the template and
    // the panels return to rest.
    if (zKeyCancel()) {
      Runtime::instance().setBusyPointer(false);
      form_.focusWindow();
      SAKUZU();
      suite::ResetStatusPanels(c);
      tell(texts::cancelCaption, text::toSjis(texts::pasteCancelled));
      return;
    }
  }

  SAKUZU();
  form_.textBox("EDIT8").setText({});
  for (const auto& n : nameBoxes) {
    form_.textBox(n.box).setText({});
    if (n.label != nullptr) form_.textBox(n.label).setText(text::toSjis(n.labelDefault));
  }
  KEISAN_KESU();
  KEKKA_KESU();
  // The table no longer belongs to a file: the file state is emptied and its modified count is set
  // to 1.
  state_.file = {};
  state_.file.modifiedCount.set(1);
  // The counts were checked whole in parsePasteBlock, and a cell the block lacks leaves its box
  // empty.
  for (std::size_t i = 0; i < 4; ++i) form_.textBox(countBoxes[i]).setText(block.counts[i]);
  suite::ClearIndicatorPanel(c);
  // A block without a row has emptied the table and written nothing: no
  // rows to show written.
  if (block.rows > 0) {
    suite::FinalIndicator(c);
    pause(200);
  }
  Runtime::instance().setBusyPointer(false);
  suite::ShowCompleteText(c);
}

}  // namespace morvane::quadrix
