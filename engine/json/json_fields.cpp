/*
 * Reads JSON into described fields and writes them back. ReadFields has the describe callback fill
 * a FieldList, matches the object's keys against it and hands each match to ReadValue, which
 * switches on the field's kind and recurses for lists and records; WriteFields and WriteValue
 * mirror this. References to objects, components, sprites, clips and events go through callbacks
 * in the options. Read errors are thrown as FieldError with the path of the value, and fields read
 * before the error keep their new values.
 */
#include "engine/json/json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lumora::engine {

namespace {

// The root has an empty path, so a top-level field is "size" and not ".size"; below "panel" it
// becomes "panel.size".
std::string Join(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw FieldError(path, what);
}

// Takes whole and fractional JSON numbers alike, so 2 is as good as 2.0 for a float field.
double Number(const Json& v, const std::string& path) {
  if (!v.is_number()) Fail(path, "expected a number");
  return v.get<double>();
}

// Reads minCount to N numbers; N can be at most 4, the size of the buffer. An error in one element
// is reported under the path of the whole array.
template <class V, int N>
V FloatArray(const Json& v, const std::string& path, int minCount) {
  if (!v.is_array() || static_cast<int>(v.size()) < minCount || static_cast<int>(v.size()) > N) {
    Fail(path, "expected an array of " + std::to_string(minCount) + " to " + std::to_string(N) +
                   " numbers");
  }
  // The defaults fill in what a short array leaves out: a Vec3 given as [3, 4] gets z = 0, a Color
  // given as [1, 0.5, 0] gets a fourth component of 1.
  float out[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < v.size(); ++i) out[i] = static_cast<float>(Number(v[i], path));
  if constexpr (N == 2) {
    return V{out[0], out[1]};
  } else if constexpr (N == 3) {
    return V{out[0], out[1], out[2]};
  } else {
    return V{out[0], out[1], out[2], out[3]};
  }
}

// Accepts whole numbers in either JSON form, so 3 and 3.0 both give 3, while 3.5 fails.
int64_t Integer(const Json& v, const std::string& path, int64_t lo, int64_t hi) {
  if (v.is_number_integer()) {
    // is_number_integer is true for unsigned values too. They are compared as unsigned, because
    // one above the int64_t maximum would turn negative in a cast. The lower bound needs no test
    // here: both callers pass a negative lo.
    if (v.is_number_unsigned()) {
      const uint64_t u = v.get<uint64_t>();
      if (u > static_cast<uint64_t>(hi)) Fail(path, "number out of range");
      return static_cast<int64_t>(u);
    }
    const int64_t i = v.get<int64_t>();
    if (i < lo || i > hi) Fail(path, "number out of range");
    return i;
  }
  if (v.is_number_float()) {
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::floor(d) != d || d < static_cast<double>(lo) ||
        d > static_cast<double>(hi)) {
      Fail(path, "expected a whole number");
    }
    return static_cast<int64_t>(d);
  }
  Fail(path, "expected a whole number");
}

// The double that prints as the float's shortest form, so 0.1f is written 0.1 and not
// 0.100000001490116.
double ShortestDouble(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  // to_chars without a precision writes the fewest digits that read back as the same float, and 32
  // characters hold any of them. It adds no terminator, so from_chars is given the end.
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  return d;
}

}  // namespace

