#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lumora::engine {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// The debug log. Lines go to stderr and to any sink a test installs. Callers never pass
// credentials, e-mail addresses, keys or request bodies.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view line) { Write(LogLevel::kDebug, line); }
  static void Info(std::string_view line) { Write(LogLevel::kInfo, line); }
  static void Warning(std::string_view line) { Write(LogLevel::kWarning, line); }
  static void Error(std::string_view line) { Write(LogLevel::kError, line); }
  static void Write(LogLevel level, std::string_view line);

  // Lines below this level are not printed to stderr (sinks still see them).
  static void SetPrintLevel(LogLevel level);
  // Installs a sink; returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace lumora::engine
