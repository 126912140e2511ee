/*
 * Looks up the display name of an item type.
 */
#include "editors/typenames.h"

#include "platform/ui/codepage.h"
#include "tables/gametables.h"

namespace editors {

QString itemtypename(std::int32_t itemtype) {
  if (itemtype < 0 || itemtype > 199)
    return QStringLiteral("(no type %1)").arg(itemtype);
  // Names count from 1: type 0 reads string 1, type 199 string 200.
  return ui::fromcp1252(tables::gametables().f556.objstring(static_cast<std::int16_t>(itemtype + 1)));
}

} // namespace editors
