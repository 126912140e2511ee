/*
 * Ties menu entry names to the editor windows they open. Each entry goes into the shared registry
 * with an open order and a factory, so registering builds no window; a window comes into being
 * when its factory is called. The classes need nothing in common here beyond a constructor without
 * arguments.
 */
#include "editors/registereditors.h"

#include "editors/graphicinfo/buttoneditor.h"
#include "editors/graphicinfo/graphicrectinfoeditor.h"
#include "editors/graphicinfo/itemgraphicinfoeditor.h"
#include "editors/graphicinfo/missilegraphicinfoeditor.h"
#include "editors/graphicinfo/monstergraphicinfoeditor.h"
#include "editors/graphicinfo/teleportereditor.h"
#include "editors/objects/attackeditor.h"
#include "editors/objects/comboeditor.h"
#include "editors/objects/itemtypeeditor.h"
#include "editors/objects/objectlist.h"
#include "editors/placement/buttongraphicinfoeditor.h"
#include "editors/placement/creaturegraphicinfoeditor.h"
#include "editors/placement/doordecorationgraphicinfoeditor.h"
#include "editors/placement/floordecorationgraphicinfoeditor.h"
#include "editors/placement/flooritemgraphicinfoeditor.h"
#include "editors/placement/walldecorationgraphicinfoeditor.h"
#include "editors/rules/dooreditor.h"
#include "editors/rules/monsterdropeditor.h"
#include "editors/rules/monstereditor.h"
#include "editors/rules/runeeditor.h"
#include "editors/rules/spelleditor.h"
#include "mainwindow/editorregistry.h"

namespace editors {

namespace {

// The lambda captures nothing, as the window type W is fixed at compile time. Each call of it
// makes a new window and hands the bare pointer to the caller.
template <class W>
void add(const char* entry, mainwindow::OpenOrder order = mainwindow::OpenOrder::initthenshow) {
  mainwindow::editorregistry().add(QString::fromLatin1(entry), order, [] { return new W(); });
}

} // namespace

void registereditors() {
  add<ItemTypeEditor>("ItemTypes");
  // Attacks and Objects ask for showtheninit; the other entries take the default initthenshow.
  add<AttackEditor>("Attacks", mainwindow::OpenOrder::showtheninit);
  add<ComboEditor>("Combos");
  add<MonsterDropEditor>("MonsterDrops");
  add<DoorEditor>("Doors");
  add<RuneEditor>("Runes");
  add<TeleporterEditor>("GITeleporterInfo");
  add<MonsterEditor>("Monsters");
  add<GraphicRectInfoEditor>("GIGraphicRectInfo");
  add<ObjectList>("Objects", mainwindow::OpenOrder::showtheninit);
  add<SpellEditor>("Spells");
  add<MonsterGraphicInfoEditor>("GIMonsters");
  add<ItemGraphicInfoEditor>("GIItems");
  add<MissileGraphicInfoEditor>("GIMissiles");
  add<CreatureGraphicInfoEditor>("GICreatures");
  // Easily confused with GIButtons below: this entry opens ButtonEditor, that one
  // ButtonGraphicInfoEditor.
  add<ButtonEditor>("GIClickableButtons");
  add<FloorDecorationGraphicInfoEditor>("GIFloorDecorations");
  add<ButtonGraphicInfoEditor>("GIButtons");
  add<WallDecorationGraphicInfoEditor>("GIWallDecorations");
  add<DoorDecorationGraphicInfoEditor>("GIDoorDecorations");
  add<FloorItemGraphicInfoEditor>("GIFloorItems");
}

} // namespace editors
