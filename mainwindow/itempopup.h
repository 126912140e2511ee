#pragma once

#include "platform/ui/filesystem.h"

#include <QString>

#include <cstdint>

namespace ui {
class FileDialog;
}

namespace mainwindow {

class HexEditor;

// File names made from item-map names stay in the folder they are joined to.
using ui::safefilename;

// "0012 [Kind] Name.bmp": the 4-digit item number, a blank, the map name and
// the extension, made safe.
QString itemfilename(std::int32_t item, const QString& extension);

// The message for an export whose file could not be written: the file once,
// then the reason in plain words.
void reportwritefailure(const QString& path, const char* reason);
// The message for a picture export of an item whose picture does not decode.
QString nopicturetext(std::int32_t item);
// Exports the item's picture in its own palette (exportitempicture) and tells
// the user of an item without a picture or a file that cannot be written.
void exportpicturefile(std::int32_t item, const QString& path);
// The message for a raw import refused unread: the file is larger than the
// item can hold.
void reportimportrefusal(const QString& path, const char* reason);

// The four entries of the item pop-up menu, acting on item i through the
// main window's shared dialog. A cancelled dialog ends an entry with nothing
// changed; a file that cannot be read ends it silently; a picture that does
// not decode and a file that cannot be written are reported (the old file
// stays as it was).
void exportimg1(ui::FileDialog& dlg, std::int32_t i);
void exportraw(ui::FileDialog& dlg, std::int32_t i);
// Stores the file's bytes through storeitembytes, which refuses (with a
// message) what the item's table cannot read. A file larger than the item can
// hold is refused unread, with a message naming it.
void importraw(ui::FileDialog& dlg, std::int32_t i);
HexEditor* viewasraw(std::int32_t i);

} // namespace mainwindow
