#pragma once

#include "tests/editors/editorfixture.h"

#include "core/graphics.h"
#include "core/img1encoder.h"
#include "editors/graphicinfo/paletteeditor.h"
#include "editors/graphicinfo/previewpane.h"

#include <cstdint>
#include <map>
#include <optional>

namespace editortests {

// A picture of width x height pixels, all of colour number colour.
inline fixtures::Img1Sample solidpicture(int width, int height, std::uint8_t colour) {
  fixtures::Img1Sample made;
  made.width = width;
  made.height = height;
  made.pixels.assign(static_cast<std::size_t>(width * height), colour);
  made.item = core::encode_img1(made.pixels, width, height);
  return made;
}

// Screen colour of colour number n of palette p, as a pane's pixel reads.
inline COLORREF screencolour(std::int32_t p, std::int32_t n) {
  return static_cast<COLORREF>(core::thegraphics().getpalette(p, n)) & 0xFFFFFF;
}

// The graphic-info editors over a file whose picture items are solidpictures
// of the test's choice (built once per test).
class GraphicInfoTest : public EditorTest {
protected:
  void TearDown() override {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<editors::PaletteEditor*>(top))
        top->close();
    EditorTest::TearDown();
  }

  virtual std::map<int, fixtures::Img1Sample> solidpictures() const { return {}; }
  std::map<int, fixtures::Img1Sample> pictures() const override {
    if (!made)
      made = solidpictures();
    return *made;
  }

  // The colour picker that a swatch button opened.
  static editors::PaletteEditor* shownpicker() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<editors::PaletteEditor*>(top); found && found->isVisible())
        return found;
    return nullptr;
  }

  // The pane is shown at w x h inside, every pixel in the colour.
  static void expectpane(const editors::PreviewPane& pane, int w, int h, COLORREF colour) {
    ASSERT_TRUE(pane.isVisibleTo(pane.window())) << pane.objectName().toStdString();
    ASSERT_EQ(pane.outerwidth(), w + 4);
    ASSERT_EQ(pane.outerheight(), h + 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(pane.point(x, y), colour) << pane.objectName().toStdString() << " " << x << "," << y;
  }

private:
  mutable std::optional<std::map<int, fixtures::Img1Sample>> made;
};

} // namespace editortests
