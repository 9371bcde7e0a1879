#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace lumora::engine {

// The argument a scene binding passes to an operation: none, or one plain value.
using Arg = std::variant<std::monostate, bool, int, float, std::string>;

// The table of operations that scene bindings (buttons, click handlers) may call on a
// component. Built by the component's Bind; looked up by name only from scene data.
class Methods {
 public:
  enum class ArgKind { kNone, kBool, kInt, kFloat, kString };
  struct Entry {
    std::string name;
    ArgKind argKind;
    std::function<void(const Arg&)> call;
  };

  void Add(std::string name, std::function<void()> f) {
    entries_.push_back({std::move(name), ArgKind::kNone, [f = std::move(f)](const Arg&) { f(); }});
  }
  void AddInt(std::string name, std::function<void(int)> f) {
    entries_.push_back({std::move(name), ArgKind::kInt,
                        [f = std::move(f)](const Arg& a) { f(std::get<int>(a)); }});
  }
  void AddFloat(std::string name, std::function<void(float)> f) {
    entries_.push_back({std::move(name), ArgKind::kFloat,
                        [f = std::move(f)](const Arg& a) { f(std::get<float>(a)); }});
  }
  void AddBool(std::string name, std::function<void(bool)> f) {
    entries_.push_back({std::move(name), ArgKind::kBool,
                        [f = std::move(f)](const Arg& a) { f(std::get<bool>(a)); }});
  }
  void AddString(std::string name, std::function<void(const std::string&)> f) {
    entries_.push_back({std::move(name), ArgKind::kString,
                        [f = std::move(f)](const Arg& a) { f(std::get<std::string>(a)); }});
  }

  const Entry* Find(std::string_view name) const {
    for (const auto& e : entries_) {
      if (e.name == name) return &e;
    }
    return nullptr;
  }
  const std::vector<Entry>& entries() const { return entries_; }

  // Whether an argument fits an operation's parameter.
  static bool Accepts(ArgKind kind, const Arg& arg) {
    switch (kind) {
      case ArgKind::kNone:
        return std::holds_alternative<std::monostate>(arg);
      case ArgKind::kBool:
        return std::holds_alternative<bool>(arg);
      case ArgKind::kInt:
        return std::holds_alternative<int>(arg);
      case ArgKind::kFloat:
        return std::holds_alternative<float>(arg);
      case ArgKind::kString:
        return std::holds_alternative<std::string>(arg);
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace lumora::engine
