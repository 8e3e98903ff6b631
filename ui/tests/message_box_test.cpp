// Qt's own message box is shown; the test presses Esc and the close box,
// then clicks a button, and reads the answer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "ui/services.hpp"

using namespace morvane::ui;

namespace {

struct Seen {
  bool stayedAfterEscape = false;
  bool stayedAfterClose = false;
};

// Shows a question, tries Esc and the close box on it, then clicks the
// button labelled `finally` (none: leaves the box to Esc and the close box).
Answer ask(Buttons buttons, const QString& finally, Seen& seen) {
  QTimer poll;
  int step = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    if (step == 0) {
      QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QApplication::sendEvent(box, &escape);
    } else if (step == 1) {
      seen.stayedAfterEscape = true;
      box->close();
    } else if (step == 2) {
      seen.stayedAfterClose = true;
      for (auto* button : box->buttons()) {
        if (button->text() == finally) button->click();
      }
    } else {
      box->done(0);  // a box that could not be answered must not hang the test
    }
    ++step;
  });
  poll.start(20);
  const Answer answer = qtServices().messages->show({"ファイルに保存"_sj, "?"_sj, buttons, Icon::Question}, nullptr);
  poll.stop();
  return answer;
}

}  // namespace

TEST(MessageBox, AYesNoQuestionStaysUntilYesOrNoIsClicked) {
  for (const char* label : {"はい", "いいえ"}) {
    Seen seen;
    const Answer answer = ask(Buttons::YesNo, QString::fromUtf8(label), seen);
    EXPECT_TRUE(seen.stayedAfterEscape) << label;
    EXPECT_TRUE(seen.stayedAfterClose) << label;
    EXPECT_EQ(answer, std::string(label) == "はい" ? Answer::Yes : Answer::No);
  }
}

TEST(MessageBox, EscapeOnAYesNoCancelQuestionIsCancel) {
  Seen seen;
  EXPECT_EQ(ask(Buttons::YesNoCancel, {}, seen), Answer::Cancel);
  EXPECT_FALSE(seen.stayedAfterEscape);
}
