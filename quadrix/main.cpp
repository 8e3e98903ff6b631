/*
 * Creates the Qt application, then hands control to Quadrix's run until it returns.
 */
#include <QApplication>

#include "quadrix/quadrix.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  morvane::quadrix::Quadrix quadrix;
  return quadrix.run();
}
