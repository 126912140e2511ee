/*
 * Keeps at most one current window for each menu entry, in a map by entry name. add stores how to
 * make it, window makes it on first request, and open runs init and the showing in the entry's
 * order. The slots hold QPointers, so a window deleted elsewhere reads as null and is made anew at
 * the next request.
 */
#include "mainwindow/editorregistry.h"

#include <QShowEvent>

namespace mainwindow {

EditorWindow::EditorWindow(const QString& name, const QString& caption, ui::Border border, int clientwidth,
                           int clientheight)
    : ui::Window(name, caption, border, clientwidth, clientheight) {
  QFont small = font();
  small.setPointSizeF(8.25);
  setFont(small);
}

void EditorWindow::showEvent(QShowEvent* event) {
  if (!captionsfitted_) {
    captionsfitted_ = true;
    fitcaptions();
  }
  ui::Window::showEvent(event);
}

void EditorRegistry::add(const QString& entry, OpenOrder order, Factory make) {
  Entry& slot = entries_[entry];
  slot.order = order;
  slot.make = std::move(make);
}

EditorWindow* EditorRegistry::window(const QString& entry) {
  const auto found = entries_.find(entry);
  if (found == entries_.end())
    return nullptr;
  Entry& slot = found->second;
  if (!slot.window && slot.make)
    slot.window = slot.make();
  return slot.window;
}

EditorWindow* EditorRegistry::existing(const QString& entry) const {
  const auto found = entries_.find(entry);
  return found == entries_.end() ? nullptr : found->second.window.data();
}

void EditorRegistry::open(const QString& entry) {
  EditorWindow* shown = window(entry);
  if (!shown)
    return;
  // The first step may run code that deletes the window; the guard then turns null and the second
  // step is skipped.
  const QPointer<EditorWindow> guarded(shown);
  if (entries_[entry].order == OpenOrder::showtheninit) {
    shown->showmodeless();
    if (guarded)
      guarded->init();
  } else {
    shown->init();
    if (guarded)
      guarded->showmodeless();
  }
}

void EditorRegistry::hideall() {
  for (auto& [name, slot] : entries_)
    if (slot.window)
      slot.window->hide();
}

void EditorRegistry::closeall() {
  for (auto& [name, slot] : entries_) {
    if (!slot.window)
      continue;
    EditorWindow* closing = slot.window;
    // The slot is emptied before close, so code that close triggers cannot get the departing
    // window from the registry.
    slot.window = nullptr;
    closing->close();
    closing->deleteLater();
  }
}

EditorRegistry& editorregistry() {
  static EditorRegistry registry;
  return registry;
}

} // namespace mainwindow
