#pragma once
// The one QApplication of the benchmark program, on Qt's offscreen platform
// unless QT_QPA_PLATFORM names another.

#include <QApplication>

namespace benchapp {

inline QApplication& application() {
  if (auto* running = qobject_cast<QApplication*>(QCoreApplication::instance()))
    return *running;
  static int argc = 1;
  static char name[] = "orvel_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until the program ends; widgets may outlive the benchmarks.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

} // namespace benchapp
