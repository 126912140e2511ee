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
  QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Unsorted);
  std::sort(names.begin(), names.end());
  return names;
}

QString safefilename(const QString& name) {
  if (name == QLatin1String(".") || name == QLatin1String(".."))
    return QString(name.size(), QLatin1Char('_'));
  QString safe = name;
  for (QChar& c : safe)
    if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7F)
      c = QLatin1Char('_');
  return safe;
}

} // namespace ui
