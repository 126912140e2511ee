/*
 * Tests and lists folders, and turns texts into file names by replacing characters or cutting the
 * length.
 */
#include "platform/ui/filesystem.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace ui {

bool folderexists(const QString& path) {
  return !path.isEmpty() && QFileInfo(path).isDir();
}

QStringList filesoffolder(const QString& folder) {
  if (!folderexists(folder))
    return {};
  // Hidden files have to be asked for, or entryList omits them. Sorting is left to the next step,
  // which is case-sensitive: "B" comes before "a".
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
  std::sort(names.begin(), names.end());
  return names;
}

QString safefilename(const QString& name) {
  // Keeps the length: ".." becomes "__".
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QString(name.size(), QLatin1Char('_'));
  QString safe = name;
  for (QChar& c : safe)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
      c = QLatin1Char('_');
  return safe;
}

// Counts UTF-8 bytes while stepping through UTF-16 units. The ending ".txt" leaves 251 bytes, so a
// stem of 100 three-byte characters is cut to 83 of them, 249 bytes.
QString fittedfilename(const QString& stem, const QString& ending) {
  qsizetype room = maxfilenamebytes - ending.toUtf8().size();
  qsizetype kept = 0;
  while (kept < stem.size()) {
    // A surrogate pair is one character of four bytes, kept or dropped whole.
    const bool pair =
        stem[kept].isHighSurrogate() && kept + 1 < stem.size() && stem[kept + 1].isLowSurrogate();
    const char32_t code = pair ? QChar::surrogateToUcs4(stem[kept], stem[kept + 1]) : stem[kept].unicode();
    const qsizetype bytes = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    if (bytes > room)
      break;
    room -= bytes;
    kept += pair ? 2 : 1;
  }
  return stem.left(kept) + ending;
}

} // namespace ui
