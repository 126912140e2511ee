/*
 * Runs the program's main window: its menus, the item list, the status bar and the one file dialog
 * they share. Opening a file reads it into the item store, puts the other windows away, fills the
 * list with one row per item and enables the file-dependent menu entries. Row index and item
 * number are the same thing, so clicks and pop-up entries pass the selected row straight on as an
 * item. Menu entries are found by object name, which ties the name tables to buildmenus. On close,
 * the other windows go first, then the store is unloaded.
 */
#include "mainwindow/mainwindow.h"

#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "core/progresswindow.h"
#include "core/startup.h"
#include "mainwindow/checkingwindow.h"
#include "mainwindow/editorregistry.h"
#include "mainwindow/graphiceditor.h"
#include "mainwindow/handlerguard.h"
#include "mainwindow/hexeditor.h"
#include "mainwindow/importmanager.h"
#include "mainwindow/itemlistlayout.h"
#include "mainwindow/itempopup.h"
#include "mainwindow/objectnameexport.h"
#include "mainwindow/texteditor.h"
#include "platform/ui/codepage.h"
#include "platform/ui/geometry.h"
#include "platform/ui/listbox.h"
#include "platform/ui/menus.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/statusbar.h"
#include "tables/gametables.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>
#include <exception>
#include <vector>

