#include "app/invariant_culture.hpp"

#include <clocale>
#include <locale>

namespace sprigel {

void UseInvariantCulture() {
  // The C library's numeric category is process-wide.
  std::setlocale(LC_NUMERIC, "C");
  // The C++ global locale: keep whatever else it holds, with the classic numeric facets. A
  // combined locale has no name, so this does not call setlocale again.
  std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
}

}  // namespace sprigel
