/*
 * Turns JSON scene documents into live objects and writes live scenes back as JSON. Loading takes
 * a document provided in memory or parses a file, then hands it to a Builder, which works in two
 * passes: it first creates the objects, prefab instances included, and queues each reference
 * field, then fills the queued fields once the whole tree exists. The queue points into the parsed
 * documents, so they must stay alive until the second pass ends. Bad input ends the load with a
 * SceneFileError that names the file and, where known, the object and field. Dumping walks the
 * same structure the other way, with prefab instances written out as plain objects.
 */
#include "engine/scene_file/scene_file.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/builtin_sprites.h"
#include "engine/assets/sprite.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/file_memo.h"
#include "engine/core/scene.h"
#include "engine/core/scene_event.h"
#include "engine/main/component_registry.h"

namespace lumora::engine {

// Load and Prefab build file paths from names that pass here, so only ASCII letters, digits and
// underscores are let through, 1 to 128 of them. With no dot or slash a name stays a single file
// name: Level_2 passes, while a/b and a.b do not.
bool IsValidContentName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

namespace {

// The file a value was written in and what its paths start from.
struct FileContext {
  std::string fileName;
  Scene* scene = nullptr;
  GameObject* root = nullptr;  // a prefab instance's root; nullptr: the scene's roots
};

// A reference field that was read but not yet set. ref points at the field inside its component
// and value into the parsed document, so both must outlive the queue. The context is a copy,
// because the one in use while reading is gone by the time the references are resolved.
struct PendingRef {
  ValueRef ref;
  const Json* value;
  FileContext ctx;
  std::string where;  // object path and component, for errors
  std::string field;
};

// The expected kind matters for whole numbers only: 2 becomes the float 2.0 for an operation that
// takes a float, and the int 2 for others, while 2.5 is a float whatever is expected. A list or an
// object gives no argument, just as null does; the caller then checks the result with
// Methods::Accepts.
Arg ArgFromJson(const Json& v, Methods::ArgKind expected) {
  if (v.is_null()) return std::monostate{};
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number_integer()) {
    if (expected == Methods::ArgKind::kFloat) return static_cast<float>(v.get<double>());
    return static_cast<int>(v.get<int64_t>());
  }
  if (v.is_number()) return static_cast<float>(v.get<double>());
  if (v.is_string()) return v.get<std::string>();
  return std::monostate{};
}

// Asks the components in order to bind their operations and stops at the first that has op.
// scratch is emptied before each one, so a match belongs to the component just asked. The entry
// comes from scratch, which the caller must keep alive and unchanged while it uses the result.
const Methods::Entry* FindOperation(GameObject& target, const std::string& op, Methods& scratch) {
  for (const auto& c : target.components()) {
    scratch = Methods{};
    c->Bind(scratch);
    if (const Methods::Entry* e = scratch.Find(op)) return e;
  }
  return nullptr;
}

// Builds one document into one scene. The queue of references is not emptied after use, so a
// Builder serves for a single build.
class Builder {
 public:
  Builder(const ComponentRegistry& registry, SceneAssets* assets,
          std::function<const Json&(const std::string&)> prefab)
      : registry_(registry), assets_(assets), prefab_(std::move(prefab)) {}

  // Creates all objects before it resolves any reference, so a reference may name an object that
  // comes later in the file. Unknown keys are refused here and at the levels below, which turns a
  // misspelt key into an error instead of a setting silently left out. The value of the scene key
  // is accepted but not read.
  void BuildScene(Scene& scene, const Json& doc, const std::string& fileName) {
    FileContext ctx{fileName, &scene, nullptr};
    if (!doc.is_object()) Fail(ctx, "", "the file is not a JSON object");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (it.key() != "scene" && it.key() != "objects")
        Fail(ctx, "", "unknown key '" + it.key() + "'");
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) Fail(ctx, "", "missing list 'objects'");
    for (const Json& o : *objects) BuildObject(o, nullptr, ctx, false);
    ResolveReferences();
  }

 private:
  [[noreturn]] void Fail(const FileContext& ctx, const std::string& where,
                         const std::string& what) {
    std::string msg = ctx.fileName;
    if (!where.empty()) msg += ": " + where;
    msg += ": " + what;
    throw SceneFileError(msg);
  }

