/*
 * Lists the items of the open file beside the files of a work directory and moves contents between
 * the two in runs. init fills one row per item, and makeimportlist puts a file on a row by the
 * number that leads its name. The export buttons gather rows for exportrows, the import buttons
 * for importrows; both handle one item at a time under the shared progress window and save up the
 * items or files passed over for a single message at the end. Row number and item number are the
 * same throughout, so the list must never be sorted or thinned out.
 */
#include "mainwindow/importmanager.h"

#include "core/drawscope.h"
#include "core/failures.h"
#include "core/filebytes.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/numbertext.h"
#include "core/progresswindow.h"
#include "core/startup.h"
#include "mainwindow/bmpimport.h"
#include "mainwindow/handlerguard.h"
#include "mainwindow/itempalette.h"
#include "mainwindow/itemstorage.h"
#include "platform/ui/codepage.h"
#include "platform/ui/filesystem.h"
#include "platform/ui/geometry.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/multilist.h"
#include "platform/ui/textbox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <exception>

namespace mainwindow {

namespace {

// Designed size 10560 x 7905 twips, held as the client area.
const int windowwidth = ui::twipstopixels(10560);
const int windowheight = ui::twipstopixels(7905);

const std::string exportingtitle = "Exporting graphics...";
const std::string importingtitle = "Importing graphics...";

QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  auto* made = new QPushButton(QString::fromLatin1(caption), parent);
  made->setObjectName(QString::fromLatin1(name));
  ui::placetwips(made, left, top, width, 375);
  return made;
}

std::string utf8(const QString& text) {
  return text.toUtf8().toStdString();
}

// Goes by the type word of the map, not by the bytes, so an item that passes here can still fail
// to decode.
bool ispicture(int item) {
  return core::themapfile().gettype(item) == core::mapfile::picturetype;
}

// The progress window goes when a run ends, however it ends.
struct HideProgress {
  ~HideProgress() { core::theprogresswindow().hide(); }
};

void startprogress(const std::string& title) {
  core::ProgressWindow& progress = core::theprogresswindow();
  progress.setcaption(title);
  progress.settitle(title);
}

// Hides the progress window itself, because the caller's HideProgress acts only after this
// function, message included, has returned.
void stoprun(const QString& text) {
  core::theprogresswindow().hide();
  ui::msgbox(text, ui::MessageIcon::exclamation);
}

} // namespace

// Finds the item a file belongs to from the digits leading its name, after blanks. With 100 items,
// "12 door.bmp" gives 12, while "door12.bmp" (no leading digit) and "100 door.bmp" (past the last
// item, 99) give nothing.
std::optional<int> fileitemnumber(const QString& filename, int itemcount) {
  qsizetype at = 0;
  while (at < filename.size() && (filename[at] == QLatin1Char(' ') || filename[at] == QLatin1Char('\t') ||
                                  filename[at] == QLatin1Char('\n')))
    ++at;
  // Digits only: a blank ends the number, so "0012 1.bmp" is item 12.
  const qsizetype first = at;
  long long number = 0;
  // The cap keeps a long run of digits from overflowing. It is above any int, so a capped number
  // still fails the comparison with itemcount.
  for (; at < filename.size() && filename[at] >= QLatin1Char('0') && filename[at] <= QLatin1Char('9'); ++at)
    number = std::min(number * 10 + (filename[at].unicode() - '0'), 1LL << 40);
  if (at == first || number >= itemcount)
    return std::nullopt;
  // The number is below itemcount here, so it fits an int.
  return static_cast<int>(number);
}

// Builds a name that fileitemnumber reads back to the same item. The blank after the number
// matters: without it, item 12 with a map name starting with 3 would read as item 123. The
// lower-case ".dat" is the very ending importitem looks for when it takes a file as raw bytes.
QString exportfilename(int item) {
  // A long map name is cut short rather than stop the export; the leading
  // number still leads the file back to its item.
  return ui::fittedfilename(QString::fromStdString(core::zeropad(item, 4)) + QLatin1Char(' ') +
                                ui::safefilename(ui::fromcp1252(core::themapfile().getname(item))),
                            ispicture(item) ? QStringLiteral(".bmp") : QStringLiteral(".dat"));
}

