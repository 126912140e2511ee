/*
 * Checks a read-only text view that keeps its text apart from what it displays. text() must return
 * exactly what was set, while the document holds the displayed form, with line breaks as blocks
 * and code 0 replaced by a visible mark. The remaining tests cover typing, selection and the
 * fixed-pitch font.
 */
#include "platform/ui/textview.h"

#include "qtapp.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

TEST(TextView, KeepsTheTextExactlyAndShowsEveryLineOfIt) {
  qtapp();
  ui::TextView view(nullptr, "Text");
  // The code-0 character is joined on as a QChar, so it is part of the string's counted length and
  // does not end it.
  const QString text = QStringLiteral("HI!\r\nA") + QChar(u'\0') + QStringLiteral("B\r\nlast");
  view.settext(text);
  EXPECT_EQ(view.text(), text);
  // CR LF is one line break; the code-0 character does not end the text.
  ASSERT_EQ(view.document()->blockCount(), 3);
  EXPECT_EQ(view.document()->findBlockByNumber(0).text(), "HI!");
  // The three characters are A, the mark and B.
  EXPECT_EQ(view.document()->findBlockByNumber(1).text().size(), 3);
  EXPECT_TRUE(view.document()->findBlockByNumber(1).text().endsWith('B'));
  EXPECT_EQ(view.document()->findBlockByNumber(2).text(), "last");
}

TEST(TextView, CodeZeroShowsAsAMarkTheFontCanDraw) {
  qtapp();
  // The two pitches may use different fonts, so the mark has to be checked against each view's
  // own.
  for (const ui::Pitch pitch : {ui::Pitch::proportional, ui::Pitch::fixed}) {
    ui::TextView view(nullptr, "Text", pitch);
    view.settext(QStringLiteral("A") + QChar(u'\0') + QStringLiteral("B"));
    const QString shown = view.document()->findBlockByNumber(0).text();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[1], view.nullmark());
    EXPECT_NE(shown[1], QChar(u'\0'));
    EXPECT_TRUE(QFontMetricsF(view.font()).inFont(shown[1])) << static_cast<int>(shown[1].unicode());
  }
}

TEST(TextView, TypingChangesNothingButTheTextCanBeSelected) {
  qtapp();
  ui::TextView view(nullptr, "Contents");
  view.settext("0000 :: 01 ");
  view.show();
  view.setFocus();
  QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
  // The key goes to the viewport and to the view itself, so neither route may alter the text.
  QApplication::sendEvent(view.viewport(), &key);
  QApplication::sendEvent(&view, &key);
  EXPECT_EQ(view.toPlainText(), "0000 :: 01 ");
  view.selectAll();
  EXPECT_EQ(view.textCursor().selectedText(), "0000 :: 01 ");
  EXPECT_TRUE(view.isReadOnly());
}

TEST(TextView, FixedPitchViewLinesUpItsColumns) {
  qtapp();
  ui::TextView view(nullptr, "Contents", ui::Pitch::fixed);
  const QFontMetricsF metrics(view.font());
  // Four narrow letters are as wide as four wide characters only if the font gives every one the
  // same advance.
  EXPECT_EQ(metrics.horizontalAdvance("iiii"), metrics.horizontalAdvance("WW00"));
  EXPECT_DOUBLE_EQ(view.font().pointSizeF(), 8.25);
  EXPECT_EQ(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

} // namespace