  // Works out the path of an object that does not exist yet, so that errors found before its
  // creation can name it: parent A/B and name C give object A/B/C.
  static std::string Where(GameObject* parent, const std::string& name) {
    std::string path = parent ? parent->Path() : "";
    if (!path.empty()) path += "/";
    return "object " + path + name;
  }

  // Sets only what the JSON names and leaves the rest as it is. That is why it serves for new
  // objects, for the root of a prefab instance and for overrides alike: an override with just a
  // scale keeps the prefab's position.
  void ReadTransform(const Json& o, GameObject& go, const FileContext& ctx,
                     const std::string& where) {
    try {
      Vec3 v;
      if (auto it = o.find("position"); it != o.end()) {
        ReadValue(FieldTraits<Vec3>::Ref(v), *it, {}, "position");
        go.transform().SetLocalPosition(v);
      }
      if (auto it = o.find("euler"); it != o.end()) {
        ReadValue(FieldTraits<Vec3>::Ref(v), *it, {}, "euler");
        go.transform().SetLocalEulerAngles(v);
      }
      if (auto it = o.find("scale"); it != o.end()) {
        ReadValue(FieldTraits<Vec3>::Ref(v), *it, {}, "scale");
        go.transform().SetLocalScale(v);
      }
      if (auto it = o.find("rect"); it != o.end()) {
        // A rect that is already there is reused, so an instance or an override works on the
        // prefab's rect and does not start from a new one.
        RectTransform& r = go.rectTransform() ? *go.rectTransform() : go.AddRectTransform();
        JsonReadOptions strict{.strict = true};
        ReadFields(
            *it,
            [&r](Fields& f) {
              f.Field("anchorMin", r.anchorMin)
                  .Field("anchorMax", r.anchorMax)
                  .Field("pivot", r.pivot)
                  .Field("pos", r.anchoredPosition)
                  .Field("size", r.sizeDelta);
            },
            strict, "rect");
      }
      if (auto it = o.find("active"); it != o.end()) {
        if (!it->is_boolean()) throw FieldError("active", "expected true or false");
        go.SetActive(it->get<bool>());
      }
    } catch (const FieldError& e) {
      // A FieldError knows only its field; the file and the object are added here.
      Fail(ctx, where, "field " + e.field() + ": " + e.what());
    }
  }

  void ReadComponentFields(Component& c, const Json& fields, const FileContext& ctx,
                           const std::string& where) {
    JsonReadOptions options;
    options.strict = true;
    // References cannot be looked up yet, since their targets may not have been created, so they
    // are queued. The callback captures this call's arguments by reference, which holds because
    // ReadFields runs before the method returns; what goes into the queue is copied, except for
    // the pointer to the JSON value.
    options.readReference = [&](ValueRef ref, const Json& v, const std::string& field) {
      pending_.push_back({ref, &v, ctx, where, field});
    };
    try {
      ReadFields(
          fields, [&c](Fields& f) { c.Describe(f); }, options);
    } catch (const FieldError& e) {
      Fail(ctx, where, "field " + e.field() + ": " + e.what());
    }
  }

