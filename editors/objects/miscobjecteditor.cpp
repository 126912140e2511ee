/*
 * Opens the shared object editor unchanged, with no category record added.
 */
#include "editors/objects/miscobjecteditor.h"

namespace editors {

MiscObjectEditor::MiscObjectEditor()
    : ObjectEditorBase("MiscObjectEditor", "Miscellaneous Object Editor", 473, 289, 256) {}

} // namespace editors
