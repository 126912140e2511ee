#pragma once

#include <QLabel>

namespace ui {

// A label whose caption is centred across its width, at its top.
class CentredLabel : public QLabel {
  Q_OBJECT

public:
  CentredLabel(QWidget* parent, const QString& name, const QString& caption);
};

} // namespace ui
