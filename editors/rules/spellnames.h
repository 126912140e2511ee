#pragma once

#include <QString>

namespace editors {

// Row texts of the spell editor's type and result choosers: two-digit row
// number, a blank and the name ("NN Unknown" where there is none). Row r
// stands for the number r.
QString spelltypename(int type);
// What result row means depends on the spell type; every type has 64 rows.
QString spellresultname(int type, int result);

inline constexpr int spelltypes = 16;
inline constexpr int spellresults = 64;

} // namespace editors
