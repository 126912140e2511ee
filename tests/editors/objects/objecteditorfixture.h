#pragma once

#include "tests/editors/editorfixture.h"

#include "editors/objects/objecteditorbase.h"
#include "editors/objects/objectlist.h"
#include "editors/objects/openobjecteditor.h"
#include "platform/ui/listbox.h"
#include "platform/ui/textbox.h"
#include "tables/gametables.h"

#include <QMouseEvent>

#include <algorithm>
#include <string>

namespace editortests {

// The object list open on the valid file; item types named "type N", and
// attacks named "attack N" so that combos have text.
class ObjectEditorTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    tables::gametables_t& tables = tables::gametables();
    for (std::int16_t n = 1; n <= 200; ++n)
      tables.f556.setobjstring(n, "type " + std::to_string(n - 1));
    for (std::int16_t n = 1; n <= 44; ++n)
      tables.f560.attack(n).name = "attack " + std::to_string(n - 1);
  }

  editors::ObjectList& list() { return open<editors::ObjectList>("Objects"); }

  // An editor on object n as the object list opens it.
  template <class W> W& edit(std::int16_t n) {
    editors::ObjectEditorBase* opened = editors::openObjectEditor(n, editors::Opener::objectlist, &list());
    W* editor = qobject_cast<W*>(opened);
    EXPECT_NE(editor, nullptr) << opened->objectName().toStdString();
    return *editor;
  }

  // A real double-click on row r of the list.
  static void doubleclick(editors::ObjectList& shown, int row) {
    ui::ListBox& box = *shown.List;
    box.settopindex(row);
    const QPoint at = box.visualItemRect(box.topLevelItem(row)).center();
    for (QEvent::Type type :
         {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick}) {
      QMouseEvent event(type, at, box.viewport()->mapToGlobal(at), Qt::LeftButton,
                        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(box.viewport(), &event);
    }
  }

  // The one object editor shown now that was not among before.
  static editors::ObjectEditorBase* newest(const std::vector<editors::ObjectEditorBase*>& before) {
    editors::ObjectEditorBase* found = nullptr;
    for (editors::ObjectEditorBase* editor : openeditors())
      if (std::find(before.begin(), before.end(), editor) == before.end()) {
        if (found)
          return nullptr;
        found = editor;
      }
    return found;
  }

  // The object editors shown now, in no order.
  static std::vector<editors::ObjectEditorBase*> openeditors() {
    std::vector<editors::ObjectEditorBase*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* editor = qobject_cast<editors::ObjectEditorBase*>(top); editor && editor->isVisible())
        found.push_back(editor);
    return found;
  }

  static core::ItemBytes item559() { return core::thegraphics().getgitemdata(559); }

  // Closed per-request windows go once the event loop reaches them.
  static void deletelater() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

} // namespace editortests