  void AddComponents(const Json& list, GameObject& go, const FileContext& ctx,
                     const std::string& where) {
    if (!list.is_array()) Fail(ctx, where, "'components' must be a list");
    for (const Json& cj : list) {
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
        Fail(ctx, where, "a component needs a 'type'");
      }
      const std::string type = cj["type"].get<std::string>();
      for (auto it = cj.begin(); it != cj.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields" && it.key() != "enabled") {
          Fail(ctx, where + ": component " + type, "unknown key '" + it.key() + "'");
        }
      }
      // Create gives null for a type the registry does not know, and that refuses the file.
      std::unique_ptr<Component> c = registry_.Create(type);
      if (!c) Fail(ctx, where, "unknown component '" + type + "'");
      // The object takes ownership first, and the fields are then read into the component in its
      // final place. Queued references point into it, so it must not be replaced before they are
      // resolved.
      Component& added = go.AddComponent(std::move(c));
      if (auto e = cj.find("enabled"); e != cj.end()) {
        if (!e->is_boolean()) {
          Fail(ctx, where + ": component " + type, "'enabled' must be true or false");
        }
        added.SetEnabled(e->get<bool>());
      }
      if (auto f = cj.find("fields"); f != cj.end()) {
        ReadComponentFields(added, *f, ctx, where + ": component " + type);
      }
    }
  }

  // The context is taken by value on purpose: setting its root below reaches this object and its
  // descendants but not the caller, whose next objects still belong to the outer file.
  GameObject& BuildObject(const Json& o, GameObject* parent, FileContext ctx, bool prefabRoot) {
    if (!o.is_object())
      Fail(ctx, parent ? "object " + parent->Path() : "", "an object must be a JSON object");
    // Comes before the checks below because an instance has its own set of keys and may leave out
    // its name, keeping the one in the prefab.
    if (o.contains("prefab")) return BuildPrefabInstance(o, parent, ctx);
    static const char* kKeys[] = {"name",  "active", "position",   "euler",
                                  "scale", "rect",   "components", "children"};
    auto nameIt = o.find("name");
    // A slash separates the parts of an object path, so a name containing one could not be told
    // from a parent and its child.
    if (nameIt == o.end() || !nameIt->is_string() || nameIt->get<std::string>().empty() ||
        nameIt->get<std::string>().find('/') != std::string::npos) {
      Fail(ctx, parent ? "object " + parent->Path() : "", "an object needs a 'name' without '/'");
    }
    const std::string name = nameIt->get<std::string>();
    const std::string where = Where(parent, name);
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys) known = known || it.key() == k;
      if (!known) Fail(ctx, where, "unknown key '" + it.key() + "'");
    }
    GameObject& go = ctx.scene->CreateObject(name, parent);
    // Must be set before the components are read, since each queued reference copies the context.
    // From here on, paths in the prefab's file start at this object, so two instances of one
    // prefab each refer to their own parts.
    if (prefabRoot) ctx.root = &go;
    // Runs before components and children are added, so they join an object that already has its
    // transform and active state.
    ReadTransform(o, go, ctx, where);
    if (auto it = o.find("components"); it != o.end()) AddComponents(*it, go, ctx, where);
    if (auto it = o.find("children"); it != o.end()) {
      if (!it->is_array()) Fail(ctx, where, "'children' must be a list");
      for (const Json& child : *it) BuildObject(child, &go, ctx, false);
    }
    return go;
  }

  // Applies an instance in layers: the prefab is built as its own file describes it, then the
  // instance's name, transform, extra components, extra children and overrides go on top. The two
  // files keep separate contexts. Paths written in the instance are resolved from the file that
  // holds it, even when an override puts them into a component of the prefab.
  GameObject& BuildPrefabInstance(const Json& o, GameObject* parent, const FileContext& ctx) {
    const std::string where = parent ? "object " + parent->Path() : "";
    if (!o["prefab"].is_string()) Fail(ctx, where, "'prefab' must name a prefab file");
    const std::string prefabName = o["prefab"].get<std::string>();
    static const char* kKeys[] = {"prefab", "name", "active",     "position", "euler",
                                  "scale",  "rect", "components", "children", "overrides"};
    for (auto it = o.begin(); it != o.end(); ++it) {
      bool known = false;
      for (const char* k : kKeys) known = known || it.key() == k;
      if (!known) Fail(ctx, where, "prefab " + prefabName + ": unknown key '" + it.key() + "'");
    }
    const Json* prefabDoc = nullptr;
    try {
      prefabDoc = &prefab_(prefabName);
    } catch (const SceneFileError& e) {
      // The loader's message names the prefab; failing again from here puts the file and parent
      // object that asked for it in front.
      Fail(ctx, where, e.what());
    }
    auto root = prefabDoc->find("object");
    if (root == prefabDoc->end()) Fail(ctx, where, "prefab " + prefabName + " has no 'object'");
    FileContext prefabCtx{"prefabs/" + prefabName + ".json", ctx.scene, nullptr};
    GameObject& go = BuildObject(*root, parent, prefabCtx, true);
    if (auto it = o.find("name"); it != o.end()) {
      if (!it->is_string() || it->get<std::string>().empty()) Fail(ctx, where, "bad 'name'");
      go.SetName(it->get<std::string>());
    }
    // Taken after the renaming, so that later errors show the name the instance really has.
    const std::string instWhere = "object " + go.Path();
    ReadTransform(o, go, ctx, instWhere);
    if (auto it = o.find("components"); it != o.end()) AddComponents(*it, go, ctx, instWhere);
    if (auto it = o.find("children"); it != o.end()) {
      if (!it->is_array()) Fail(ctx, instWhere, "'children' must be a list");
      for (const Json& child : *it) BuildObject(child, &go, ctx, false);
    }
    if (auto it = o.find("overrides"); it != o.end()) {
      if (!it->is_array()) Fail(ctx, instWhere, "'overrides' must be a list");
      // Overrides come last so that they win over the values set before.
      for (const Json& ov : *it) ApplyOverride(ov, go, ctx, instWhere);
    }
    return go;
  }

  // Changes an object inside an instance, found by its path from the instance's root. Here
  // components is a map from type to fields and alters components that exist, whereas the list of
  // the same name on an instance adds new ones.
  void ApplyOverride(const Json& ov, GameObject& instance, const FileContext& ctx,
                     const std::string& where) {
    if (!ov.is_object() || !ov.contains("path") || !ov["path"].is_string()) {
      Fail(ctx, where, "an override needs a 'path'");
    }
    const std::string path = ov["path"].get<std::string>();
    GameObject* target = instance.Find(path);
    if (!target) Fail(ctx, where, "override path '" + path + "' names no object of the prefab");
    const std::string targetWhere = "object " + target->Path();
    for (auto it = ov.begin(); it != ov.end(); ++it) {
      const std::string& k = it.key();
      if (k != "path" && k != "active" && k != "position" && k != "euler" && k != "scale" &&
          k != "rect" && k != "components") {
        Fail(ctx, targetWhere, "unknown override key '" + k + "'");
      }
    }
    ReadTransform(ov, *target, ctx, targetWhere);
    if (auto it = ov.find("components"); it != ov.end()) {
      if (!it->is_object())
        Fail(ctx, targetWhere, "override 'components' must map types to fields");
      for (auto c = it->begin(); c != it->end(); ++c) {
        Component* found = nullptr;
        for (const auto& comp : target->components()) {
          // The first component of the type receives the fields.
          if (registry_.NameOf(*comp) == c.key()) {
            found = comp.get();
            break;
          }
        }
        if (!found) Fail(ctx, targetWhere, "no component '" + c.key() + "' to override");
        // A reference overridden here is in the queue twice, the prefab's value before this one.
        // Both are resolved in that order, so this one stays, but the prefab's own value must
        // still be a valid reference.
        ReadComponentFields(*found, c.value(), ctx, targetWhere + ": component " + c.key());
      }
    }
  }

  // The same path can mean different objects: with a root in the context it is searched for below
  // that object, without one in the whole scene.
  GameObject* Resolve(const FileContext& ctx, const std::string& path) {
    if (ctx.root) return ctx.root->Find(path);
    return ctx.scene->Find(path);
  }

  // Null is a valid reference to nothing and gives nullptr; a path that finds no object is an
  // error, so callers can take nullptr to mean that null was written. The size check refuses
  // additional keys beside ref.
  GameObject* ResolveObjectRef(const PendingRef& p) {
    const Json& v = *p.value;
    if (v.is_null()) return nullptr;
    if (!v.is_object() || !v.contains("ref") || !v["ref"].is_string() || v.size() != 1) {
      Fail(p.ctx, p.where, "field " + p.field + ": a reference is {\"ref\": path} or null");
    }
    const std::string path = v["ref"].get<std::string>();
    GameObject* go = Resolve(p.ctx, path);
    if (!go) Fail(p.ctx, p.where, "field " + p.field + ": dangling reference '" + path + "'");
    return go;
  }

  // Second pass, run once the tree is complete. It goes through the queue in the order the fields
  // were read, which lets an override replace the value of its prefab. The kind of the field
  // decides what JSON is accepted and how the result is stored.
  void ResolveReferences() {
    for (std::size_t i = 0; i < pending_.size(); ++i) {
      const PendingRef& p = pending_[i];
      const Json& v = *p.value;
      switch (p.ref.kind) {
        case FieldKind::kObject:
          p.ref.As<GameObject*>() = ResolveObjectRef(p);
          break;
        case FieldKind::kComponent: {
          GameObject* go = ResolveObjectRef(p);
          if (!go) {
            p.ref.ops->setComponent(p.ref.ptr, nullptr);
            break;
          }
          // The field's own ops do the search and the assignment, because only they know the
          // concrete component type; this code sees just a Component. A reference names an object,
          // and the component of the field's type is looked up on it.
          Component* c = p.ref.ops->findOn(*go);
          if (!c) {
            Fail(p.ctx, p.where,
                 "field " + p.field + ": object '" + go->Path() +
                     "' has no component of the field's type");
          }
          p.ref.ops->setComponent(p.ref.ptr, c);
          break;
        }
        case FieldKind::kSprite:
          if (v.is_null()) {
            p.ref.As<SpritePtr>() = nullptr;
          } else if (!v.is_string()) {
            Fail(p.ctx, p.where, "field " + p.field + ": a sprite is named by its key");
          } else {
            const std::string key = v.get<std::string>();
            // Built-in shapes first: the catalogue does not know them.
            SpritePtr s = BuiltinSprite(key);
            // A Builder may be given no assets; then only built-in shapes are found and other keys
            // get the placeholder below.
            if (!s && assets_) s = assets_->SpriteByKey(key);
            if (!s) {
              // An unknown key is not an error: the field gets a sprite that carries only the key,
              // so DumpReference can still write the key back.
              auto placeholder = std::make_shared<Sprite>();
              placeholder->key = key;
              s = placeholder;
            }
            p.ref.As<SpritePtr>() = s;
          }
          break;
        case FieldKind::kClip:
          if (v.is_null()) {
            p.ref.As<AudioClipPtr>() = nullptr;
          } else if (!v.is_string()) {
            Fail(p.ctx, p.where, "field " + p.field + ": a clip is named by its key");
          } else {
            const std::string key = v.get<std::string>();
            AudioClipPtr c = assets_ ? assets_->ClipByKey(key) : nullptr;
            // As with sprites, a missing clip does not stop the load: an empty one is made with
            // the key and no samples.
            if (!c) c = std::make_shared<AudioClip>(key, std::vector<int16_t>{}, 0);
            p.ref.As<AudioClipPtr>() = c;
          }
          break;
        case FieldKind::kEvent: {
          if (!v.is_array())
            Fail(p.ctx, p.where, "field " + p.field + ": an event is a list of bindings");
          SceneEvent& ev = p.ref.As<SceneEvent>();
          // A list of bindings replaces what the field held. Without this, an event overridden in
          // an instance would keep the prefab's bindings and add its own to them.
          ev.bindings().clear();
          for (const Json& b : v) {
            if (!b.is_object() || !b.contains("target") || !b["target"].is_string() ||
                !b.contains("op") || !b["op"].is_string()) {
              Fail(p.ctx, p.where,
                   "field " + p.field + ": a binding is {\"target\", \"op\", \"arg\"}");
            }
            const std::string path = b["target"].get<std::string>();
            GameObject* target = Resolve(p.ctx, path);
            if (!target)
              Fail(p.ctx, p.where, "field " + p.field + ": dangling reference '" + path + "'");
            const std::string op = b["op"].get<std::string>();
            // Declared here so that it lives as long as e, which is used for the argument below.
            Methods scratch;
            const Methods::Entry* e = FindOperation(*target, op, scratch);
            if (!e) {
              Fail(p.ctx, p.where,
                   "field " + p.field + ": '" + path + "' has no operation '" + op + "'");
            }
            // A missing arg is treated as null, that is, as no argument. The operation's kind is
            // passed along so that a whole number written for a float operation is converted
            // before the check: 2 is stored as 2.0.
            Arg arg = ArgFromJson(b.contains("arg") ? b["arg"] : Json(), e->argKind);
            if (!Methods::Accepts(e->argKind, arg)) {
              Fail(p.ctx, p.where,
                   "field " + p.field + ": operation '" + op + "' takes another argument");
            }
            // The operation is kept by name; the entry found above served to check it, so that a
            // wrong name fails at load and not when the event fires.
            ev.AddBinding({target, op, std::move(arg)});
          }
          break;
        }
        default:
          break;
      }
    }
  }

  const ComponentRegistry& registry_;
  SceneAssets* assets_;
  std::function<const Json&(const std::string&)> prefab_;
  std::vector<PendingRef> pending_;
};

