#pragma once

#include "platform/ui/window.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <map>

namespace mainwindow {

// A window that a menu entry opens: one for the whole run, refilled from the
// table objects by init every time it is opened, so that edits not confirmed
// with its own Ok are dropped.
class EditorWindow : public ui::Window {
  Q_OBJECT

public:
  // In the forms' 8.25-point font.
  EditorWindow(const QString& name, const QString& caption, ui::Border border, int clientwidth,
               int clientheight);
  virtual void init() = 0;

protected:
  void showEvent(QShowEvent* event) override;

private:
  bool captionsfitted_ = false;
};

enum class OpenOrder { initthenshow, showtheninit };

// The one shared window behind each entry of the editor menus, made on first
// use. An entry whose window is not added yet does nothing.
class EditorRegistry {
public:
  using Factory = std::function<EditorWindow*()>;

  // A second add for the same entry replaces the first (its window, if made,
  // stays until closeall).
  void add(const QString& entry, OpenOrder order, Factory make);
  bool has(const QString& entry) const { return entries_.count(entry) != 0; }

  // Runs the entry's init and shows its window (brought to the front when it
  // is shown already), in the entry's order.
  void open(const QString& entry);

  // The entry's window, made on first use; null for an entry without one.
  EditorWindow* window(const QString& entry);
  template <class W> W* windowas(const QString& entry) { return qobject_cast<W*>(window(entry)); }
  // The window when it has been made, without making it.
  EditorWindow* existing(const QString& entry) const;

  // A new data file: no window may write the earlier file's records into it.
  void hideall();
  // The main window closes: every window made so far goes; later uses make
  // new ones.
  void closeall();

private:
  struct Entry {
    OpenOrder order = OpenOrder::initthenshow;
    Factory make;
    QPointer<EditorWindow> window;
  };
  std::map<QString, Entry> entries_;
};

// The registry of the run; the editors add their windows at start-up.
EditorRegistry& editorregistry();

} // namespace mainwindow