ImportManager::ImportManager()
    : ui::Window("ImportManager", "Import/Export Manager", ui::Border::fixedsingle, windowwidth,
                 windowheight) {
  // Closing deletes the window, so showimportmanager holds it through a QPointer and not a plain
  // pointer.
  setAttribute(Qt::WA_DeleteOnClose);
  // The designer's 8-point font, for which the controls are sized.
  QFont small = font();
  small.setPointSizeF(8.25);
  setFont(small);
  CGFileList = new ui::MultiList(this, "CGFileList", 5);
  ui::placetwips(CGFileList, 120, 120, 10320, 6705);
  // The first three columns as designed; type-free name and file share the rest.
  CGFileList->setcolumnwidths("38 pt;28 pt;28 pt;203 pt;203 pt");
  ST10 = new QLabel(QStringLiteral("work directory:"), this);
  ST10->setObjectName("ST(10)");
  ST10->setAlignment(Qt::AlignRight | Qt::AlignTop);
  // Right-aligned against the box; grown to the left, since this platform's
  // font is wider than the designer's.
  ST10->setGeometry(0, ui::twipstopixels(6960), ui::twipstopixels(1320) - 4, ui::twipstopixels(255));
  GWorkDirectory = new ui::TextBox(this, "GWorkDirectory");
  ui::placetwips(GWorkDirectory, 1320, 6960, 7335, 285);
  Refresh = button(this, "Refresh", "Set Directory", 8760, 6960, 1695);
  ExportAll = button(this, "ExportAll", "Export All", 120, 7440, 1455);
  ExportSelected = button(this, "ExportSelected", "Export Selected", 1680, 7440, 1455);
  ImportAll = button(this, "ImportAll", "Import All", 4800, 7440, 1455);
  ImportSelected = button(this, "ImportSelected", "Import Selected", 6360, 7440, 1455);
  Cancel = button(this, "Cancel", "Done", 9000, 7440, 1455);

  // guarded shows a failure that escapes a handler and holds back the window system's close
  // requests while the handler runs. Cancel only closes, so it is connected directly.
  connect(Refresh, &QPushButton::clicked, this, guarded([this] { Refresh_Click(); }));
  connect(ExportAll, &QPushButton::clicked, this, guarded([this] { ExportAll_Click(); }));
  connect(ExportSelected, &QPushButton::clicked, this, guarded([this] { ExportSelected_Click(); }));
  connect(ImportAll, &QPushButton::clicked, this, guarded([this] { ImportAll_Click(); }));
  connect(ImportSelected, &QPushButton::clicked, this, guarded([this] { ImportSelected_Click(); }));
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

void ImportManager::init() {
  init(QString::fromStdString(core::apppath()) + QStringLiteral("/work/"));
}

// workfolder must end in "/", because paths are made by putting a file name straight behind it.
void ImportManager::init(const QString& workfolder) {
  WorkDirectory = workfolder;
  GWorkDirectory->setText(WorkDirectory);
  const core::graphics& store = core::thegraphics();
  const core::mapfile& map = core::themapfile();
  CGFileList->beginfill();
  CGFileList->clearlist();
  // Filling an emptied list in item order is what makes row i stand for item i.
  for (int i = 0; i < store.numitems; ++i) {
    const int row = CGFileList->additem();
    CGFileList->setcell(row, 0, QString::fromStdString(core::zeropad(i, 4)));
    CGFileList->setcell(row, 1, QString::fromStdString(core::hexpad(static_cast<std::int16_t>(i), 4)));
    CGFileList->setcell(row, 2, ui::fromcp1252(map.gettype(i)));
    CGFileList->setcell(row, 3, ui::fromcp1252(map.getname(i)));
  }
  CGFileList->endfill();
  makeimportlist();
}

// The list shows the file that was open at init. If it has 800 rows and the open file now has 600
// items, only the first 600 rows still name an item, and the runs stop there.
int ImportManager::rowcount() const {
  return std::min(CGFileList->listcount(), core::thegraphics().numitems);
}

// Column 4 is the only record of which file goes with which item; the imports take their file
// names from it.
void ImportManager::makeimportlist() {
  // Clears by listcount and not rowcount, so rows beyond the open file's items lose their old
  // names too.
  for (int row = 0; row < CGFileList->listcount(); ++row)
    CGFileList->setcell(row, 4, QString());
  // In name order: of two files for one item, the later name wins.
  for (const QString& name : ui::filesoffolder(WorkDirectory))
    if (const std::optional<int> item = fileitemnumber(name, rowcount()))
      CGFileList->setcell(*item, 4, name);
}

void ImportManager::Refresh_Click() {
  QString folder = GWorkDirectory->text();
  // Empty text turns into "/", the root folder.
  if (!folder.endsWith(QLatin1Char('/'))) {
    folder += QLatin1Char('/');
    GWorkDirectory->setText(folder);
  }
  // A refused folder leaves WorkDirectory and the file column as they were; only the text box
  // keeps what was typed.
  if (!ui::folderexists(folder)) {
    ui::msgbox(QStringLiteral("Invalid Directory"));
    return;
  }
  WorkDirectory = folder;
  makeimportlist();
}

void ImportManager::ExportAll_Click() {
  const int count = rowcount();
  // With no rows the maximum set below would be -1.
  if (count == 0)
    return;
  core::ProgressWindow& progress = core::theprogresswindow();
  startprogress(exportingtitle);
  progress.show();
  progress.setcurrent(0);
  progress.setupdateinterval(8);
  // exportrows counts from 0, so the last of count items stands at count - 1.
  progress.setmax(static_cast<std::int16_t>(count - 1));
  std::vector<int> rows(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    rows[static_cast<std::size_t>(i)] = i;
  exportrows(rows);
}

void ImportManager::ExportSelected_Click() {
  core::ProgressWindow& progress = core::theprogresswindow();
  startprogress(exportingtitle);
  progress.setcurrent(0);
  progress.setupdateinterval(1);
  std::vector<int> rows;
  for (int row = 0; row < rowcount(); ++row)
    if (CGFileList->selected(row))
      rows.push_back(row);
  // Leaves before the progress window is shown, since only exportrows would hide it again.
  if (rows.empty())
    return;
  progress.setmax(static_cast<std::int16_t>(rows.size()));
  progress.show();
  exportrows(rows);
}

void ImportManager::exportrows(const std::vector<int>& rows) {
  std::vector<int> skipped;
  // Turns false once a failure has been told, which holds back both a second failure message and
  // the list of skipped items.
  bool written = true;
  {
    // Declared ahead of the batch and so destroyed after it: the progress window stays up until
    // the batch is finished with.
    HideProgress hide;
    core::ProgressWindow& progress = core::theprogresswindow();
    // All files are written first and made durable together at the end.
    core::FileBatch files;
    std::int16_t k = 0;
    for (int item : rows) {
      progress.setcurrent(k++);
      const ExportResult result = exportitem(files, item);
      if (result == ExportResult::nopicture)
        skipped.push_back(item);
      // Leaves the loop but not the function, so that the files added so far still reach commit.
      if (result == ExportResult::stopped) {
        written = false;
        break;
      }
    }
    // What was written before a failure is kept.
    try {
      files.commit();
    } catch (const core::WriteFailure& failure) {
      if (written)
        stoprun(QStringLiteral("Export failed: the files could not be put in %1.\r\n%2")
                    .arg(WorkDirectory, QString::fromUtf8(failure.what())));
      written = false;
    }
  }
  // Told once the progress window has gone.
  if (written && !skipped.empty())
    reportskipped(skipped);
  // Files just exported carry item numbers, so they appear in the list at once as candidates for
  // import.
  makeimportlist();
}

// Adds one item to the batch and sorts what goes wrong into two kinds: nopicture passes over this
// item alone, stopped ends the run and has already been told to the user.
ImportManager::ExportResult ImportManager::exportitem(core::FileBatch& files, int item) {
  const QString path = WorkDirectory + exportfilename(item);
  core::ItemBytes bytes;
  const auto stopped = [&](const std::exception& failure) {
    stoprun(QStringLiteral("Export stopped: item %1 could not be written to %2.\r\n%3")
                .arg(QString::number(item), path, QString::fromUtf8(failure.what())));
    return ExportResult::stopped;
  };
  // The first matching handler wins, so FileFailure, which ends the run, stands ahead of Failure,
  // which only skips the item. Other exceptions, such as memory running out, end the run as well.
  try {
    bytes = ispicture(item) ? itempicturefile(item) : core::thegraphics().rawfile(item);
  } catch (const core::FileFailure& failure) {
    return stopped(failure);
  } catch (const core::Failure&) {
    return ExportResult::nopicture;
  } catch (const std::exception& failure) {
    return stopped(failure);
  }
  // Kept apart from the block above: a core::Failure while adding must stop the run and not pass
  // for an item that does not decode.
  try {
    files.add(utf8(path), bytes);
    return ExportResult::written;
  } catch (const std::exception& failure) {
    return stopped(failure);
  }
}

void ImportManager::reportskipped(const std::vector<int>& items) {
  // Keeps the message to a readable size: 23 items give 20 numbers " and 3 more".
  constexpr std::size_t named = 20;
  QStringList numbers;
  for (std::size_t k = 0; k < items.size() && k < named; ++k)
    numbers << QString::fromStdString(core::zeropad(items[k], 4));
  QString text = QStringLiteral("These items have no picture (their bytes do not decode as one) and were not "
                                "exported: %1")
                     .arg(numbers.join(QStringLiteral(", ")));
  if (items.size() > named)
    text += QStringLiteral(" and %1 more").arg(items.size() - named);
  ui::msgbox(text + QLatin1Char('.'), ui::MessageIcon::exclamation);
}

// Selected rows without a file are left out without a word, so a selection may import fewer items
// than it has rows.
std::vector<int> ImportManager::rowswithfiles(bool selectedonly) const {
  std::vector<int> rows;
  for (int row = 0; row < rowcount(); ++row)
    if (!CGFileList->cell(row, 4).isEmpty() && (!selectedonly || CGFileList->selected(row)))
      rows.push_back(row);
  return rows;
}

void ImportManager::ImportAll_Click() {
  importrows(rowswithfiles(false));
}

void ImportManager::ImportSelected_Click() {
  importrows(rowswithfiles(true));
}

void ImportManager::importrows(const std::vector<int>& rows) {
  core::ProgressWindow& progress = core::theprogresswindow();
  startprogress(importingtitle);
  progress.setcurrent(0);
  // Returns before show, so a run without files never brings up the progress window.
  if (rows.empty())
    return;
  progress.setmax(static_cast<std::int16_t>(rows.size()));
  progress.setupdateinterval(1);
  progress.show();
  std::vector<RefusedFile> refused;
  {
    HideProgress hide;
    std::int16_t k = 0;
    // A refused file changes nothing; the run goes on with the next.
    for (int item : rows) {
      progress.setcurrent(k++);
      const QString filename = CGFileList->cell(item, 4);
      if (std::optional<QString> reason = importitem(item, filename))
        refused.push_back({filename, std::move(*reason)});
    }
  }
  // Told once the progress window has gone.
  if (!refused.empty())
    reportrefused(refused);
}

// Returns nothing when the item was stored and otherwise the reason for the refusal. Exceptions
// become reasons too, so one bad file cannot end the run. The item's type decides before the
// file's ending does: for an item that is no picture, even a ".bmp" is taken as raw bytes.
std::optional<QString> ImportManager::importitem(int item, const QString& filename) {
  const QString path = WorkDirectory + filename;
  try {
    core::graphics& store = core::thegraphics();
    core::ItemBytes bytes;
    // Stands for raw bytes; the picture branch below changes it.
    PictureRebuild rebuild = PictureRebuild::forimg1;
    // Case matters: "x.DAT" of a picture item is read as a picture.
    if (filename.endsWith(QLatin1String(".dat")) || !ispicture(item)) {
      // Nothing larger than the item can hold is read into memory.
      store.import_raw(bytes, utf8(path), core::graphics::itemcapacity(item));
    } else {
      const QImage picture = loadpicturefile(path);
      // Matched against the palette the item is shown in, as the picture view does.
      const core::PaletteScope kept(core::PaletteScope::keepcustom);
      // Must come before generatepixelarray, which matches colours against the store's current
      // palette. The scope object above surrounds this change, as the palette is shared with the
      // rest of the program.
      applyitempalette(item);
      bytes = store.encode_img1(generatepixelarray(picture), picture.width(), picture.height());
      rebuild = PictureRebuild::always;
    }
    // The bytes can still be turned down here; that reason goes back the same way as a failure's.
    if (const std::optional<std::string> refusal = trystoreitembytes(item, bytes, rebuild))
      return QString::fromStdString(*refusal);
    return std::nullopt;
  } catch (const std::exception& failure) {
    // The list names the file itself; the reason need not name it again.
    return QString::fromUtf8(failure.what()).replace(path, QStringLiteral("the file"));
  }
}

void ImportManager::reportrefused(const std::vector<RefusedFile>& files) {
  // 21 refused files give 20 lines with their reasons, then "and 1 more."
  constexpr std::size_t named = 20;
  QString text =
      QStringLiteral("These files of %1 were not imported; their items are unchanged:").arg(WorkDirectory);
  for (std::size_t k = 0; k < files.size() && k < named; ++k)
    text += QStringLiteral("\r\n%1: %2").arg(files[k].name, files[k].reason);
  if (files.size() > named)
    text += QStringLiteral("\r\nand %1 more.").arg(files.size() - named);
  ui::msgbox(text, ui::MessageIcon::exclamation);
}

void ImportManager::closeEvent(QCloseEvent* event) {
  // Deletion on close happens later, from the event loop. Until then the object still exists, and
  // this flag is what tells showimportmanager not to use it again.
  closed_ = true;
  ui::Window::closeEvent(event);
}

// Keeps at most one usable window. An open one is used again but filled afresh, which also sets
// the work directory back to the default folder.
ImportManager* showimportmanager() {
  static QPointer<ImportManager> window;
  // The pointer is null before first use and after deletion; closed() covers the time between
  // closing and deletion.
  if (!window || window->closed())
    window = new ImportManager;
  window->init();
  window->showmodeless();
  return window;
}

} // namespace mainwindow
