#pragma once

namespace editors {

// Puts every built editor window behind its menu entry in the run's registry.
void registereditors();

} // namespace editors
