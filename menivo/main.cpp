// Menivo: the suite's main menu.

#include <QApplication>

#include "menivo/menu.hpp"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  morvane::menivo::Menu menu(morvane::menivo::installedSettings());
  return morvane::menivo::runMenu(menu);
}
