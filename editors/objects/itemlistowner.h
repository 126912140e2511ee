#pragma once

namespace editors {

// A window listing the objects that use one of its records (the combo and
// attack editors): an object editor it opened relists them on Ok.
class ItemListOwner {
public:
  virtual void init_itemlist() = 0;

protected:
  ~ItemListOwner() = default;
};

} // namespace editors