// A scene or prefab file as parsed; kept for the next engine of a test process (FileMemo).
std::shared_ptr<const Json> ReadJsonFile(const std::filesystem::path& file,
                                         const std::string& displayName) {
  return FileMemo::Get<Json>("scene file", file, [&] {
    std::ifstream in(file, std::ios::binary);
    // Errors use the display name, which is relative to the content directory, and not the path on
    // disk.
    if (!in) throw SceneFileError(displayName + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
      return std::make_shared<const Json>(Json::parse(ss.str()));
    } catch (const Json::exception& e) {
      // A grammar fault, or a number beyond the range of a double: the file is refused.
      throw SceneFileError(displayName + ": bad JSON: " + e.what());
    }
  });
}

Json DumpObject(const GameObject& go, const ComponentRegistry& registry);

Json ArgToJson(const Arg& a) {
  return std::visit(
      [](const auto& v) -> Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return Json();
        } else {
          return v;
        }
      },
      a);
}

// Writes each kind of reference in the form ResolveReferences reads. Object paths come from Path()
// and not from a prefab's root, which fits because a dump contains no prefab instances. An unset
// object, component, sprite or clip becomes null.
Json DumpReference(ValueRef ref) {
  switch (ref.kind) {
    case FieldKind::kObject: {
      GameObject* go = ref.As<GameObject*>();
      return go ? Json{{"ref", go->Path()}} : Json();
    }
    case FieldKind::kComponent: {
      Component* c = ref.ops->getComponent(ref.ptr);
      return c ? Json{{"ref", c->gameObject().Path()}} : Json();
    }
    case FieldKind::kSprite: {
      const SpritePtr& s = ref.As<SpritePtr>();
      return s ? Json(s->key) : Json();
    }
    case FieldKind::kClip: {
      const AudioClipPtr& c = ref.As<AudioClipPtr>();
      return c ? Json(c->name()) : Json();
    }
    case FieldKind::kEvent: {
      Json out = Json::array();
      for (const auto& b : ref.As<SceneEvent>().bindings()) {
        Json j{{"target", b.target ? b.target->Path() : ""}, {"op", b.operation}};
        // No argument is written as no key, which the loader reads back as null.
        if (!std::holds_alternative<std::monostate>(b.arg)) j["arg"] = ArgToJson(b.arg);
        out.push_back(std::move(j));
      }
      return out;
    }
    default:
      return Json();
  }
}

