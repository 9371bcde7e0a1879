#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lumora::testing {

// A program run beside a test, spoken to through its stdin and heard line by line on its
// stdout; killed when it goes out of scope.
class PeerProcess {
 public:
  PeerProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {});
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;

  bool running() const { return pid_ > 0; }
  void WriteLine(const std::string& line);
  // The next line of output, calling `idle` between reads, or nullopt after `timeout` or at
  // the end of the output.
  std::optional<std::string> ReadLine(const std::function<void()>& idle,
                                      std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Reads lines until one starts with `prefix`; returns it, or nullopt.
  std::optional<std::string> WaitFor(const std::string& prefix, const std::function<void()>& idle,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Every line read so far.
  const std::vector<std::string>& lines() const { return lines_; }

 private:
  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string pending_;
  std::vector<std::string> lines_;
};

// Bytes as lower-case hex, the form the peers take and give texts in on their command lines.
inline std::string Hex(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

}  // namespace lumora::testing
