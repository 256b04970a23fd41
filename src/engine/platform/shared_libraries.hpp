#pragma once

// Shared libraries opened while the game runs rather than linked with it, so what they weigh in
// memory is paid only once something needs them. Kept open for the process's life.

#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace sprigel::engine {

class SharedLibraries {
 public:
  // Opens each library in order; nothing (and which one failed in `error`) when one cannot be opened.
  static std::optional<SharedLibraries> Open(std::initializer_list<const char*> names, std::string& error);

  // Sets `call` to the function `name` from the first library (or one it depends on) that has it;
  // false, and `error` saying so, when none has.
  template <typename Call>
  bool Find(Call& call, const char* name, std::string& error) const {
    static_assert(std::is_pointer_v<Call>);
    void* symbol = Symbol(name);
    if (symbol == nullptr) {
      if (error.empty()) error = std::string("no ") + name + " in " + names_;
      return false;
    }
    call = reinterpret_cast<Call>(symbol);
    return true;
  }

 private:
  void* Symbol(const char* name) const;

  std::vector<void*> handles_;
  std::string names_;
};

// The calls a library's user makes (a struct of function pointers), as found once the libraries
// were opened, or why they could not be.
template <typename Calls>
struct FoundCalls {
  Calls calls;
  std::string error;  // empty when every call was found

  // The calls, or null (and `why` set) when some are missing.
  const Calls* Get(std::string* why) const {
    if (!error.empty() && why != nullptr) *why = error;
    return error.empty() ? &calls : nullptr;
  }
};

}  // namespace sprigel::engine