// Writes an object and, by recursion, its children with the keys BuildObject accepts. The values
// are those of the moment, so whatever a prefab or its overrides set appears as the object's own.
Json DumpObject(const GameObject& go, const ComponentRegistry& registry) {
  Json o = Json::object();
  o["name"] = go.name();
  o["active"] = go.activeSelf();
  const Transform& t = go.transform();
  // An object with a rect gives its place as pos within the rect, so no position is written for
  // it.
  if (!go.rectTransform()) {
    const Vec3 p = t.localPosition();
    o["position"] = Json::array({p.x, p.y, p.z});
  }
  const Vec3 euler = t.localEulerAngles();
  const Vec3 scale = t.localScale();
  o["euler"] = Json::array({euler.x, euler.y, euler.z});
  o["scale"] = Json::array({scale.x, scale.y, scale.z});
  if (const RectTransform* r = go.rectTransform()) {
    o["rect"] = Json{{"anchorMin", Json::array({r->anchorMin.x, r->anchorMin.y})},
                     {"anchorMax", Json::array({r->anchorMax.x, r->anchorMax.y})},
                     {"pivot", Json::array({r->pivot.x, r->pivot.y})},
                     {"pos", Json::array({r->anchoredPosition.x, r->anchoredPosition.y})},
                     {"size", Json::array({r->sizeDelta.x, r->sizeDelta.y})}};
  }
  Json comps = Json::array();
  JsonWriteOptions options{.writeReference = &DumpReference};
  for (const auto& c : go.components()) {
    Json cj{{"type", std::string(registry.NameOf(*c))}};
    // Written only when false; on loading, a missing key leaves the component as it was created.
    if (!c->enabled()) cj["enabled"] = false;
    cj["fields"] = WriteFields([&c](Fields& f) { c->Describe(f); }, options);
    comps.push_back(std::move(cj));
  }
  o["components"] = std::move(comps);
  Json children = Json::array();
  for (const auto& child : go.children()) {
    // Destroyed objects can still be in the list; they and everything below them are left out.
    if (!child->destroyed()) children.push_back(DumpObject(*child, registry));
  }
  o["children"] = std::move(children);
  return o;
}

}  // namespace

