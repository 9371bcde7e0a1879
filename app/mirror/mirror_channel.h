#pragma once

#include <string>
#include <vector>

namespace lumora {

// Where mirroring texts go: one message is one whole text.
class MirrorChannel {
 public:
  virtual ~MirrorChannel() = default;
  virtual void Send(const std::string& text) = 0;
};

// Drops every text: the channel while mirroring is off.
class DroppingChannel : public MirrorChannel {
 public:
  void Send(const std::string&) override {}
};

// Keeps every text it is given, in order; the channel of tests.
class MemoryChannel : public MirrorChannel {
 public:
  void Send(const std::string& text) override { sent_.push_back(text); }
  const std::vector<std::string>& sent() const { return sent_; }
  void Clear() { sent_.clear(); }

 private:
  std::vector<std::string> sent_;
};

}  // namespace lumora
