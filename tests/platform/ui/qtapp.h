#pragma once

#include <QApplication>

// One QApplication for the whole test program (offscreen under ctest).
inline QApplication& qtapp() {
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}
