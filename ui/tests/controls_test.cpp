/*
 * Drives form controls through their user-simulating calls and through real Qt key events. It
 * checks which changes raise events, how text boxes limit, paste and show a caret, how list boxes
 * hold many rows, how the window repaints canvas drawing, and when timers and buttons fire. Each
 * test builds its form from smallForm, sometimes with one extra control. The fixture resets the
 * Runtime before and after each test so handlers and state from one test don't reach the next.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "ui/form.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"

using namespace morvane::ui;

namespace {
// One control of each kind the tests use: EDIT1 is disabled, EDIT5 is multi-line, and the timer's
// last field is set to 10.
FormSpec smallForm() {
  FormSpec layout;
  layout.caption = "test";
  layout.width = 300;
  layout.height = 200;
  layout.controls = {
      {ControlKind::ListBox, "LIST1", 0, 0, 100, 100},
      {ControlKind::TextBox, "EDIT1", 100, 0, 80, 24, style::disabled},
      {ControlKind::TextBox, "EDIT5", 100, 30, 80, 27, style::multiLine},
      {ControlKind::Button, "BUTTON1", 100, 60, 80, 24},
      {ControlKind::Timer, "TIMER1", 0, 0, 0, 0, style::none, 10},
  };
  return layout;
}

struct FormFixture : ::testing::Test {
  void SetUp() override { Runtime::instance().reset(); }
  void TearDown() override { Runtime::instance().reset(); }
};
using Controls = FormFixture;
}  // namespace

TEST_F(Controls, ChangeComesOnlyFromUserEdits) {
  Form form(smallForm());
  std::vector<Sjis> seen;
  form.on("EDIT5_CHANGE", [&] { seen.push_back(form.textBox("EDIT5").text()); });
  auto& box = form.textBox("EDIT5");
  // setText from code raises no CHANGE. Only userType does, once per call, and the handler sees
  // the text as it stands after that call.
  box.setText("12");
  EXPECT_TRUE(seen.empty());
  box.setText("");
  box.userType("123");
  // CR LF typed into the multi-line box stays in its text.
  box.userType("\r\n");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "123");
  EXPECT_EQ(seen[1], "123\r\n");
  box.setText("");
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Controls, TextIsLimitedTo32767CodePage932Bytes) {
  Form form(smallForm());
  int changes = 0;
  form.on("EDIT5_CHANGE", [&] { ++changes; });
  auto& box = form.textBox("EDIT5");
  // 32766 one-byte characters plus a two-byte character would make 32768 bytes, so the whole
  // character is refused and raises no CHANGE. A one-byte b then fits exactly at 32767, so the two
  // counted changes are the first and last calls.
  box.userType(std::string(32766, 'a'));
  box.userType("表"_sj);  // two bytes: one too many
  EXPECT_EQ(box.text().size(), 32766u);
  box.userType("b");
  EXPECT_EQ(box.text().size(), 32767u);
  EXPECT_EQ(changes, 2);
}

// Ctrl+V of a copied column: a box of one value takes its first line, as a
// one-line box does; any other multi-line box takes the lines as they are.
TEST_F(Controls, ABoxOfOneValueTakesTheFirstLineOfAPaste) {
  FormSpec layout = smallForm();
  layout.controls.push_back({ControlKind::TextBox, "EDIT8", 100, 90, 80, 27, style::multiLine});
  Form form(layout);
  auto& value = form.textBox("EDIT5");
  auto& description = form.textBox("EDIT8");
  // With one-line paste on, the box keeps only what comes before the first line end of a paste,
  // and a paste raises CHANGE once.
  value.setOneLinePaste(true);
  std::vector<Sjis> seen;
  form.on("EDIT5_CHANGE", [&] { seen.push_back(value.text()); });

  value.setFocus();
  value.userPaste("12\r\n34\r\n56");
  EXPECT_EQ(value.text(), "12");
  EXPECT_EQ(seen, std::vector<Sjis>{"12"});
  // LF alone and CR alone also end the first line: 7\n8 adds 7 and 9\r adds 9, giving 1279.
  value.userPaste("7\n8");
  value.userPaste("9\r");
  EXPECT_EQ(value.text(), "1279");
  value.userPaste("\r\n5");  // nothing before the first line end
  EXPECT_EQ(value.text(), "1279");

  description.setFocus();
  description.userPaste("a\r\nb");
  EXPECT_EQ(description.text(), "a\r\nb");
}

TEST_F(Controls, ASelectionMadeOnFocusOutlastsTheClickThatGaveTheFocus) {
  Form form(smallForm());
  form.show();
  QApplication::processEvents();
  auto& box = form.textBox("EDIT5");
  box.setText("7.2");
  // A click on an unfocused box gives it focus and places the caret there, so no selection
  // remains.
  box.userClick();
  EXPECT_TRUE(box.hasFocus());
  EXPECT_FALSE(box.hasSelection());  // the click put the caret

  form.on("EDIT5_SETFOCUS", [&] { box.selectAll(); });
  // Once focus is on the window, the next click focuses the box again and raises SETFOCUS. The
  // selectAll in the handler must survive that same click's caret placement, so typing 9 replaces
  // the whole text.
  form.focusWindow();
  box.userClick();
  EXPECT_TRUE(box.hasSelection());
  box.userType("9");
  EXPECT_EQ(box.text(), "9");
}

TEST_F(Controls, OnlyTheFocusedBoxShowsATextCursor) {
  FormSpec layout = smallForm();
  layout.controls.push_back({ControlKind::TextBox, "EDIT8", 100, 100, 80, 27, style::multiLine});
  Form form(layout);
  auto& title = form.textBox("EDIT5");
  auto& next = form.textBox("EDIT8");
  // As the title box does: Enter keeps the text and moves on to the next box.
  form.on("EDIT5_CHANGE", [&] {
    Sjis typed = title.text();
    if (typed.find("\r\n") == Sjis::npos) return;
    typed.erase(typed.find("\r\n"), 2);
    title.setText(typed);
    next.setFocus();
  });
  form.show();
  QApplication::processEvents();
  title.setFocus();
  // Blanks first, so that no character is drawn where the cursor would be.
  for (const auto& [key, typed] :
       {std::pair{Qt::Key_Space, " "}, {Qt::Key_Space, " "}, {Qt::Key_A, "A"}, {Qt::Key_Return, "\r"}}) {
    // Real key events go through Qt's editor. The Return arrives in the handler as CR LF, which
    // the handler strips before moving focus to EDIT8.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
    QApplication::sendEvent(title.widget(), &press);
  }
  QApplication::processEvents();
  ASSERT_TRUE(next.hasFocus());
  ASSERT_EQ(title.text(), "  A");

  // The title box no longer has focus, so any dark pixel inside its cursor rectangle (widened one
  // column right) on the rendered viewport would be a caret still drawn.
  auto* edit = qobject_cast<QPlainTextEdit*>(title.widget());
  const QImage shown = edit->viewport()->grab().toImage();
  const QRect cursor = edit->cursorRect();
  int dark = 0;
  for (int x = std::max(cursor.left(), 0); x <= std::min(cursor.right() + 1, shown.width() - 1); ++x) {
    for (int y = std::max(cursor.top(), 0); y <= std::min(cursor.bottom(), shown.height() - 1); ++y)
      dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
  }
  EXPECT_EQ(dark, 0);
}

TEST_F(Controls, DisabledBoxTakesNoTyping) {
  Form form(smallForm());
  auto& box = form.textBox("EDIT1");
  box.setText("  No.");
  // The disabled box ignores userType; the text set from code stays.
  box.userType("x");
  EXPECT_EQ(box.text(), "  No.");
}

TEST_F(Controls, ListBoxHoldsManyRowsAsBytes) {
  Form form(smallForm());
  auto& list = form.listBox("LIST1");
  int clicks = 0, doubleClicks = 0;
  form.on("LIST1_CLICK", [&] { ++clicks; });
  form.on("LIST1_DBLCLICK", [&] { ++doubleClicks; });

  std::vector<Sjis> rows;
  for (int i = 0; i < 40000; ++i) rows.push_back("row " + std::to_string(i));
  list.replaceAll(std::move(rows));
  EXPECT_EQ(list.count(), 40000);
  EXPECT_EQ(list.rowText(39999), "row 39999");
  // rowText outside the rows, at 40000 or -1, gives an empty text instead of failing.
  EXPECT_EQ(list.rowText(40000), "");
  EXPECT_EQ(list.rowText(-1), "");
  EXPECT_EQ(list.selectedRow(), -1);

  // Selecting from code raises no CLICK, and -1 clears the selection.
  list.setSelectedRow(5);
  EXPECT_EQ(list.selectedRow(), 5);
  EXPECT_EQ(clicks, 0);
  list.setSelectedRow(-1);
  EXPECT_EQ(list.selectedRow(), -1);

  list.userSelect(7);
  EXPECT_EQ(clicks, 1);
  // A user double-click also selects the row it hits, so the selection moves from 7 to 8.
  list.userDoubleClick(8);
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(list.selectedRow(), 8);

  list.setRow(8, "changed");
  EXPECT_EQ(list.rowText(8), "changed");
  // clear removes every row and leaves no selection.
  list.clear();
  EXPECT_EQ(list.count(), 0);
  EXPECT_EQ(list.selectedRow(), -1);
}

TEST_F(Controls, ListBoxShowsAChangedRowAtOnce) {
  Form form(smallForm());
  auto& list = form.listBox("LIST1");
  list.replaceAll({"1", "2", "3"});
  form.show();
  QApplication::processEvents();
  // What the window shows, not a fresh rendering of the list.
  const auto shown = [&] { return QGuiApplication::primaryScreen()->grabWindow(form.widget()->winId()).toImage(); };
  const QImage before = shown();
  list.setRow(1, "22222222");
  QApplication::processEvents();
  EXPECT_NE(shown(), before);
}

// Squares drawn between yields, as a long operation draws its progress: the
// window repaints at most once a frame, and only where something was drawn
// since its last repaint, and in the end shows all of it.
TEST_F(Controls, CanvasChangesAreRepaintedOncePerFrameWhereDrawn) {
  Form form(smallForm());
  form.show();
  const auto shown = [&] { return QGuiApplication::primaryScreen()->grabWindow(form.widget()->winId()).toImage(); };
  QApplication::processEvents();

  // Every repaint must lie within what was drawn since the one before.
  struct Paints : QObject {
    // drawn gathers the rectangles drawn since the last paint. Each paint region must lie inside
    // it, and it starts empty again after each paint.
    QRegion drawn;
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) {
        ++count;
        EXPECT_TRUE((static_cast<QPaintEvent*>(event)->region() - drawn).isEmpty()) << "painted beyond what was drawn";
        drawn = QRegion();
      }
      return false;
    }
  } paints;
  form.widget()->installEventFilter(&paints);
  QElapsedTimer clock;
  clock.start();
  for (int k = 0; k < 60; ++k) {
    // Each square is 2 pixels wide and 3 high (the canvas draws inclusively), and squares sit 3
    // pixels apart. At k = 59, x is 287 and the square ends at 288.
    const int x = 110 + 3 * k;
    form.canvas().filledBox(x, 150, x + 1, 152, color::green);
    paints.drawn += QRect(QPoint(x, 150), QPoint(x + 1, 152));
    // yield lets queued repaints run between squares, as a long operation does while it draws
    // progress.
    Runtime::instance().yield();
  }
  const qint64 elapsed = clock.elapsed();
  while (clock.elapsed() < elapsed + 200) QApplication::processEvents();
  EXPECT_GE(paints.count, 1);
  // At most one paint per 16 ms frame, plus two for the first and the trailing frame: 320 ms
  // elapsed allows 22 paints.
  EXPECT_LE(paints.count, elapsed / 16 + 2);
  const QImage window = shown().convertToFormat(QImage::Format_RGB32);
  // The 180-pixel strip from x 110 to 289 covers every square, so the window must match the canvas
  // image there pixel for pixel.
  EXPECT_EQ(window.copy(110, 150, 180, 3), form.canvas().image().copy(110, 150, 180, 3));
}

TEST_F(Controls, TimerFiresOnlyWhileEventsAreProcessed) {
  Form form(smallForm());
  int ticks = 0;
  form.on("TIMER1_TIMER", [&] {
    ++ticks;
    form.timer("TIMER1").setTimerEnabled(false);
  });
  QElapsedTimer clock;
  clock.start();
  // The busy wait of 40 ms processes no events, so the timer must not fire on its own.
  while (clock.elapsed() < 40) {
  }
  EXPECT_EQ(ticks, 0);
  while (clock.elapsed() < 3000 && ticks == 0) QApplication::processEvents();
  EXPECT_EQ(ticks, 1);
}

TEST_F(Controls, ButtonsRaiseOnlyWhenEnabled) {
  Form form(smallForm());
  int presses = 0;
  form.on("BUTTON1_ON", [&] { ++presses; });
  form.button("BUTTON1").userClick();
  form.button("BUTTON1").setEnabled(false);
  // The disabled button ignores this click, so only the first press counts.
  form.button("BUTTON1").userClick();
  EXPECT_EQ(presses, 1);
}

TEST_F(Controls, PictureShowsTheTopLeftPartOfALoadedImage) {
  FormSpec layout = smallForm();
  layout.controls.push_back({ControlKind::Picture, "PICTURE1", 200, 10, 42, 42});
  Form form(layout);
  // The process id in the name keeps test runs in separate processes from sharing the file.
  const auto path = std::filesystem::temp_directory_path() / ("morvane-picture-" + std::to_string(::getpid()) + ".png");
  QImage wide(44, 43, QImage::Format_RGB32);
  wide.fill(Qt::white);
  // The image is 44 by 43 and the picture 42 by 42, so column 42 and row 42 fall outside. The blue
  // pixel at (41,41) becomes the picture's bottom-right corner.
  for (int y = 0; y < 43; ++y) wide.setPixel(42, y, qRgb(255, 0, 0));  // a column past the picture
  wide.setPixel(41, 41, qRgb(0, 0, 255));
  ASSERT_TRUE(wide.save(QString::fromStdString(path.string())));

  auto& picture = form.picture("PICTURE1");
  picture.showImage(path.string());
  const QImage shown = picture.image();
  EXPECT_EQ(shown.size(), QSize(42, 42));
  EXPECT_EQ(shown.pixel(41, 41), qRgb(0, 0, 255));
  // (41,0) stays white, which shows the image was cut rather than scaled: the red column did not
  // move into view.
  EXPECT_EQ(shown.pixel(41, 0), qRgb(255, 255, 255));
  std::filesystem::remove(path);

  int number = 0;
  try {
    // The file was removed above, so loading it again raises a RunError with FileNotFound.
    picture.showImage(path.string());
  } catch (const RunError& e) {
    number = e.number();
  }
  EXPECT_EQ(number, error::FileNotFound);
}

TEST_F(Controls, TheFocusedButtonIsPressedByEnterOrSpace) {
  Form form(smallForm());
  int presses = 0;
  form.on("BUTTON1_ON", [&] { ++presses; });
  QWidget* button = form.button("BUTTON1").widget();
  // Return, keypad Enter and Space are each sent as a press and release, and each pair presses the
  // button once, giving three presses.
  for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Space)}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
  }
  EXPECT_EQ(presses, 3);
}
