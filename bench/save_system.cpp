// Saving and loading the stored file with 2,000 done set IDs (budget: under 1 ms each).
#include "app/store/save_system.h"

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_reader.h"
#include "app/store/player_file_writer.h"
#include "engine/core/log.h"

namespace lumora {
namespace {

// The IDs come out unsorted and without repeats: 7919 and 3014 share no factor, so 2,000 steps
// cannot meet the same remainder twice. For example, i = 0, 1 and 2 give 1, 1892 and 769.
PlayerData Record() {
  PlayerData p;
  for (int i = 0; i < 2000; ++i) p.doneSetIds.push_back(1 + (i * 7919) % 3014);
  p.email = "parent@example.org";
  p.password = "lp1:q83vEjRWeJq8AQIDBAUGBwgJCgsMDQ4PEBESExQVFhcYGRob";
  p.parentAssignedSetIds = {1201, 1202, 305, 2701, 907};
  p.assignedLevelsIndices = {0, 2, 5};
  p.dailyActivitiesDoneDate = "2026-12-26";
  for (int i = 0; i < 30; ++i) {
    p.myFlashcardsSelected.push_back({"card" + std::to_string(i), "pic", "clip"});
  }
  return p;
}

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp overwrites the X's in place, so the pattern has to be a writable string. Its result
    // points into that string and is copied into dir before the pattern goes out of scope.
    std::string pattern = (std::filesystem::temp_directory_path() / "lumora-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

void BM_SavePlayer(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::kWarning);
  // Built once before the loop, so the time covers the save and not the making of the record.
  const PlayerData data = Record();
  TempFolder folder;
  const auto file = SaveSystem::PlayerFile(folder.dir);
  for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::SavePlayer(file, data));
}
BENCHMARK(BM_SavePlayer)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayer(benchmark::State& state) {
  engine::Log::SetPrintLevel(engine::LogLevel::kWarning);
  TempFolder folder;
  const auto file = SaveSystem::PlayerFile(folder.dir);
  // The file has to exist before the first timed pass, so one save runs here untimed.
  SaveSystem::SavePlayer(file, Record());
  for (auto _ : state) benchmark::DoNotOptimize(SaveSystem::LoadPlayer(file));
}
BENCHMARK(BM_LoadPlayer)->Unit(benchmark::kMicrosecond);

// The stream alone, without the file system.
void BM_WriteStream(benchmark::State& state) {
  const PlayerData data = Record();
  for (auto _ : state) benchmark::DoNotOptimize(PlayerFileWriter::Write(data));
}
BENCHMARK(BM_WriteStream)->Unit(benchmark::kMicrosecond);

void BM_ReadStream(benchmark::State& state) {
  // The bytes are written once, outside the timing, and each pass reads the same ones.
  const auto bytes = PlayerFileWriter::Write(Record());
  for (auto _ : state) benchmark::DoNotOptimize(PlayerFileReader::Read(bytes));
}
BENCHMARK(BM_ReadStream)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumora
