#include "core/startup.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messageadapter.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mainwindow::installmessageadapter();
  const int started = core::Main([&app] {
    auto* window = new mainwindow::MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whatever other window is left.
    QObject::connect(window, &QObject::destroyed, &app, &QApplication::quit);
    window->show();
  });
  if (started != 0)
    return started;
  return app.exec();
}
