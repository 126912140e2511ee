#include "editors/tableeditor.h"

#include "mainwindow/handlerguard.h"
#include "platform/ui/commandbutton.h"

namespace editors {

TableEditor::TableEditor(const QString& name, const QString& caption, int clientwidth, int clientheight)
    : mainwindow::EditorWindow(name, caption, ui::Border::fixedsingle, clientwidth, clientheight) {}

void TableEditor::addokcancel(int okleft, int cancelleft, int top, int width, int height) {
  Ok = new ui::CommandButton(this, "Ok", "Ok");
  Ok->setGeometry(okleft, top, width, height);
  Cancel = new ui::CommandButton(this, "Cancel", "Cancel");
  Cancel->setGeometry(cancelleft, top, width, height);
  // A failure while writing (an item the table cannot encode) is shown and the window stays.
  connect(Ok, &ui::CommandButton::Click, this, mainwindow::guarded([this] {
            confirm();
            hide();
          }));
  connect(Cancel, &ui::CommandButton::Click, this, &QWidget::hide);
}

} // namespace editors
