#include "mainwindow/handlerguard.h"

#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace mainwindow {

void reportescapedfailure(const char* reason) noexcept {
  try {
    if (!reason)
      ui::msgbox(QStringLiteral("There is not enough memory to finish this action."),
                 ui::MessageIcon::exclamation);
    else
      ui::msgbox(QStringLiteral("This action could not be finished.\r\n%1").arg(QString::fromUtf8(reason)),
                 ui::MessageIcon::exclamation);
  } catch (...) {
    // Not even the message could be shown: the program still goes on.
  }
}

namespace {

RunningHandler* innermost = nullptr;

// Holds back the window system's close requests while handlers run.
class CloseDeferral final : public QObject {
public:
  // The windows asked to close meanwhile, in the order asked.
  std::vector<QPointer<QWidget>> asked;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Closes from code are the handler's own doing and happen at once.
    if (event->type() != QEvent::Close || !event->spontaneous() || !watched->isWidgetType() ||
        !RunningHandler::deferscloses())
      return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
      return false;
    event->ignore();
    try {
      asked.emplace_back(window);
    } catch (...) {
      // Not remembered: the window stays open, and the user can ask again.
    }
    return true;
  }
};

CloseDeferral& deferral() {
  static CloseDeferral filter;
  return filter;
}

} // namespace

RunningHandler::RunningHandler() noexcept
    : outer(innermost), modalatstart(QApplication::activeModalWidget()) {
  innermost = this;
  if (!outer && qApp) {
    try {
      qApp->installEventFilter(&deferral());
    } catch (...) {
      // The handler still runs, as it did before closes were held back.
    }
  }
}

RunningHandler::~RunningHandler() {
  innermost = outer;
  if (outer || !qApp)
    return;
  qApp->removeEventFilter(&deferral());
  const std::vector<QPointer<QWidget>> asked = std::exchange(deferral().asked, {});
  for (const QPointer<QWidget>& window : asked) {
    auto close = [&window] {
      if (window)
        window->close();
    };
    runguarded(close);
  }
}

bool RunningHandler::deferscloses() noexcept {
  return innermost && QApplication::activeModalWidget() == innermost->modalatstart;
}

} // namespace mainwindow
