#pragma once

#include <QApplication>

// The QApplication of the test program (offscreen under ctest).
inline QApplication& qtapp() {
  return *static_cast<QApplication*>(QCoreApplication::instance());
}
