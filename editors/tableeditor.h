#pragma once

#include "mainwindow/editorregistry.h"

#include <array>
#include <cstddef>

namespace ui {
class CommandButton;
}

namespace editors {

// The working copy of a table editor: records 1..N of the table's own
// record class, owned by the window and written to the live table only by Ok.
template <class Record, std::size_t N> class WorkingCopy {
public:
  static constexpr std::size_t size = N;
  Record& operator()(std::size_t n) { return records_.at(n - 1); }
  const Record& operator()(std::size_t n) const { return records_.at(n - 1); }

private:
  std::array<Record, N> records_{};
};

// A reused table editor: one fixed-size window for the whole run. Ok writes
// the working copy into the live table (confirm) and hides the window;
// Cancel and the close box hide it and write nothing.
class TableEditor : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  TableEditor(const QString& name, const QString& caption, int clientwidth, int clientheight);

  ui::CommandButton* Ok = nullptr;
  ui::CommandButton* Cancel = nullptr;

protected:
  // The two buttons at their places in pixels.
  void addokcancel(int okleft, int cancelleft, int top, int width, int height);
  // Copies every record of the working copy into the live table and has the
  // table re-encode its item.
  virtual void confirm() = 0;

  // The windows' guard: handlers store nothing while it is set.
  bool subchange = false;
};

} // namespace editors