namespace mainwindow {

namespace {

// What a successful open switches on, in that order.
constexpr const char* openedentries[] = {
    "Save",
    "SaveAs",
    "ExportCSBWinObjNames",
    "ItemTypes",
    "Attacks",
    "Combos",
    "Objects",
    "MonsterDrops",
    "Monsters",
    "Doors",
    "Spells",
    "Runes",
    "ImportManager",
    "GIMonsters",
    "GIItems",
    "GIButtons",
    "GIClickableButtons",
    "GIDoorDecorations",
    "GIFloorDecorations",
    "GIWallDecorations",
    "GIMissiles",
    "GICreatures",
    "GIFloorItems",
    "GITeleporterInfo",
    "GIGraphicRectInfo",
    "CheckAll",
    "CheckGraphicSizes",
    "CheckItemSizes",
};

// Labels and patterns alternate between the bars: "*.dat" with "*.dat", then "All Files (*.*)"
// with "*.*". Open and Save As use the same filter.
const QString filefilter = QStringLiteral("*.dat|*.dat|All Files (*.*)|*.*");
const QString openfailure = QStringLiteral("Could not open file, not a valid atari graphics.dat format.");

// The one shared window of each kind, closed first and in this order when
// the main window unloads; any other window is a per-request one.
const char* const sharedwindows[] = {"ObjectList",
                                     "ItemTypeEditor",
                                     "ComboEditor",
                                     "AttackEditor",
                                     "DoorEditor",
                                     "MonsterDropEditor",
                                     "SpellEditor",
                                     "RuneEditor",
                                     "MonsterEditor",
                                     "ImportManager",
                                     "FloorDecorationGraphicInfoEditor",
                                     "WallDecorationGraphicInfoEditor",
                                     "DoorDecorationGraphicInfoEditor",
                                     "ButtonGraphicInfoEditor",
                                     "ButtonEditor",
                                     "ItemGraphicInfoEditor",
                                     "MonsterGraphicInfoEditor",
                                     "MissileGraphicInfoEditor",
                                     "FloorItemGraphicInfoEditor",
                                     "CreatureGraphicInfoEditor",
                                     "TeleporterEditor",
                                     "GraphicRectInfoEditor"};

// Decides by object name alone, so a shared window whose name is not in the table would be closed
// instead of hidden when another file is opened.
bool isshared(const QWidget* window) {
  for (const char* name : sharedwindows)
    if (window->objectName() == QLatin1String(name))
      return true;
  return false;
}

// Designed place and client size, in pixels.
constexpr int designleft = 113, designtop = 103, designwidth = 576, designheight = 436;
// The panel 3 figure is a lower bound, which formload raises where the font needs more room.
constexpr int panel1width = 120, panel3width = 50;
constexpr int listmargin = 8;

QString sizetext(int item) {
  const core::graphics& store = core::thegraphics();
  return QString::number(store.getgbitmapwidth(item)) + QLatin1Char('x') +
         QString::number(store.getgbitmapheight(item));
}

// The store keeps its path as a std::string, so every path from a dialog passes through here
// before it becomes store.File.
std::string utf8(const QString& path) {
  return path.toUtf8().toStdString();
}

} // namespace

// The same array under a public name; enablefileentries walks it.
const std::span<const char* const> MainWindow::fileentries = openedentries;

// The order matters: formload works on the status bar and on the client's width, so the widgets
// must exist and the window must have its size before it runs. The file dialog belongs to the
// window and is lent to the export and import entries as well.
MainWindow::MainWindow(const std::string& mappath) : QMainWindow(nullptr), dlg(this) {
  setObjectName("MainWindow");
  setWindowTitle("ORVEL v0.4b +Tobble_2");
  // List and status bar are children of this plain widget, not of a Qt layout, so nothing places
  // them but clientresize.
  client = new QWidget(this);
  client->setObjectName("client");
  setCentralWidget(client);
  // Six columns, numbered 0 to 5: decimal number, hexadecimal number, map name, size, type and
  // picture dimensions.
  ItemList = new ui::ListBox(client, "ItemList", 6);
  ItemList->move(listmargin, listmargin);
  StatusBar = new ui::StatusBar(client, "StatusBar");
  buildmenus();

  // The memory drawing contexts of the item store are made compatible with this one.
  surfacedc = CreateCompatibleDC(nullptr);
  surfacebitmap = CreateCompatibleBitmap(surfacedc, designwidth, designheight);
  // The bitmap the context came with is kept, because the destructor has to select it back.
  surfaceoldbitmap = SelectObject(surfacedc, surfacebitmap);

  connect(ItemList, &ui::ListBox::Click, this, guarded([this] { ItemList_Click(); }));
  connect(ItemList, &ui::ListBox::DblClick, this, guarded([this] { ItemList_DblClick(); }));
  // This signal carries arguments that the handler needs, so the call is wrapped on the spot with
  // runguarded.
  connect(ItemList, &ui::ListBox::MouseDown, this, [this](Qt::MouseButton button, double x, double y) {
    auto handler = [&] { ItemList_MouseDown(button, x, y); };
    runguarded(handler);
  });
  // clientresize is reached only through this filter; without it the list and the panels would not
  // follow the window's size.
  client->installEventFilter(this);

  move(designleft, designtop);
  resize(designwidth, designheight);
  formload(mappath);
}

// Clears the store's pointer to this window only if it still points here, so that a window
// registered later would keep its place.
MainWindow::~MainWindow() {
  core::graphics& store = core::thegraphics();
  if (store.mainwin == this)
    store.mainwin = nullptr;
  if (surfacedc) {
    // GDI does not delete a bitmap that is selected into a device context, so the old one goes
    // back in before surfacebitmap is deleted, and the context itself goes last.
    SelectObject(surfacedc, surfaceoldbitmap);
    DeleteObject(surfacebitmap);
    DeleteDC(surfacedc);
  }
}

// Reads the item map, "dm.map" in the program's folder when mappath is empty, then registers the
// window with the store and sets up the status panels.
void MainWindow::formload(const std::string& mappath) {
  openfname.clear();
  core::mapfile& map = core::themapfile();
  map.File = mappath.empty() ? core::apppath() + "/dm.map" : mappath;
  try {
    map.read();
    mapisread = true;
  } catch (const std::exception& failure) {
    // Never run on a partly read map: every type and file name would be wrong.
    ui::msgbox(QStringLiteral("ORVEL cannot start: %1.").arg(QString::fromStdString(failure.what())),
               ui::MessageIcon::critical);
  }
  core::thegraphics().mainwin = this;
  tables::gametables();

  // Panels count from 1, unlike the list's rows and columns: 1 shows the item number, 2 the map
  // name, 3 the picture size.
  StatusBar->clearpanels();
  for (int panel = 0; panel < 3; ++panel)
    StatusBar->addpanel();
  StatusBar->setpanelwidth(1, panel1width);
  // A starting value; clientresize works this width out again at each resize of the client.
  StatusBar->setpanelwidth(2, client->width() - StatusBar->panelwidth(3) - StatusBar->panelwidth(1) - 20);
  // Wide enough for the largest picture size in this platform's font.
  StatusBar->setpanelwidth(3, std::max(panel3width, StatusBar->widthfortext(QStringLiteral("320x200"))));
}

// The first string given to addentry is the object name, the key for entry(), fileentries and the
// editor registry; renaming an entry here means renaming it there too. Entries that need an open
// file are created disabled and wait for enablefileentries.
void MainWindow::buildmenus() {
  QMenuBar* bar = menuBar();
  QMenu* file = ui::addmenu(bar, "File", "&File");
  ui::addentry(file, "New", "&New", false, QKeySequence(Qt::CTRL | Qt::Key_N));
  QAction* open = ui::addentry(file, "Open", "&Open", true, QKeySequence(Qt::CTRL | Qt::Key_O));
  QAction* save = ui::addentry(file, "Save", "&Save", false, QKeySequence(Qt::CTRL | Qt::Key_S));
  QAction* saveas = ui::addentry(file, "SaveAs", "Save &As...", false);
  ui::addseparator(file, "Seperator1");
  ui::addentry(file, "ImportManager", "&Import/Export Manager", false);
  ui::addentry(file, "ExportCSBWinObjNames", "&Export CSBWin Object Names", false);
  ui::addentry(file, "GraphicsStructure", "&Graphics structure", false);
  ui::addseparator(file, "Seperator2");
  QAction* exit = ui::addentry(file, "Exit", "E&xit", true);

  QMenu* editors = ui::addmenu(bar, "Editors", "E&ditors");
  ui::addentry(editors, "ItemTypes", "&Item Types", false);
  ui::addentry(editors, "Objects", "&Objects", false);
  ui::addentry(editors, "Attacks", "&Attacks", false);
  ui::addentry(editors, "Combos", "&Combos", false);
  ui::addentry(editors, "Monsters", "&Monsters", false);
  ui::addentry(editors, "MonsterDrops", "Mo&nster Drops", false);
  ui::addentry(editors, "Doors", "&Doors", false);
  ui::addentry(editors, "Spells", "&Spells", false);
  ui::addentry(editors, "Runes", "&Runes", false);

  QMenu* info = ui::addmenu(bar, "GraphicInfo", "&Graphic Info");
  ui::addentry(info, "GIMonsters", "&Monster Graphics", false);
  ui::addentry(info, "GICreatures", "&Monster Group Info", false);
  ui::addseparator(info, "Seperator4");
  ui::addentry(info, "GIItems", "&Items", false);
  ui::addentry(info, "GIFloorItems", "&Floor Item Info", false);
  ui::addentry(info, "GIMissiles", "Mi&ssiles", false);
  ui::addseparator(info, "Seperator5");
  ui::addentry(info, "GIDoorDecorations", "&Door Decorations", false);
  ui::addentry(info, "GIButtons", "&Buttons", false);
  ui::addseparator(info, "Seperator6");
  ui::addentry(info, "GIFloorDecorations", "Fl&oor Decorations", false);
  ui::addentry(info, "GIWallDecorations", "&Wall Decorations", false);
  ui::addseparator(info, "Seperator7");
  ui::addentry(info, "GITeleporterInfo", "&Teleporter Info", false);
  ui::addentry(info, "GIGraphicRectInfo", "Graphic &Rects", false);
  ui::addentry(info, "GIClickableButtons", "Clickable B&uttons", false);

  QMenu* check = ui::addmenu(bar, "Check", "&Check");
  ui::addentry(check, "CheckGraphicSizes", "Legit Graphic Sizes", false);
  ui::addentry(check, "CheckItemSizes", "Item Sizes", false);
  ui::addseparator(check, "Seperator3");
  ui::addentry(check, "CheckAll", "All", false);

  RightClickMenu = ui::popupmenu(this, "RightClickMenu", "RightClickMenu");
  ui::addentry(RightClickMenu, "ExportIMG1", "Export as IMG1...");
  ui::addentry(RightClickMenu, "ExportRAW", "Export as RAW...");
  ui::addentry(RightClickMenu, "ImportRAW", "Import RAW data...");
  ui::addentry(RightClickMenu, "ViewasRAW", "View as RAW...");

  connect(open, &QAction::triggered, this, guarded([this] { Open_Click(); }));
  connect(save, &QAction::triggered, this, guarded([this] { Save_Click(); }));
  connect(saveas, &QAction::triggered, this, guarded([this] { SaveAs_Click(); }));
  // Exit takes the same way as the window's close button, so the unloading in closeEvent runs for
  // both.
  connect(exit, &QAction::triggered, this, &QWidget::close);
  connect(entry("ExportCSBWinObjNames"), &QAction::triggered, this,
          guarded([this] { exportobjectnames(dlg); }));
  connect(entry("CheckGraphicSizes"), &QAction::triggered, this,
          guarded([] { runchecks(CheckKind::graphicsizes); }));
  connect(entry("CheckItemSizes"), &QAction::triggered, this,
          guarded([] { runchecks(CheckKind::itemsizes); }));
  connect(entry("CheckAll"), &QAction::triggered, this, guarded([] { runchecks(CheckKind::all); }));
  connect(entry("ImportManager"), &QAction::triggered, this, guarded([] { showimportmanager(); }));
  // Each entry of these two menus opens the editor registered under the entry's own object name,
  // so an entry added to either menu needs a registration but no connection of its own. The name
  // is copied into the handler when the connection is made.
  for (QMenu* menu : {editors, info})
    for (QAction* action : menu->actions())
      if (!action->isSeparator())
        connect(action, &QAction::triggered, this,
                guarded([name = action->objectName()] { editorregistry().open(name); }));
  connect(entry("ExportIMG1"), &QAction::triggered, this, guarded([this] { popupentry(exportimg1); }));
  connect(entry("ExportRAW"), &QAction::triggered, this, guarded([this] { popupentry(exportraw); }));
  connect(entry("ImportRAW"), &QAction::triggered, this, guarded([this] { popupentry(importraw); }));
  // viewasraw takes no dialog and returns the editor, so it does not fit popupentry's function
  // pointer; the check for a selected row is repeated here.
  connect(entry("ViewasRAW"), &QAction::triggered, this, guarded([this] {
            if (ItemList->listindex() >= 0)
              viewasraw(ItemList->listindex());
          }));
}

// Searches all descendants of the window, the right-click menu's entries included. An unknown name
// gives nullptr. enablefileentries allows for that, but buildmenus and ItemList_MouseDown use the
// result directly, so their names must be ones given to addentry.
QAction* MainWindow::entry(const QString& name) const {
  for (QAction* action : findChildren<QAction*>(name))
    if (!action->menu()) // not the bar's own action of a menu
      return action;
  return nullptr;
}

// Watches the client and not the window itself, since the menu bar takes part of the window's
// height. The event is passed on, so the client still handles its own resize.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client && event->type() == QEvent::Resize)
    clientresize();
  return QMainWindow::eventFilter(watched, event);
}

