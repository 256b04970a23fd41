#pragma once

// The one live instance of a component that the game reaches through `Instance()`. The component
// claims it when it wakes (a later one finds it taken and removes itself) and it is let go when the
// component is destroyed.

namespace sprigel::engine {

template <class T>
class SingleInstance {
 public:
  static T* Instance() { return instance_; }

 protected:
  SingleInstance() = default;
  ~SingleInstance() { Release(); }
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // False when another instance holds it.
  bool Claim(T& self) {
    if (owner_ != nullptr && owner_ != this) return false;
    owner_ = this;
    instance_ = &self;
    return true;
  }
  // Compares addresses only, so it is safe from the destructor.
  void Release() {
    if (owner_ != this) return;
    owner_ = nullptr;
    instance_ = nullptr;
  }

 private:
  static inline const SingleInstance* owner_ = nullptr;
  static inline T* instance_ = nullptr;
};

}  // namespace sprigel::engine
