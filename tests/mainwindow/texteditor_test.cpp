/*
 * Tests the decoding of text items and the read-only view that shows them. The decoder is checked
 * on plain byte arrays; the view tests open a file whose text item has five bytes, then check the
 * shown text, closing by either button, and a change to the item while the view is open.
 */
#include "mainwindowfixture.h"

#include "mainwindow/texteditor.h"
#include "platform/ui/textview.h"

#include <QPointer>
#include <QPushButton>
#include <QTextBlock>

namespace mainwindowtests {
namespace {

using mainwindow::decodetxt1;
using namespace std::string_literals;

// In the second case 0xA1 has its top bit set: the low seven bits are 0x21, an exclamation mark,
// and a CR LF follows it before the A.
TEST(Txt1Text, TheTopBitEndsALineAndTheLowSevenBitsAreTheCharacter) {
  const struct {
    const char* what;
    core::ItemBytes bytes;
    std::int32_t length;
    std::string text;
  } cases[] = {
      {"empty", {}, 0, ""},
      {"a line ends after its marked character", {0x48, 0x49, 0xA1, 0x41}, 4, "HI!\r\nA"},
      {"a marked last byte ends with a line break", {0x41, 0xC2}, 2, "AB\r\n"},
      {"two marked bytes make a line of one character", {0xC1, 0xC2}, 2, "A\r\nB\r\n"},
      {"0x80 is code 0 and a line break", {0x80}, 1, "\0\r\n"s},
      {"code 0 inside a line is kept", {0x41, 0x00, 0x42}, 3, "A\0B"s},
      {"only as many bytes as the size says", {0x41, 0x42, 0x43}, 2, "AB"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodetxt1(c.bytes, c.length), c.text) << c.what;
}

TEST(Txt1Text, ALongItemIsDecodedToItsEnd) {
  // The length is above 32767, so a signed 16-bit counter could not reach the end. The 40000
  // characters plus CR LF make 40002, with the Z at index 39999.
  core::ItemBytes bytes(40000, 0x41);
  bytes.back() = 0xDA; // 'Z' ending the only line
  const std::string text = decodetxt1(bytes, 40000);
  EXPECT_EQ(text.size(), 40002u);
  EXPECT_EQ(text.substr(39999), "Z\r\n");
}

class TextEditorTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    fixtures::GraphicsDat dat = validdat();
    dat.items[textitem] = fixtures::plainitem({0x48, 0x49, 0xA1, 0x00, 0x41}); // "HI!", CR LF, NUL, "A"
    file = writedat("graphics.dat", dat);
    window->openfile(QString::fromStdString(file.string()));
    ASSERT_EQ(core::thegraphics().numitems, 563);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    // No event loop runs between tests, so the pending deletions of closed windows are carried out
    // by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  std::filesystem::path file;
};

TEST_F(TextEditorTest, ShowsTheWholeTextWithoutCuttingItAtCodeZero) {
  QPointer<mainwindow::TextEditor> view = mainwindow::opentexteditor(textitem);
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "Text Editor");
  // The length 7 is passed because the text contains a code 0, where a plain C string would end.
  EXPECT_EQ(view->Text->text(), QString::fromLatin1("HI!\r\n\0A", 7));
  EXPECT_TRUE(view->Text->isReadOnly());
  // The second line shows both characters, the code 0 as a mark.
  EXPECT_EQ(view->Text->document()->blockCount(), 2);
  EXPECT_EQ(view->Text->document()->lastBlock().text().size(), 2);
  EXPECT_TRUE(view->Text->document()->lastBlock().text().endsWith('A'));
  EXPECT_EQ(view->Text->geometry(), QRect(8, 8, 281, 281));
  EXPECT_TRUE(view->rect().contains(view->Cancel->geometry()));
}

TEST_F(TextEditorTest, OkAndCancelOnlyClose) {
  const core::ItemBytes before = core::thegraphics().getgitemdata(textitem);
  for (bool ok : {true, false}) {
    QPointer<mainwindow::TextEditor> view = mainwindow::opentexteditor(textitem);
    view->Text->selectAll(); // whatever the user does in the view
    (ok ? view->Ok : view->Cancel)->click();
    // Deletes the closed view now; the QPointer then becomes null, which the next check relies on.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view) << ok;
  }
  EXPECT_EQ(core::thegraphics().getgitemdata(textitem), before);
  EXPECT_EQ(core::thegraphics().getgitemsize(textitem), 5);
}

TEST_F(TextEditorTest, TheTextIsTakenOnceWhenTheViewOpens) {
  QPointer<mainwindow::TextEditor> view = mainwindow::opentexteditor(textitem);
  // Replaces the item's bytes behind the open view, which must go on showing the text it decoded
  // earlier.
  core::thegraphics().setgitemdata(textitem, {0x58});
  EXPECT_EQ(view->Text->text(), QString::fromLatin1("HI!\r\n\0A", 7));
}

} // namespace
} // namespace mainwindowtests
