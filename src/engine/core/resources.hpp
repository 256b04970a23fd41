#pragma once

// Resources by path: object templates (builders registered under paths such as
// "Menus/MainMenu", instantiated by EngineContext::Instantiate) and shared
// assets of any type, either added directly or made on demand by a loader
// registered for their type.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace sprigel::engine {

class GameObject;

// Fills a freshly created root object (named after the path's last segment).
using TemplateBuilder = std::function<void(GameObject& root)>;

class Resources {
 public:
  void RegisterTemplate(std::string path, TemplateBuilder builder) {
    templates_[std::move(path)] = std::move(builder);
  }
  bool HasTemplate(std::string_view path) const { return templates_.find(path) != templates_.end(); }
  const TemplateBuilder* FindTemplate(std::string_view path) const {
    auto it = templates_.find(path);
    return it == templates_.end() ? nullptr : &it->second;
  }

  template <typename T>
  void Add(std::string path, std::shared_ptr<T> asset) {
    assets_[Key{std::type_index(typeid(T)), std::move(path)}] = std::move(asset);
  }

  template <typename T>
  void SetLoader(std::function<std::shared_ptr<T>(std::string_view path)> loader) {
    loaders_[std::type_index(typeid(T))] = [loader = std::move(loader)](std::string_view path) {
      return std::static_pointer_cast<void>(loader(path));
    };
  }

  // The asset of type T under `path`, loaded once and kept; nullptr when missing.
  template <typename T>
  std::shared_ptr<T> Load(std::string_view path) {
    const std::type_index type(typeid(T));
    Key key{type, std::string(path)};
    if (auto it = assets_.find(key); it != assets_.end()) return std::static_pointer_cast<T>(it->second);
    auto loader = loaders_.find(type);
    if (loader == loaders_.end()) return nullptr;
    std::shared_ptr<void> made = loader->second(path);
    if (!made) return nullptr;
    assets_[std::move(key)] = made;
    return std::static_pointer_cast<T>(made);
  }

  template <typename T>
  void Unload(std::string_view path) {
    assets_.erase(Key{std::type_index(typeid(T)), std::string(path)});
  }

 private:
  struct Key {
    std::type_index type;
    std::string path;
    bool operator<(const Key& o) const { return type != o.type ? type < o.type : path < o.path; }
  };
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<Key, std::shared_ptr<void>> assets_;
  std::map<std::type_index, std::function<std::shared_ptr<void>(std::string_view)>> loaders_;
};

}  // namespace sprigel::engine
