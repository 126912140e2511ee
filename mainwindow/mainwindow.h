#pragma once

#include "core/mainsurface.h"
#include "platform/gdi/gdi.h"
#include "platform/ui/filedialog.h"

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <span>
#include <string>

class QAction;
class QMenu;

namespace ui {
class ListBox;
class StatusBar;
} // namespace ui

namespace mainwindow {

// The editor's shell: the item list of the open graphics.dat, its status bar
// and the menus from which every other window is opened. Closing it ends the
// program.
class MainWindow final : public QMainWindow, public core::MainSurface {
  Q_OBJECT

public:
  // The menu entries that a successful open switches on, in that order.
  static const std::span<const char* const> fileentries;

  // The map is read from mappath, by default dm.map beside the program.
  explicit MainWindow(const std::string& mappath = {});
  ~MainWindow() override;

  HDC hDC() override { return surfacedc; }

  // False when the item map could not be read whole; a message has told the
  // user, and the program does not go on with this window.
  bool mapread() const { return mapisread; }

  // Path of the open data file; empty until the first successful open.
  QString openfname;

  void openfile(const QString& fname);
  void inititemlist();
  // False (after a message naming the file) when the file could not be
  // written; the file on disk is then as it was.
  bool savefile(const QString& fname);

  // The entry of the menus (or the pop-up menu) named after its control.
  QAction* entry(const QString& name) const;

  ui::ListBox* ItemList = nullptr;
  ui::StatusBar* StatusBar = nullptr;
  QMenu* RightClickMenu = nullptr;
  ui::FileDialog dlg;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

private:
  bool mapisread = false;
  void formload(const std::string& mappath);
  void buildmenus();
  void clientresize();
  void enablefileentries();
  // Windows of the previous file must not write its records into the new one.
  void settleotherwindows();
  void closeotherwindows();

  void Open_Click();
  void Save_Click();
  void SaveAs_Click();
  void ItemList_Click();
  void ItemList_DblClick();
  void ItemList_MouseDown(Qt::MouseButton button, double xpoints, double ypoints);
  void popupentry(void (*action)(ui::FileDialog&, std::int32_t));

  QWidget* client = nullptr;
  HDC surfacedc = nullptr;
  HBITMAP surfacebitmap = nullptr;
  HGDIOBJ surfaceoldbitmap = nullptr;
  bool unloaded = false;
};

} // namespace mainwindow
