/*
 * Sets up the application, opens the main window inside core::Main and enters the event loop only
 * if that window was shown.
 */
#include "core/startup.h"
#include "editors/registereditors.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/messageadapter.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  mainwindow::installmessageadapter();
  editors::registereditors();
  bool windowshown = false;
  const int started = core::Main([&app, &windowshown] {
    auto* window = new mainwindow::MainWindow();
    if (!window->mapread()) {
      delete window;
      return;
    }
    // Closing the window deletes it, and that deletion emits the destroyed signal which ends the
    // event loop below.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The program ends with its main window, whatever other window is left.
    QObject::connect(window, &QObject::destroyed, &app, &QApplication::quit);
    window->show();
    windowshown = true;
  });
  if (started != 0)
    return started;
  if (!windowshown)
    return 1;
  return app.exec();
}
