#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace lumora::testing {

// Collects every log line written while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = engine::Log::AddSink(
        [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { engine::Log::RemoveSink(id_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  // Whether any line holds the text.
  bool Contains(std::string_view text) const {
    for (const auto& l : lines_) {
      if (l.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  int id_ = 0;
  std::vector<std::string> lines_;
};

}  // namespace lumora::testing
