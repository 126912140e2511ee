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

bool storeitembytes(std::int32_t item, const core::ItemBytes& bytes, PictureRebuild rebuild) {
  core::graphics& store = core::thegraphics();
  if (bytes.size() > static_cast<std::size_t>(core::graphics::maxitembytes)) {
    core::showmessage(itemtext(item) + " was not changed: " + std::to_string(bytes.size()) +
                      " bytes are more than an item can hold (65535).");
    return false;
  }
  if (bytes.size() > static_cast<std::size_t>(core::graphics::itemcapacity(item))) {
    core::showmessage(itemtext(item) + " was not changed: " + std::to_string(bytes.size()) +
                      " bytes are more than the item-type names can hold (32767).");
    return false;
  }
  core::DataTable* table = store.table(item);
  if (table) {
    // A table that cannot decode the bytes would leave half-read records for
    // the next save to write back: try a scratch table first.
    try {
      table->check(bytes);
    } catch (const core::Failure& failure) {
      core::showmessage(itemtext(item) + " was not changed: its table cannot read these bytes (" +
                        failure.what() + ").");
      return false;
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
  return true;
}

} // namespace mainwindow
