/*
 * Checks a button that shows a plain colour and a label with a centred caption. The colour tests
 * compare the value the swatch reports with the pixels it paints, which shownat reads from a
 * grabbed image.
 */
#include "platform/ui/centredlabel.h"
#include "platform/ui/colourswatch.h"

#include "qtapp.h"

#include <gtest/gtest.h>

namespace {

// Renders the widget without needing it on screen. QRgb keeps red in its third byte and COLORREF
// in its lowest, so the channels are repacked one by one.
COLORREF shownat(QWidget& widget, int x, int y) {
  const QRgb pixel = widget.grab().toImage().pixel(x, y);
  return RGB(static_cast<BYTE>(qRed(pixel)), static_cast<BYTE>(qGreen(pixel)),
             static_cast<BYTE>(qBlue(pixel)));
}

TEST(ColourSwatch, FaceShowsTheColourGivenInScreenForm) {
  qtapp();
  ui::ColourSwatch swatch(nullptr, "ColorButton(3)");
  swatch.resize(105, 17);
  // Screen form: red in the low byte; the top byte is not a colour.
  swatch.setbackcolor(0x12FF8040);
  EXPECT_EQ(swatch.backcolor(), RGB(0x40, 0x80, 0xFF));
  EXPECT_TRUE(swatch.text().isEmpty());
  EXPECT_EQ(shownat(swatch, 52, 8), RGB(0x40, 0x80, 0xFF));
  // The first pixel inside the frame on both axes already has the face colour.
  EXPECT_EQ(shownat(swatch, ui::ColourSwatch::frame, ui::ColourSwatch::frame), RGB(0x40, 0x80, 0xFF));

  swatch.setbackcolor(RGB(255, 0, 255));
  EXPECT_EQ(shownat(swatch, 52, 8), RGB(255, 0, 255));
}

TEST(ColourSwatch, ClickOnlyRaisesClicked) {
  qtapp();
  ui::ColourSwatch swatch(nullptr, "TransButton", RGB(255, 0, 255));
  int clicks = 0;
  QObject::connect(&swatch, &QPushButton::clicked, [&] { ++clicks; });
  swatch.click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(swatch.backcolor(), RGB(255, 0, 255));
}

TEST(CentredLabel, CaptionIsCentredAcrossItsWidth) {
  qtapp();
  ui::CentredLabel label(nullptr, "ST1", "transparent pixel");
  EXPECT_EQ(label.objectName(), "ST1");
  EXPECT_EQ(label.text(), "transparent pixel");
  EXPECT_TRUE(label.alignment() & Qt::AlignHCenter);
}

} // namespace
