#pragma once

#include "editors/fieldrow.h"
#include "mainwindow/editorregistry.h"
#include "tables/obj.h"

#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

namespace ui {
class CommandButton;
class DropDown;
class PictureBox;
class Shape;
class TextBox;
} // namespace ui

namespace editors {

class ObjectList;

// Who opened an object editor; the numbers are those of parenttype.
enum class Opener : std::int16_t { none = 0, comboeditor = 1, attackeditor = 2, objectlist = 3 };

// One object of item 559 in a window of its own: item type, combo, wear
// locations over the inventory picture and the floor graphic. Each category
// editor adds its record. Made per request and gone when closed; Ok writes
// the object into the live table, tells the opener and closes. Not one of the
// registry's shared windows, but in the editors' font and caption fitting.
class ObjectEditorBase : public mainwindow::EditorWindow {
  Q_OBJECT

public:
  ~ObjectEditorBase() override;

  // Loads object itemnum into the working copy and the controls.
  void init() override;
  // The opener that Ok tells; init resets it, so this follows init.
  void setopener(Opener kind, QWidget* opener);

  void init_floorgraphics();
  void init_wearlocs();
  static bool point_isin(std::int16_t x, std::int16_t y, std::int16_t x1, std::int16_t y1, std::int16_t x2,
                         std::int16_t y2);
  void wearloc_f(int x, int y, const ui::Shape& shape);

  std::int16_t itemnum = 0;
  tables::obj obj;
  QPointer<QWidget> dlg_itemtypechooser;
  QPointer<QWidget> dlg_comboeditor;
  QPointer<QWidget> dlg_attackeditor;
  QPointer<ObjectList> dlg_objectlist;
  std::int16_t parenttype = 0;

  ui::TextBox* ItemName = nullptr;
  ui::TextBox* ItemType = nullptr;
  ui::CommandButton* ItemTypeEdit = nullptr;
  ui::TextBox* Combo = nullptr;
  ui::DropDown* CBCombo = nullptr;
  ui::CommandButton* ComboEdit = nullptr;
  ui::TextBox* WearLocs = nullptr;
  ui::TextBox* FloorGraphic = nullptr;
  ui::CommandButton* FloorGraphicEdit = nullptr;
  ui::PictureBox* GraphicInventory = nullptr;
  ui::PictureBox* GraphicFloorItem = nullptr;
  ui::CommandButton* Ok = nullptr;
  ui::CommandButton* Cancel = nullptr;
  // IWearRect1..9, IWearRect10(0..1), IWearRect11(0..7), by wear bit 0..10.
  std::array<std::vector<ui::Shape*>, 11> wearshapes;

protected:
  // The controls every object editor shares; Ok and Cancel at buttontop.
  ObjectEditorBase(const QString& name, const QString& caption, int clientwidth, int clientheight,
                   int buttontop);

  // The text of combo row k - 1 before the combo's attack names.
  virtual QString combonumber(std::int16_t k) const;
  // The category record: from the live table into the working copy, into the
  // controls, and back into the live table on Ok.
  virtual void loadrecord() {}
  virtual void showrecord() {}
  virtual void writerecord() {}
  // After the combo changed (at init too), still under the guard.
  virtual void combochanged() {}

  // The category records' rows: a label of 105 pixels and a box of 49 beside it.
  static constexpr FieldShape fieldshape{.labelwidth = 105, .boxoffset = 112, .boxwidth = 49};

  void closeEvent(QCloseEvent* event) override;

  bool subchange = false;

private:
  void fillcombos();
  void drawinventory();
  void placewearshapes();
  void GraphicInventory_MouseDown(int x, int y);
  void CBCombo_Click();
  void ItemTypeEdit_Click();
  void ComboEdit_Click();
  void Ok_Click();
  void refreshopener();
};

} // namespace editors
