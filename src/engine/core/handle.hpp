#pragma once

// Handles that know when their object is gone.
//
// Every GameObject and Component is a Tracked: it shares a small token with the
// handles made from it. When the object is destroyed the token forgets it, so a
// Handle never dangles: alive() turns false and get() returns nullptr.

#include <memory>
#include <type_traits>

namespace sprigel::engine {

class Tracked {
 public:
  struct Token {
    Tracked* target = nullptr;
  };

  Tracked() : token_(std::make_shared<Token>(Token{this})) {}
  virtual ~Tracked() { token_->target = nullptr; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  const std::shared_ptr<Token>& token() const { return token_; }

 private:
  std::shared_ptr<Token> token_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(T* object)  // NOLINT: implicit from a pointer, like a smart pointer
      : token_(object ? object->token() : nullptr), ptr_(object) {}
  Handle(T& object) : Handle(&object) {}  // NOLINT

  // Handles to a derived type convert to handles to its base.
  template <typename U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other)  // NOLINT
      : Handle(other.get()) {}

  bool alive() const { return token_ && token_->target != nullptr; }
  T* get() const { return alive() ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return alive(); }
  void reset() {
    token_.reset();
    ptr_ = nullptr;
  }

  // Two handles are equal when they name the same object (or both are empty/gone).
  friend bool operator==(const Handle& x, const Handle& y) { return x.get() == y.get(); }

 private:
  std::shared_ptr<Tracked::Token> token_;
  T* ptr_ = nullptr;
};

}  // namespace sprigel::engine
