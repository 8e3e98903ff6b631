/*
 * Tests how the Runtime dispatches procedures. A raised error abandons the running procedure,
 * including one waiting in yield, and goes to the error handler, whose answer decides whether the
 * program carries on or ends. end() stops a procedure at once, and a BusyScope holds back input
 * and restores the pointer even when an error unwinds it. The fixture resets the Runtime singleton
 * before and after each test. It installs a handler that records each number and carries on only
 * after Overflow.
 */
#include "ui/runtime.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "ui/form.hpp"
#include "ui/run_error.hpp"

using namespace morvane::ui;

namespace {
struct RuntimeTest : ::testing::Test {
  void SetUp() override {
    Runtime::instance().reset();
    Runtime::instance().setErrorHandler([this](int number) {
      handled.push_back(number);
      return number == error::Overflow ? AfterError::EventWait : AfterError::End;
    });
  }
  void TearDown() override { Runtime::instance().reset(); }
  std::vector<int> handled;
};
}  // namespace

TEST_F(RuntimeTest, AnErrorEndsTheProcedureAndReachesTheHandler) {
  bool after = false;
  Runtime::instance().dispatch([&] {
    raiseError(error::Overflow);
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_EQ(handled, std::vector<int>{error::Overflow});
  // Overflow gets EventWait, so the program is still running; the DivisionByZero below gets End.
  EXPECT_FALSE(Runtime::instance().ended());

  Runtime::instance().dispatch([] { raiseError(error::DivisionByZero); });
  EXPECT_TRUE(Runtime::instance().ended());
  // An ended program dispatches nothing more.
  bool ran = false;
  Runtime::instance().dispatch([&] { ran = true; });
  EXPECT_FALSE(ran);
}

TEST_F(RuntimeTest, AnErrorRaisedAtAYieldAbandonsTheYieldingProcedureToo) {
  bool yieldingGoesOn = false;
  int timerRuns = 0;
  // The timer fires only while the outer procedure yields, so its error is raised inside a nested
  // dispatch.
  QTimer::singleShot(0, [&] {
    Runtime::instance().dispatch([&] {
      ++timerRuns;
      raiseError(error::Overflow);
    });
  });
  Runtime::instance().dispatch([&] {
    // At most 50 yields, so the test cannot hang if the timer never fires.
    for (int i = 0; i < 50 && timerRuns == 0; ++i) Runtime::instance().yield();
    yieldingGoesOn = true;
  });
  EXPECT_EQ(timerRuns, 1);
  // The error in the nested procedure also abandons the procedure that yielded, and the handler
  // sees it only once.
  EXPECT_FALSE(yieldingGoesOn);
  EXPECT_EQ(handled, std::vector<int>{error::Overflow});
  EXPECT_FALSE(Runtime::instance().ended());
}

TEST_F(RuntimeTest, EndStopsTheRunningProcedure) {
  bool after = false;
  Runtime::instance().dispatch([&] {
    Runtime::instance().end();
    after = true;
  });
  EXPECT_FALSE(after);
  EXPECT_TRUE(Runtime::instance().ended());
}

TEST_F(RuntimeTest, ALongOperationHoldsBackClicksOnTheWindow) {
  FormSpec layout;
  layout.width = 200;
  layout.height = 100;
  layout.controls = {{ControlKind::Button, "BUTTON1", 10, 10, 80, 24}};
  Form form(layout);
  form.show();
  int presses = 0;
  form.on("BUTTON1_ON", [&] { ++presses; });
  QWidget* button = form.button("BUTTON1").widget();
  const auto click = [&] {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::sendEvent(button, &release);
  };
  Runtime::instance().dispatch([&] {
    BusyScope busy;
    click();
    Runtime::instance().yield();
  });
  // Both clicks reached the button while the BusyScope held input, and neither counted, even
  // though yield let events run. Once the scope has ended, a click counts again.
  EXPECT_EQ(presses, 0);
  click();
  EXPECT_EQ(presses, 1);
}

TEST_F(RuntimeTest, BusyScopeRestoresTheDefaultPointerOnAnError) {
  Runtime::instance().dispatch([] {
    // The pointer is turned on inside the scope. When the error unwinds the scope, it turns the
    // pointer off, releases input and leaves no override cursor.
    BusyScope busy;
    Runtime::instance().setBusyPointer(true);
    raiseError(error::Overflow);
  });
  EXPECT_FALSE(Runtime::instance().busyPointer());
  EXPECT_FALSE(Runtime::instance().holdingInput());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
