#pragma once

#include <QLabel>

namespace ui {

enum class Align { left, right, centre };

// A label: its caption at the top of its area, aligned as the form has it.
class Label : public QLabel {
  Q_OBJECT

public:
  Label(QWidget* parent, const QString& name, const QString& caption, Align align = Align::left);
};

} // namespace ui