// Places everything by hand from itemlistlayout's figures. A minimized window is left alone and so
// keeps its last layout.
void MainWindow::clientresize() {
  if (isMinimized())
    return;
  const ItemListLayout layout =
      itemlistlayout(client->width(), client->height(), StatusBar->panelwidth(1), StatusBar->panelwidth(3));
  // In a very small window the margins and the status bar can use up more than there is; a
  // negative result becomes 0.
  ItemList->resize(std::max(layout.listwidth, 0), std::max(layout.listheight, 0));
  ItemList->setcolumnwidths(layout.columnwidths);
  StatusBar->setGeometry(0, client->height() - ui::StatusBar::barheight, client->width(),
                         ui::StatusBar::barheight);
  StatusBar->setpanelwidth(2, layout.panel2width);
}

// The dialog object is shared with the other commands, so title, name and filter are set afresh
// before it is shown. A cancelled dialog changes nothing in the store.
void MainWindow::Open_Click() {
  dlg.title = QStringLiteral("Open");
  dlg.filename.clear();
  dlg.filter = filefilter;
  const std::optional<QString> chosen = dlg.showopen();
  if (chosen && !chosen->isEmpty())
    openfile(*chosen);
}

// Replaces the open file by fname. A path that is not an existing file is ignored without a
// message. openfname changes only after a successful read, so a failed open leaves Save aimed at
// the earlier file.
void MainWindow::openfile(const QString& fname) {
  const QFileInfo file(fname);
  if (!file.isFile())
    return;
  core::graphics& store = core::thegraphics();
  // Kept because gread takes no arguments: size and path must be in the store before the call, and
  // are put back if it fails.
  const std::int32_t earlierbytes = store.bytes;
  const std::string earlierfile = store.File;
  store.bytes = static_cast<std::int32_t>(file.size());
  store.File = utf8(fname);

  core::ProgressWindow& progress = core::theprogresswindow();
  progress.setcaption("Loading graphics.dat...");
  progress.setupdateinterval(8);
  progress.show();

  bool read = false;
  try {
    read = store.gread();
  } catch (const std::exception&) {
    // An exception and a false result count as the same failure and give the same message.
    read = false;
  }
  if (!read) {
    // Nothing of the earlier file has changed, and Save still writes it.
    store.bytes = earlierbytes;
    store.File = earlierfile;
    progress.hide();
    ui::msgbox(openfailure);
    return;
  }
  openfname = fname;
  // Comes before the list is filled, so that windows opened on the previous file's items do not
  // stay up over the new one. The progress window stays visible until inititemlist hides it.
  settleotherwindows();
  inititemlist();
  enablefileentries();
  // The panels described the previous file's row; the keys go to the new list.
  for (int panel = 1; panel <= StatusBar->panelcount(); ++panel)
    StatusBar->setpaneltext(panel, QString());
  ItemList->setFocus();
}

