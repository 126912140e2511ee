#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ui {
class FileDialog;
}

namespace mainwindow {

inline constexpr int exportedobjects = 180;
inline constexpr int itemtypenames = 200;

// What the export compares: for each object its item type and default name,
// and the names of the item types. Texts are Windows-1252 bytes.
struct ObjectNameSource {
  std::array<std::int32_t, exportedobjects> itemtypes{}; // ItemType of object a at [a - 1]
  std::array<std::string, exportedobjects> defaultnames; // default name of object a at [a - 1]
  std::array<std::string, itemtypenames> typenames;      // name of item type t at [t]
};

// The live tables (item 556 and 559 as the editors left them) and the
// default object names.
ObjectNameSource liveobjectnames();

// The name of an item type; a type outside the 200 names (only in a file
// made elsewhere) gets a placeholder naming its number.
std::string itemtypename(const ObjectNameSource& source, std::int32_t type);

// The whole objnames.txt: four header lines, then "default, current" for
// every object whose current name differs from its default; CR LF line ends.
std::string objectnamestext(const ObjectNameSource& source);

enum class ExportOutcome { written, cancelled, failed };

// The Click of ExportCSBWinObjNames: asks for the file through the main
// window's dialog and writes the text of the live tables in one go. A failed
// write shows a message naming the file and leaves the target as it was.
ExportOutcome exportobjectnames(ui::FileDialog& dlg);

} // namespace mainwindow
