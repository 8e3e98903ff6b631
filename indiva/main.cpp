/*
 * Creates the Qt application before Indiva; run()'s result becomes the exit code.
 */
#include <QApplication>

#include "indiva/indiva.hpp"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  morvane::indiva::Indiva indiva;
  return indiva.run();
}
