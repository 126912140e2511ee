#include "mainwindow/itemstorage.h"

#include "core/failures.h"
#include "core/graphics.h"
#include "core/mapfile.h"
#include "core/messages.h"

#include <string>

namespace mainwindow {

namespace {

std::string itemtext(std::int32_t item) {
  return "Item #" + std::to_string(item);
}
} // namespace

std::optional<std::string> trystoreitembytes(std::int32_t item, const core::ItemBytes& bytes,
                                             PictureRebuild rebuild) {
  core::graphics& store = core::thegraphics();
  if (bytes.size() > static_cast<std::size_t>(core::graphics::maxitembytes))
    return itemtext(item) + " was not changed: " + std::to_string(bytes.size()) +
           " bytes are more than an item can hold (65535).";
  if (bytes.size() > static_cast<std::size_t>(core::graphics::itemcapacity(item)))
    return itemtext(item) + " was not changed: " + std::to_string(bytes.size()) +
           " bytes are more than the item-type names can hold (32767).";
  core::DataTable* table = store.table(item);
  if (table) {
    // A table that cannot decode the bytes would leave half-read records for
    // the next save to write back: try a scratch table first.
    try {
      table->check(bytes);
    } catch (const core::Failure& failure) {
      return itemtext(item) + " was not changed: its table cannot read these bytes (" + failure.what() + ").";
    }
  }
  // Type first: the map describes the item as it was, not the new bytes.
  const bool picture =
      rebuild == PictureRebuild::always || core::themapfile().gettype(item) == core::mapfile::picturetype;
  store.setgitemdata(item, bytes);
  store.setgitemsize(item, static_cast<std::int32_t>(bytes.size()));
  if (picture)
    store.buildbmp(item);
  if (table)
    table->load(bytes);
  return std::nullopt;
}

bool storeitembytes(std::int32_t item, const core::ItemBytes& bytes, PictureRebuild rebuild) {
  const std::optional<std::string> refusal = trystoreitembytes(item, bytes, rebuild);
  if (refusal)
    core::showmessage(*refusal);
  return !refusal;
}

} // namespace mainwindow
