#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace lumora::engine {

// A list of listeners called in the order they were connected. A listener may connect or
// disconnect listeners while the signal is being emitted; the change applies from the next
// emit (a listener disconnected during an emit is not called later in that emit).
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Adds a listener; returns an id for Disconnect.
  int Connect(Listener listener) {
    listeners_.push_back({nextId_, std::make_shared<Listener>(std::move(listener))});
    return nextId_++;
  }
  // Removes a listener; unknown ids are ignored.
  void Disconnect(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  // Calls every listener with the arguments.
  void Emit(Args... args) const {
    const std::vector<Entry> now = listeners_;
    for (const Entry& e : now) {
      if (IsConnected(e.id)) (*e.fn)(args...);
    }
  }
  // The number of listeners.
  std::size_t size() const { return listeners_.size(); }

 private:
  struct Entry {
    int id;
    std::shared_ptr<Listener> fn;
  };
  bool IsConnected(int id) const {
    for (const Entry& e : listeners_) {
      if (e.id == id) return true;
    }
    return false;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace lumora::engine
