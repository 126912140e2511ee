#pragma once

#include <QApplication>

// The QApplication of the test program (offscreen under ctest).
inline QApplication& qtapp() {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
    return *running;
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication app(argc, argv);
  return app;
}
