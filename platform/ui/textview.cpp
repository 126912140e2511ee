#include "platform/ui/textview.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace ui {

namespace {
bool samewidths(const QFont& font) {
  const QFontMetricsF metrics(font);
  return metrics.horizontalAdvance(QLatin1Char('i')) == metrics.horizontalAdvance(QLatin1Char('W'));
}

// A code-0 character has no glyph of its own; its control picture shows it
// plainly, in the place it holds. Where no font draws that picture, a middle
// dot (a character no 7-bit text holds) takes its place rather than a
// missing-glyph box.
constexpr char16_t nullpicture = u'\u2400';
constexpr char16_t nulldot = u'\u00B7';
} // namespace

TextView::TextView(QWidget* parent, const QString& name, Pitch pitch) : QPlainTextEdit(parent) {
  setObjectName(name);
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  QFont shown = pitch == Pitch::fixed ? QFont(QStringLiteral("Courier New")) : font();
  if (pitch == Pitch::fixed) {
    shown.setStyleHint(QFont::TypeWriter);
    shown.setFixedPitch(true);
    // Without Courier New the family falls back to a proportional face.
    if (!samewidths(shown))
      shown.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
  }
  shown.setPointSizeF(8.25);
  setFont(shown);
  nullmark_ = QFontMetricsF(shown).inFont(QChar(nullpicture)) ? QChar(nullpicture) : QChar(nulldot);
}

void TextView::settext(const QString& text) {
  text_ = text;
  QString shown = text;
  shown.replace(QChar(u'\0'), nullmark_);
  setPlainText(shown);
}

} // namespace ui
