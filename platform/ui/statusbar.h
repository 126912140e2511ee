#pragma once

#include <QWidget>

#include <vector>

class QLabel;

namespace ui {

// A status bar of numbered panels (1 from the left), each of its own width.
// A new panel is 96 pixels wide.
class StatusBar : public QWidget {
  Q_OBJECT

public:
  static constexpr int newpanelwidth = 96;
  static constexpr int barheight = 20;

  StatusBar(QWidget* parent, const QString& name);

  void clearpanels();
  int addpanel();
  int panelcount() const { return static_cast<int>(panels_.size()); }

  // Panels outside 1..panelcount are ignored (width 0, empty text).
  void setpanelwidth(int panel, int width);
  int panelwidth(int panel) const;
  void setpaneltext(int panel, const QString& text);
  QString paneltext(int panel) const;
  // The width a panel needs to show text whole in the bar's font.
  int widthfortext(const QString& text) const;

private:
  QLabel* panel(int number) const;
  void layoutpanels();

  std::vector<QLabel*> panels_;
};

} // namespace ui
