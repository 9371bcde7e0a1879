// Encoding and decoding a list of 2,000 records to and from JSON text through the record
// codec (the size of a large video-library reply).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/json/json_helper.h"
#include "engine/json/json_record.h"

namespace {

using lumora::engine::Fields;

// The shape of a video-library object.
struct LibraryObject {
  // MakeList fills this struct by position, so a member added, removed or moved here needs the
  // same change in its braced list.
  int32_t id = 0;
  std::string name;
  std::string illustration;
  std::string video;
  std::string category;
  int32_t sortOrder = 0;
  std::string pronunciation;
  bool isFavourite = false;
  bool isDone = false;
  bool hide = false;
  // Each member is handed over by reference under its JSON key, so this one list serves both
  // writing and reading.
  void Describe(Fields& f) {
    f.Field("id", id)
        .Field("name", name)
        .Field("illustration", illustration)
        .Field("video", video)
        .Field("category", category)
        .Field("sortOrder", sortOrder)
        .Field("pronunciation", pronunciation)
        .Field("isFavourite", isFavourite)
        .Field("isDone", isDone)
        .Field("hide", hide);
  }
};

constexpr int kCount = 2000;

lumora::engine::JsonHelper::Wrapper<LibraryObject> MakeList() {
  lumora::engine::JsonHelper::Wrapper<LibraryObject> list;
  for (int i = 0; i < kCount; ++i) {
    // The remainders vary the values from record to record: i = 20 gives sortOrder 3, isFavourite
    // false and isDone true.
    list.data.push_back({i, "elephant " + std::to_string(i),
                         "https://cdn.lumora.example/pictures/" + std::to_string(i) + ".png",
                         "https://cdn.lumora.example/videos/" + std::to_string(i) + ".mp4",
                         "animals", i % 17, "el-e-fant", i % 3 == 0, i % 5 == 0, false});
  }
  return list;
}

void BM_EncodeRecordList(benchmark::State& state) {
  const auto list = MakeList();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string text = lumora::engine::ToJson(list);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  // Counts records, not lists, so 10 iterations are reported as 20,000 items.
  state.SetItemsProcessed(state.iterations() * kCount);
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeRecordList)->Unit(benchmark::kMillisecond);

void BM_DecodeRecordList(benchmark::State& state) {
  // The prefix is eight characters long, so this cut holds only while data is the wrapper's first
  // key and no space stands before the array.
  const std::string array = lumora::engine::ToJson(MakeList()).substr(8);  // after {"data":
  // Drops the wrapper's closing brace as well: {"data":[1,2]} was cut to [1,2]} above and becomes
  // [1,2] here, the bare array that GetArray is given.
  const std::string text = array.substr(0, array.size() - 1);
  for (auto _ : state) {
    auto list = lumora::engine::JsonHelper::GetArray<LibraryObject>(text);
    if (!list || list->size() != kCount) state.SkipWithError("not read back");
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(BM_DecodeRecordList)->Unit(benchmark::kMillisecond);

}  // namespace
