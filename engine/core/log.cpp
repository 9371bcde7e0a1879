/*
 * Sends log lines to stderr, filtered by a print level, and to the installed sinks, unfiltered.
 * The level, the sinks and the next id live in one static object behind State(), which the methods
 * share. AddSink hands out the id that RemoveSink needs.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace lumora::engine {
namespace {

struct LogState {
  LogLevel printLevel = LogLevel::kInfo;
  int nextId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& State() {
  // Built on first use, so logging also works during static initialisation.
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::kDebug:
      return "debug";
    case LogLevel::kInfo:
      return "info";
    case LogLevel::kWarning:
      return "warning";
    case LogLevel::kError:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
  LogState& s = State();
  if (level >= s.printLevel) {
    // A string_view needn't end in a null byte, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()),
                 line.data());
  }
  for (auto& [id, sink] : s.sinks) sink(level, line);
}

void Log::SetPrintLevel(LogLevel level) { State().printLevel = level; }

int Log::AddSink(Sink sink) {
  LogState& s = State();
  s.sinks.emplace_back(s.nextId, std::move(sink));
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& sinks = State().sinks;
  std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

}  // namespace lumora::engine
