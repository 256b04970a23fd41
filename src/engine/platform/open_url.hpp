#pragma once

// Hands an address to the desktop's own opener (a file:// folder opens in the file manager). No
// shell is involved.

#include <string>

namespace sprigel::engine {

// False when the system has no opener for it.
bool OpenUrl(const std::string& url);

}  // namespace sprigel::engine