// Adds the rows in item order without gaps, which makes row n item n; the click handlers rely on
// that. For item 18 the first two cells read "0018" and "0x0012".
void MainWindow::inititemlist() {
  core::ProgressWindow& progress = core::theprogresswindow();
  const core::graphics& store = core::thegraphics();
  const core::mapfile& map = core::themapfile();
  progress.settitle("Adding items to list...");
  progress.setcurrent(0);
  progress.setmax(static_cast<std::int16_t>(store.numitems));
  progress.setupdateinterval(10);

  ItemList->clearlist();
  ItemList->beginfill();
  for (int i = 0; i < store.numitems; ++i) {
    const int row = ItemList->additem();
    progress.setcurrent(static_cast<std::int16_t>(i));
    const std::string type = map.gettype(i);
    ItemList->setcell(row, 0, QString::fromStdString(core::zeropad(i, 4)));
    ItemList->setcell(
        row, 1, QStringLiteral("0x") + QString::fromStdString(core::hexpad(static_cast<std::int16_t>(i), 4)));
    // Names and types from the map are code page 1252 text. Reading them as UTF-8, as
    // fromStdString does, would spoil characters above 127; the number cells hold plain ASCII.
    ItemList->setcell(row, 2, ui::fromcp1252(map.getname(i)));
    ItemList->setcell(row, 3, QString::fromStdString(core::blankednumber(store.getgitemsize(i))));
    ItemList->setcell(row, 4, ui::fromcp1252(type));
    if (type == core::mapfile::picturetype)
      ItemList->setcell(row, 5, sizetext(i));
  }
  ItemList->endfill();
  progress.hide();
}

