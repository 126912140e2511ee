#pragma once

#include <QString>

#include <string>

namespace ui {

// The data code keeps the game's single-byte texts as Windows-1252 bytes;
// windows show and take them as QString.
QString fromcp1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string tocp1252(const QString& text);
// Whether every character of the text has a Windows-1252 byte.
bool fitscp1252(const QString& text);

} // namespace ui