// Replaces any document given earlier under the same name, and takes precedence over a file of
// that name in Load.
void SceneFileLoader::Provide(const std::string& sceneName, Json document) {
  provided_[sceneName] = std::move(document);
}

bool SceneFileLoader::Exists(std::string_view sceneName) const {
  if (provided_.find(sceneName) != provided_.end()) return true;
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as not existing and does not throw.
  return std::filesystem::is_regular_file(
      contentDir_ / "scenes" / (std::string(sceneName) + ".json"), ec);
}

void SceneFileLoader::Load(Scene& scene, const std::string& sceneName) {
  // A provided document needs no name check, since its name never becomes a path; the file name
  // passed on is only for error messages. The document stays in the map during the build, as the
  // queued references require.
  if (const auto given = provided_.find(sceneName); given != provided_.end()) {
    Build(scene, given->second, "scenes/" + sceneName + ".json");
    return;
  }
  if (!IsValidContentName(sceneName)) {
    throw SceneFileError("scene name '" + sceneName + "' is not a plain name");
  }
  const std::string display = "scenes/" + sceneName + ".json";
  // Holding the pointer here keeps the parsed file alive while the Builder points into it.
  const auto doc = ReadJsonFile(contentDir_ / "scenes" / (sceneName + ".json"), display);
  Build(scene, *doc, display);
}

