/*
 * Creates the Qt application, then runs Parvia and returns its exit code.
 */
#include <QApplication>

#include "parvia/parvia.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  morvane::parvia::Parvia parvia;
  return parvia.run();
}
