#pragma once

#include "editors/objects/objecteditorbase.h"

namespace editors {

// The editor of an object of no other category: the shared fields alone.
class MiscObjectEditor final : public ObjectEditorBase {
  Q_OBJECT

public:
  MiscObjectEditor();
};

} // namespace editors
