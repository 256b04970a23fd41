/*
 * Opens a list of shared libraries, all or nothing, and looks symbols up across them in opening
 * order.
 */
#include "engine/platform/shared_libraries.hpp"

#include <dlfcn.h>

namespace sprigel::engine {

std::optional<SharedLibraries> SharedLibraries::Open(std::initializer_list<const char*> names,
                                                     std::string& error) {
  SharedLibraries libraries;
  for (const char* name : names) {
    // Never closed: what the libraries made (threads, registered types, tables) outlives any caller.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      // dlerror clears its message once read, so it is called a single time and kept.
      const char* why = dlerror();
      error = std::string("cannot open ") + name + (why != nullptr ? std::string(": ") + why : "");
      return std::nullopt;
    }
    libraries.handles_.push_back(handle);
    libraries.names_ += (libraries.names_.empty() ? "" : ", ") + std::string(name);
  }
  return libraries;
}

void* SharedLibraries::Symbol(const char* name) const {
  for (void* handle : handles_) {
    // The first library with the name wins, so the order given to Open settles duplicates.
    if (void* symbol = dlsym(handle, name)) return symbol;
  }
  return nullptr;
}

}  // namespace sprigel::engine