// Stores one JSON value through ref, whose kind decides which JSON types are accepted. The path is
// used for error messages and passed on to nested reads.
void ReadValue(ValueRef ref, const Json& v, const JsonReadOptions& options,
               const std::string& path) {
  switch (ref.kind) {
    case FieldKind::kBool:
      if (!v.is_boolean()) Fail(path, "expected true or false");
      ref.As<bool>() = v.get<bool>();
      return;
    case FieldKind::kInt:
      ref.As<int32_t>() = static_cast<int32_t>(Integer(v, path, std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
      return;
    case FieldKind::kInt64:
      ref.As<int64_t>() = Integer(v, path, std::numeric_limits<int64_t>::min(),
                                  std::numeric_limits<int64_t>::max());
      return;
    case FieldKind::kFloat:
      ref.As<float>() = static_cast<float>(Number(v, path));
      return;
    case FieldKind::kDouble:
      ref.As<double>() = Number(v, path);
      return;
    case FieldKind::kChar:
      // The size is counted in bytes, so a single character that takes several bytes in UTF-8 is
      // refused.
      if (!v.is_string() || v.get_ref<const std::string&>().size() != 1) {
        Fail(path, "expected a one-character string");
      }
      ref.As<char>() = v.get_ref<const std::string&>()[0];
      return;
    case FieldKind::kString:
      if (!v.is_string()) Fail(path, "expected a string");
      ref.As<std::string>() = v.get<std::string>();
      return;
    case FieldKind::kVec2:
      ref.As<Vec2>() = FloatArray<Vec2, 2>(v, path, 2);
      return;
    case FieldKind::kVec3:
      ref.As<Vec3>() = FloatArray<Vec3, 3>(v, path, 2);
      return;
    case FieldKind::kColor:
      ref.As<Color>() = FloatArray<Color, 4>(v, path, 3);
      return;
    case FieldKind::kList: {
      if (!v.is_array()) Fail(path, "expected a list");
      // The list takes the length of the JSON array before its elements are read, so entries
      // beyond that length are dropped.
      ref.ops->resize(ref.ptr, v.size());
      for (std::size_t i = 0; i < v.size(); ++i) {
        const Json& item = v[i];
        const std::string itemPath = path + "[" + std::to_string(i) + "]";
        // A null item keeps its place in the list and leaves the element as resize left it, for
        // reference kinds too.
        if (item.is_null()) continue;
        ReadValue(ref.ops->element(ref.ptr, i), item, options, itemPath);
      }
      return;
    }
    case FieldKind::kRecord:
      if (!v.is_object()) Fail(path, "expected an object");
      ReadFields(
          v, [&](Fields& f) { ref.ops->describe(ref.ptr, f); }, options, path);
      return;
    case FieldKind::kObject:
    case FieldKind::kComponent:
    case FieldKind::kSprite:
    case FieldKind::kClip:
    case FieldKind::kEvent:
      // A reference can't be resolved from the JSON value alone; without a callback, reading one
      // is an error.
      if (!options.readReference) Fail(path, "references are not read here");
      options.readReference(ref, v, path);
      return;
  }
}

// Walks the keys of the object rather than the described fields, so a field the object doesn't
// mention keeps its current value.
void ReadFields(const Json& object, const std::function<void(Fields&)>& describe,
                const JsonReadOptions& options, const std::string& path) {
  if (!object.is_object()) Fail(path, "expected an object");
  FieldList list;
  describe(list);
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    const FieldList::Entry* entry = nullptr;
    // If two described fields share a name, the first one gets the value.
    for (const auto& e : list.entries) {
      if (e.name == key) {
        entry = &e;
        break;
      }
    }
    if (!entry) {
      if (options.strict) Fail(Join(path, key), "unknown field");
      continue;
    }
    // For these four kinds null is passed on to the reference callback; for other kinds, events
    // included, the field keeps its value.
    if (it.value().is_null() && entry->ref.kind != FieldKind::kObject &&
        entry->ref.kind != FieldKind::kComponent && entry->ref.kind != FieldKind::kSprite &&
        entry->ref.kind != FieldKind::kClip) {
      continue;  // null reads as absent
    }
    ReadValue(entry->ref, it.value(), options, Join(path, key));
  }
}

Json WriteValue(ValueRef ref, const JsonWriteOptions& options) {
  switch (ref.kind) {
    case FieldKind::kBool:
      return ref.As<bool>();
    case FieldKind::kInt:
      return ref.As<int32_t>();
    case FieldKind::kInt64:
      return ref.As<int64_t>();
    case FieldKind::kFloat:
      // A plain widening would bring out the float's rounding error in the text.
      return ShortestDouble(ref.As<float>());
    case FieldKind::kDouble:
      return ref.As<double>();
    case FieldKind::kChar:
      // Written as a one-character string, the form ReadValue expects for this kind.
      return std::string(1, ref.As<char>());
    case FieldKind::kString:
      return ref.As<std::string>();
    case FieldKind::kVec2: {
      const Vec2& v = ref.As<Vec2>();
      return Json::array({v.x, v.y});
    }
    case FieldKind::kVec3: {
      const Vec3& v = ref.As<Vec3>();
      return Json::array({v.x, v.y, v.z});
    }
    case FieldKind::kColor: {
      const Color& c = ref.As<Color>();
      return Json::array({c.r, c.g, c.b, c.a});
    }
    case FieldKind::kList: {
      Json out = Json::array();
      const std::size_t n = ref.ops->size(ref.ptr);
      for (std::size_t i = 0; i < n; ++i)
        out.push_back(WriteValue(ref.ops->element(ref.ptr, i), options));
      return out;
    }
    case FieldKind::kRecord:
      return WriteFields([&](Fields& f) { ref.ops->describe(ref.ptr, f); }, options);
    case FieldKind::kObject:
    case FieldKind::kComponent:
    case FieldKind::kSprite:
    case FieldKind::kClip:
    case FieldKind::kEvent:
      // Unlike reading, writing a reference without a callback is no error: it comes out as null.
      return options.writeReference ? options.writeReference(ref) : Json();
  }
  return Json();
}

Json WriteFields(const std::function<void(Fields&)>& describe, const JsonWriteOptions& options) {
  // An ordered object keeps declaration order in the text.
  FieldList list;
  // Describing only collects names and references to the fields; the values are read in the loop
  // below.
  describe(list);
  Json out = Json::object();
  for (const auto& e : list.entries) out[e.name] = WriteValue(e.ref, options);
  return out;
}

}  // namespace lumora::engine