// Runs after each successful open. Names without a menu entry are passed over.
void MainWindow::enablefileentries() {
  for (const char* name : fileentries)
    if (QAction* action = entry(name))
      action->setEnabled(true);
}

// The entry starts disabled and is enabled only once a file has been opened, so openfname is set
// by the time the menu can lead here.
void MainWindow::Save_Click() {
  savefile(openfname);
}

void MainWindow::SaveAs_Click() {
  dlg.title = QStringLiteral("Save as...");
  dlg.filename = QStringLiteral("graphics.dat");
  dlg.flags = ui::cdlOFNOverwritePrompt;
  dlg.filter = filefilter;
  const std::optional<QString> chosen = dlg.showsave();
  // The new name is adopted only if the save succeeded; after a failure the next Save still writes
  // to the earlier file.
  if (chosen && !chosen->isEmpty() && savefile(*chosen))
    openfname = *chosen;
}

// Writes the store to fname and returns whether that worked, having told the user if not. gsave
// takes its path from store.File, which is set anew for each save, so a failed Save As does not
// redirect a later Save.
bool MainWindow::savefile(const QString& fname) {
  core::graphics& store = core::thegraphics();
  store.File = utf8(fname);
  try {
    store.gsave();
    return true;
  } catch (const std::exception& failure) {
    // The file once, then why in plain words.
    ui::msgbox(QStringLiteral("Could not save file %1.\r\n%2").arg(fname, QString::fromUtf8(failure.what())),
               ui::MessageIcon::exclamation);
    return false;
  }
}

