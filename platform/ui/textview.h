#pragma once

#include <QPlainTextEdit>

namespace ui {

enum class Pitch { proportional, fixed };

// A locked multi-line text box: the text can be selected and copied but not
// changed by the user; long lines wrap, a vertical scroll bar is always there.
// A fixed-pitch view uses "Courier New" (or the system's fixed font) so that
// columns line up. Lines may end in CR LF; characters of code 0 are kept
// (text() gives them back) and shown as a visible mark instead of cutting the
// text short.
class TextView : public QPlainTextEdit {
  Q_OBJECT

public:
  TextView(QWidget* parent, const QString& name, Pitch pitch = Pitch::proportional);

  // Replaces the whole text in one assignment.
  void settext(const QString& text);
  // The text as last set, code-0 characters and CR LF included.
  const QString& text() const { return text_; }
  // The visible mark that stands for a code-0 character.
  QChar nullmark() const { return nullmark_; }

private:
  QString text_;
  QChar nullmark_;
};

} // namespace ui
