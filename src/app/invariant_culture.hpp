#pragma once

// Numbers are formatted and parsed with "." as decimal separator whatever the user's locale.

namespace sprigel {

// Makes the classic numeric rules those of the C library and of the global C++ locale, which
// every thread uses unless it picks another locale for itself. The other categories stay.
void UseInvariantCulture();

}  // namespace sprigel
