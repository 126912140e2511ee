/*
 * Writes the object names that differ from their defaults to a text file the user picks.
 * exportobjectnames gets the path, liveobjectnames copies the tables into a snapshot,
 * objectnamestext turns the snapshot into text and writewhole stores it. The text step reads only
 * the snapshot, so the same snapshot gives the same text.
 */
#include "mainwindow/objectnameexport.h"

#include "core/failures.h"
#include "core/filebytes.h"
#include "core/objectnames.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/messagebox.h"
#include "tables/gametables.h"

namespace mainwindow {

namespace {

// The one object whose default name carries the party marker.
constexpr int bonesofparty = 133;
const std::string partymarker = "(PARTY)";
// Being a std::string, it lets the plain pointers in headerlines be joined with +.
const std::string lineend = "\r\n";

const char* const headerlines[] = {
    "## objnames.txt file for CSBWin",
    "## Exported by ORVEL",
    "## Note: Some items may have similar names",
    "##",
};

// Writes the whole text beside the target and renames it over it; the error
// text when that fails.
QString writewhole(const QString& path, const std::string& text) {
  try {
    core::writewholefile(path.toUtf8().toStdString(), core::ItemBytes(text.begin(), text.end()));
  } catch (const core::FileFailure& failure) {
    return QString::fromUtf8(failure.what());
  }
  // The empty text stands for success; exportobjectnames tests for it.
  return {};
}

} // namespace

ObjectNameSource liveobjectnames() {
  tables::gametables_t& live = tables::gametables();
  ObjectNameSource source;
  // Objects count from 1 but the arrays from 0: object 133 lies at [132].
  for (int a = 1; a <= exportedobjects; ++a) {
    const auto index = static_cast<std::size_t>(a - 1);
    source.itemtypes[index] = live.f559.obj(static_cast<std::int16_t>(a)).ItemType;
    source.defaultnames[index] = core::getobjname(static_cast<std::int16_t>(a));
  }
  // String n names item type n - 1, so string 1 goes to type 0 and string 200 to type 199.
  for (int n = 1; n <= itemtypenames; ++n)
    source.typenames[static_cast<std::size_t>(n - 1)] = live.f556.objstring(static_cast<std::int16_t>(n));
  return source;
}

std::string itemtypename(const ObjectNameSource& source, std::int32_t type) {
  // Both ends are checked before the cast, since a negative type would become a huge index. Type
  // 200 gives "<item type 200>".
  if (type < 0 || type >= itemtypenames)
    return "<item type " + std::to_string(type) + ">";
  return source.typenames[static_cast<std::size_t>(type)];
}

std::string objectnamestext(const ObjectNameSource& source) {
  std::string text;
  for (const char* line : headerlines)
    text += line + lineend;
  for (int a = 1; a <= exportedobjects; ++a) {
    const auto index = static_cast<std::size_t>(a - 1);
    std::string current = itemtypename(source, source.itemtypes[index]);
    // Added before the comparison, so this object is skipped only when its default name already
    // equals the type name plus the marker.
    if (a == bonesofparty)
      current += partymarker;
    const std::string& original = source.defaultnames[index];
    if (current != original)
      text += original + ", " + current + lineend;
  }
  return text;
}

ExportOutcome exportobjectnames(ui::FileDialog& dlg) {
  dlg.title = QStringLiteral("Save as...");
  dlg.flags = ui::cdlOFNOverwritePrompt;
  dlg.filter = QStringLiteral("*.txt|*.txt|All Files (*.*)|*.*");
  dlg.filename = QStringLiteral("objnames.txt");
  const std::optional<QString> chosen = dlg.showsave();
  // An empty path counts as cancelled too, and the tables are not read.
  if (!chosen || chosen->isEmpty())
    return ExportOutcome::cancelled;

  // Built whole before the file is touched, so a write either lands complete or not at all.
  const std::string text = objectnamestext(liveobjectnames());
  const QString error = writewhole(*chosen, text);
  if (error.isEmpty())
    return ExportOutcome::written;
  ui::msgbox(QStringLiteral("Could not write file %1.\r\n%2").arg(*chosen, error),
             ui::MessageIcon::exclamation);
  return ExportOutcome::failed;
}

} // namespace mainwindow