// Each build gets a new Builder and so an empty queue. Prefabs are fetched through the loader,
// which lets all scenes it loads share the parsed files.
void SceneFileLoader::Build(Scene& scene, const Json& document, const std::string& fileName) {
  Builder builder(registry_, assets_,
                  [this](const std::string& n) -> const Json& { return Prefab(n); });
  builder.BuildScene(scene, document, fileName);
}

// Parses a prefab on first use and keeps it. The map holds the document by shared pointer, so the
// returned reference, and pointers into the document, stay good when further prefabs are added. A
// bad name or a failed read throws before anything is stored, so a later request tries again.
const Json& SceneFileLoader::Prefab(const std::string& name) {
  if (!IsValidContentName(name))
    throw SceneFileError("prefab name '" + name + "' is not a plain name");
  auto it = prefabs_.find(name);
  if (it != prefabs_.end()) return *it->second;
  const std::string display = "prefabs/" + name + ".json";
  auto doc = ReadJsonFile(contentDir_ / "prefabs" / (name + ".json"), display);
  return *prefabs_.emplace(name, std::move(doc)).first->second;
}

// Gives a document of the shape BuildScene accepts, starting from the roots that are not
// destroyed.
Json DumpScene(const Scene& scene, const ComponentRegistry& registry) {
  Json doc = Json::object();
  doc["scene"] = scene.name();
  Json objects = Json::array();
  for (const auto& root : scene.roots()) {
    if (!root->destroyed()) objects.push_back(DumpObject(*root, registry));
  }
  doc["objects"] = std::move(objects);
  return doc;
}

}  // namespace lumora::engine
