#pragma once

// Recycles copies of a template object. The inactive copies live under a
// holder object named "Pool " + the template's name; borrowing takes the
// holder's first child when it is inactive (or makes a new copy), names it
// after the template, activates it and moves it to the last place; returning
// puts it back under the holder as its first child, inactive. The pool never
// shrinks until OnDestroy, which destroys everything under the holder.
//
// The pool knows no scene: `Ops` supplies the object operations, so the same
// pool serves scene objects or anything tree-shaped. For scene objects:
//
//   struct GameObjectOps {
//     using Object = GameObject*;
//     EngineContext* engine;
//     Object CreateHolder(const std::string& name, Object parent) { ... CreateGameObject(name, parent) }
//     Object Copy(Object original, Object holder) { ... a copy of `original` under `holder` }
//     std::string Name(Object o) const { return o->name(); }
//     void SetName(Object o, const std::string& n) { o->SetName(n); }
//     bool IsActive(Object o) const { return o->activeSelf(); }
//     void SetActive(Object o, bool v) { o->SetActive(v); }
//     int ChildCount(Object o) const { return o->transform().childCount(); }
//     Object Child(Object o, int i) const { return &o->transform().GetChild(i).gameObject(); }
//     void SetParent(Object o, Object parent) { o->transform().SetParent(&parent->transform(), false); }
//     void SetSiblingIndex(Object o, int i) { o->transform().SetSiblingIndex(i); }
//     void SetAsLastSibling(Object o) { o->transform().SetAsLastSibling(); }
//     void Destroy(Object o) { engine->Destroy(*o); }
//   };

#include <concepts>
#include <functional>
#include <string>
#include <utility>

namespace sprigel {

template <typename Ops>
concept ObjectPoolOps = requires(Ops ops, const Ops cops, typename Ops::Object o, const std::string& s, int i,
                                 bool b) {
  { ops.CreateHolder(s, o) } -> std::same_as<typename Ops::Object>;
  { ops.Copy(o, o) } -> std::same_as<typename Ops::Object>;
  { cops.Name(o) } -> std::convertible_to<std::string>;
  ops.SetName(o, s);
  { cops.IsActive(o) } -> std::convertible_to<bool>;
  ops.SetActive(o, b);
  { cops.ChildCount(o) } -> std::convertible_to<int>;
  { cops.Child(o, i) } -> std::same_as<typename Ops::Object>;
  ops.SetParent(o, o);
  ops.SetSiblingIndex(o, i);
  ops.SetAsLastSibling(o);
  ops.Destroy(o);
};

template <ObjectPoolOps Ops>
class ObjectPool {
 public:
  using Object = typename Ops::Object;
  using Callback = std::function<void(Object)>;

  // Makes the holder under `parent`, clears it and fills it with `initSize` inactive copies.
  ObjectPool(Ops ops, Object original, int initSize, Object parent)
      : ops_(std::move(ops)), template_(original) {
    holder_ = ops_.CreateHolder("Pool " + std::string(ops_.Name(template_)), parent);
    DestroyContents();
    for (int i = 0; i < initSize; ++i) NewCopy();
  }

  Object Borrow(const Callback& beforeBorrow = {}) {
    Object item{};
    bool reused = false;
    if (ops_.ChildCount(holder_) > 0) {
      Object first = ops_.Child(holder_, 0);
      if (!ops_.IsActive(first)) {
        item = first;
        reused = true;
      }
    }
    if (!reused) item = NewCopy();
    if (beforeBorrow) beforeBorrow(item);
    ops_.SetName(item, ops_.Name(template_));
    ops_.SetActive(item, true);
    ops_.SetAsLastSibling(item);
    return item;
  }

  void Return(Object item, const Callback& afterReturn = {}) {
    if (afterReturn) afterReturn(item);
    ops_.SetParent(item, holder_);
    ops_.SetSiblingIndex(item, 0);
    ops_.SetActive(item, false);
  }

  // Destroys everything under the holder (the owner calls it when it goes away).
  void OnDestroy() { DestroyContents(); }

  Object holder() const { return holder_; }
  Object original() const { return template_; }
  // Copies made so far.
  int created() const { return created_; }
  Ops& ops() { return ops_; }

 private:
  Object NewCopy() {
    Object copy = ops_.Copy(template_, holder_);
    ops_.SetActive(copy, false);
    ++created_;
    return copy;
  }

  void DestroyContents() {
    for (int i = ops_.ChildCount(holder_) - 1; i >= 0; --i) ops_.Destroy(ops_.Child(holder_, i));
  }

  Ops ops_;
  Object template_;
  Object holder_{};
  int created_ = 0;
};

}  // namespace sprigel
