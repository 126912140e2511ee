#include "core/failures.h"
#include "mainwindow/bmpimport.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A BMP header of an 8-bit picture with no pixels after it.
std::vector<std::uint8_t> bmpheader(std::int32_t width, std::int32_t height) {
  std::vector<std::uint8_t> bytes;
  auto put = [&](std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k)
      bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  };
  bytes.push_back('B');
  bytes.push_back('M');
  put(54 + 1024, 4); // file size as the header tells it
  put(0, 4);         // reserved
  put(54 + 1024, 4); // offset of the pixels
  put(40, 4);        // info header size
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);                            // planes
  put(8, 2);                            // bits per pixel
  put(0, 4);                            // no compression
  put(0, 4);                            // image size
  put(2835, 4);                         // pixels per metre, x
  put(2835, 4);                         // pixels per metre, y
  put(256, 4);                          // colours used
  put(0, 4);                            // important colours
  bytes.resize(bytes.size() + 1024, 0); // colour table
  return bytes;
}

TEST(BmpImport, PicturesAnItemCanHoldLoadAndOthersAreRefused) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    int width;
    int height;
    bool loads;
  };
  for (const Case c :
       {Case{320, 200, true}, Case{1, 1, true}, Case{321, 200, false}, Case{320, 201, false}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    const QString path = dir.filePath("picture.bmp");
    QImage picture(c.width, c.height, QImage::Format_RGB888);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path, "BMP"));
    if (c.loads)
      EXPECT_EQ(mainwindow::loadpicturefile(path).size(), QSize(c.width, c.height));
    else
      EXPECT_THROW(mainwindow::loadpicturefile(path), core::RangeFailure);
  }
}

TEST(BmpImport, HugeOrDamagedFilesAreRefusedUnread) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto write = [&](const char* name, const std::vector<std::uint8_t>& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return dir.filePath(name);
  };
  // A header of 1000 x 1000 pixels without the pixels: refused by its size,
  // before any decoding would find them missing.
  EXPECT_THROW(mainwindow::loadpicturefile(write("large.bmp", bmpheader(1000, 1000))), core::RangeFailure);
  EXPECT_THROW(mainwindow::loadpicturefile(write("huge.bmp", bmpheader(100000, 100000))), core::Failure);
  EXPECT_THROW(mainwindow::loadpicturefile(write("text.bmp", {'n', 'o', 't', ' ', 'a', ' ', 'B', 'M', 'P'})),
               core::FileFailure);
  EXPECT_THROW(mainwindow::loadpicturefile(dir.filePath("missing.bmp")), core::FileFailure);
  try {
    mainwindow::loadpicturefile(dir.filePath("missing.bmp"));
  } catch (const core::Failure& failure) {
    EXPECT_NE(std::string(failure.what()).find("missing.bmp"), std::string::npos) << failure.what();
  }
}

} // namespace
