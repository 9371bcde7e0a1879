#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "engine/json/json_fields.h"
#include "engine/scene_file/scene_assets.h"

namespace lumora::engine {

class Scene;
class ComponentRegistry;

// A scene file that cannot be built, naming the file, the object path and the field.
class SceneFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads scene and prefab files from <contentDir>/scenes and <contentDir>/prefabs.
//
// Format: {"scene": name, "objects": [object...]}. An object is {"name", "active",
// "position", "euler", "scale", "rect": {"anchorMin", "anchorMax", "pivot", "pos", "size"},
// "components": [{"type", "enabled", "fields": {...}}], "children": [...]}, or a prefab instance
// {"prefab": file, "name", "active", "position", "rect", "components", "children",
// "overrides": [{"path", "active", "position", "rect", "components": {type: {fields}}}]}.
// A reference is {"ref": "path/of/names"}, resolved from the top of the file it is written
// in (a prefab's own references from the prefab's root); a sprite or clip is its key; an
// event is a list of {"target": path, "op": name, "arg": value}. A component is enabled unless
// it says "enabled": false. A sprite key that no asset names may be a built-in shape
// (builtin_sprites.h).
class SceneFileLoader {
 public:
  SceneFileLoader(const ComponentRegistry& registry, std::filesystem::path contentDir,
                  SceneAssets* assets = nullptr)
      : registry_(registry), contentDir_(std::move(contentDir)), assets_(assets) {}

  void SetAssets(SceneAssets* assets) { assets_ = assets; }
  const std::filesystem::path& contentDir() const { return contentDir_; }

  // A scene document used in place of the file of that name.
  void Provide(const std::string& sceneName, Json document);
  // Whether the named scene can be loaded: given in place of a file, or present as one.
  bool Exists(std::string_view sceneName) const;

  // Builds the objects of the named scene into the (empty, not yet live) scene: from the
  // document given in place of its file, else from the file.
  void Load(Scene& scene, const std::string& sceneName);
  // Builds a scene from a parsed document; fileName is used in errors.
  void Build(Scene& scene, const Json& document, const std::string& fileName);

 private:
  const Json& Prefab(const std::string& name);

  const ComponentRegistry& registry_;
  std::filesystem::path contentDir_;
  SceneAssets* assets_;
  std::map<std::string, std::shared_ptr<const Json>> prefabs_;
  std::map<std::string, Json, std::less<>> provided_;
};

// The scene as a document of the same format, with every prefab expanded.
Json DumpScene(const Scene& scene, const ComponentRegistry& registry);

// Scene and prefab names are plain identifiers, never paths.
bool IsValidContentName(std::string_view name);

}  // namespace lumora::engine
