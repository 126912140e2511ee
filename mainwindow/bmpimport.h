#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace mainwindow {

// The largest picture an IMG1 item holds; the codec refuses anything bigger.
inline constexpr int maxpicturewidth = 320;
inline constexpr int maxpictureheight = 200;

// Reads a picture file (BMP, and whatever else Qt's readers know) for an
// import. Throws core::FileFailure when the file cannot be read as a picture,
// and core::RangeFailure, before any pixel is decoded, when the picture is
// not 1..320 x 1..200 pixels. Messages name the file.
QImage loadpicturefile(const QString& path);

// The picture's pixels, top line first, each the nearest of colours 0..15 of
// graphics.curPalette (gfindcolor), as encode_img1 takes them. Colours come
// from the image itself at full 8 bits per channel, never from a screen. A
// picture of colour indices whose table holds the 16 colours of curPalette at
// entries 0 to 15 (an exported BMP) gives its indices 0..15 unchanged.
std::vector<std::uint8_t> generatepixelarray(const QImage& picture);

} // namespace mainwindow
