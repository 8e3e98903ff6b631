// The main of every test program that needs Qt: an application on the
// offscreen platform (unless the environment names another), then GoogleTest.

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/runtime.hpp"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  morvane::ui::Runtime::instance().setPausesEnabled(false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
