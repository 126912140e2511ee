#pragma once

#include <QString>
#include <QStringList>

namespace ui {

// Whether path names an existing folder (a trailing separator is allowed).
bool folderexists(const QString& path);

// Names (without folder) of the files in the folder, sorted by their
// characters' codes so that every listing has one order. Sub-folders, pipes
// and devices are left out (reading them could block). Empty when the folder
// does not exist.
QStringList filesoffolder(const QString& folder);

// The text as one file name that stays in its folder: "/", "\" and control
// characters become "_", and a name of "." or ".." becomes underscores.
QString safefilename(const QString& name);

// The longest file name that file systems take, in bytes of its UTF-8 form.
inline constexpr qsizetype maxfilenamebytes = 255;

// stem followed by ending, the stem cut short (never inside a character) so
// that the whole name fits in maxfilenamebytes.
QString fittedfilename(const QString& stem, const QString& ending);

} // namespace ui