// Shows the selected item in the panels: for item 18, "Item #0018 0x0012" in the first. The third
// is emptied for items that are not pictures, or the previous picture's size would remain.
void MainWindow::ItemList_Click() {
  const int i = ItemList->listindex();
  if (i < 0)
    return;
  const core::mapfile& map = core::themapfile();
  StatusBar->setpaneltext(1, QStringLiteral("Item #") + QString::fromStdString(core::zeropad(i, 4)) +
                                 QStringLiteral(" 0x") +
                                 QString::fromStdString(core::hexpad(static_cast<std::int16_t>(i), 4)));
  StatusBar->setpaneltext(2, ui::fromcp1252(map.getname(i)));
  StatusBar->setpaneltext(3, map.gettype(i) == core::mapfile::picturetype ? sizetext(i) : QString());
}

// The map's type chooses the viewer: text for "TXT1", the graphic editor for pictures, and the hex
// editor for everything else, unknown types included.
void MainWindow::ItemList_DblClick() {
  const int i = ItemList->listindex();
  if (i < 0)
    return; // no row, no item to show
  const std::string type = core::themapfile().gettype(i);
  if (type == "TXT1")
    opentexteditor(i);
  else if (type == core::mapfile::picturetype)
    opengraphiceditor(i);
  else
    openhexeditor(i);
}

// Common path of the entries that need a file dialog: hands them the shared dialog and the
// selected row as the item number.
void MainWindow::popupentry(void (*action)(ui::FileDialog&, std::int32_t)) {
  // The entry acts on the row selected when it is chosen.
  if (ItemList->listindex() >= 0)
    action(dlg, ItemList->listindex());
}

// Selects the row under a right-click and opens the pop-up there. Coordinates arrive in points:
// with row 5 on top, a click 30 points down lies 30 / 9.75 = 3.08 rows lower, on row 8. A click
// below the last row counts as the last row.
void MainWindow::ItemList_MouseDown(Qt::MouseButton button, double xpoints, double ypoints) {
  if (core::thegraphics().bytes == 0 || button != Qt::RightButton)
    return;
  // A first open that failed leaves a size but no rows: nothing to act on.
  if (ItemList->listcount() == 0)
    return;
  const int row = rowatpoints(ItemList->topindex(), ypoints, ItemList->listcount());
  // Must come before the pop-up opens, because its entries act on the list's selected row and not
  // on the mouse position.
  ItemList->setlistindex(row);
  // One action serves all rows, so its state is set again at each right-click.
  entry("ExportIMG1")->setEnabled(core::themapfile().gettype(row) == core::mapfile::picturetype);
  // A pixel is 0.75 point, so 9.75 points become 13 pixels; mapToGlobal needs pixels.
  const QPoint at(ui::nearest(xpoints / 0.75), ui::nearest(ypoints / 0.75));
  ui::popup(RightClickMenu, ItemList->viewport()->mapToGlobal(at));
}

// Puts away what still shows the previous file: shared windows are hidden, per-request ones
// closed. The window type test leaves menus, tooltips and other special top-level widgets alone.
void MainWindow::settleotherwindows() {
  editorregistry().hideall();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // The progress window is spared because openfile still needs it for filling the list.
    if (window == this || window->parentWidget() || window->objectName() == QLatin1String("ProgressWindow"))
      continue;
    if (isshared(window))
      window->hide();
    else if (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog)
      window->close();
  }
}

// Closes everything but the main window, shared windows first in table order, then whatever is
// left.
void MainWindow::closeotherwindows() {
  core::unloadprogresswindow();
  editorregistry().closeall();
  // Closing a window may delete it, and others with it. A QPointer turns null when that happens,
  // so the loops below can skip windows that are gone.
  std::vector<QPointer<QWidget>> others;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && !window->parentWidget() &&
        (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
      others.emplace_back(window);
  for (const char* name : sharedwindows)
    for (const QPointer<QWidget>& window : others)
      if (window && window->objectName() == QLatin1String(name))
        window->close();
  for (const QPointer<QWidget>& window : others)
    if (window)
      window->close();
}

// The flag makes the unloading run once, even if the window receives a second close event. The
// other windows close while the store is still loaded, as they may use its items until then. The
// event is accepted each time, so nothing here keeps the window open.
void MainWindow::closeEvent(QCloseEvent* event) {
  if (!unloaded) {
    unloaded = true;
    closeotherwindows();
    core::thegraphics().unload();
    core::closedebuglog();
  }
  event->accept();
}

} // namespace mainwindow
