// Damaged and hostile streams against the stored file's reader: it must give none or a valid
// record, never crash, and keep its memory within fixed bounds whatever the lengths say.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

#include "app/store/my_flashcards_options.h"
#include "app/store/player_file_layout.h"
#include "app/store/player_file_reader.h"
#include "app/store/player_file_writer.h"
#include "tests/app/store/player_peer.h"
#include "tests/app/store/player_records.h"
#include "tests/support/test_engine.h"

#if defined(__SANITIZE_ADDRESS__)
// Without these hooks the watch still compiles, but its counters stay at zero and the bounds
// checked in TearDown hold trivially.
#define LUMORA_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMORA_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef LUMORA_ALLOCATION_HOOKS
// The sanitizer runtime's allocation hooks (not every compiler ships their header).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
// The free hook is handed only a pointer, so the size to take off the live count is asked for
// here.
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace lumora {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The largest single allocation and the most memory held at once while reading.
class AllocationWatch {
 public:
  static constexpr std::size_t kLargestAllowed = 2 * 1024 * 1024;
  static constexpr int64_t kPeakAllowed = 16 * 1024 * 1024;

  AllocationWatch() {
#ifdef LUMORA_ALLOCATION_HOOKS
    // A static local, so the hooks go in once per process, however many tests build a watch. They
    // stay installed afterwards, and on_ decides whether they count.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
    (void)installed;
#endif
    largest_ = 0;
    live_ = 0;
    peak_ = 0;
    // Set last, after the counters are cleared. The counters are static and shared, so only one
    // watch may live at a time.
    on_ = true;
  }
  ~AllocationWatch() { on_ = false; }
  std::size_t largest() const { return largest_; }
  int64_t peak() const { return peak_; }

 private:
#ifdef LUMORA_ALLOCATION_HOOKS
  static void OnMalloc(const volatile void*, std::size_t size) {
    if (!on_) return;
    if (size > largest_) largest_ = size;
    // The atomic add yields the new total, so the peak is compared with the sum this allocation
    // made, not with a later reading of live_.
    const int64_t live = live_ += static_cast<int64_t>(size);
    if (live > peak_) peak_ = live;
  }
  static void OnFree(const volatile void* p) {
    // A block taken before the watch began may be freed during it, which can bring live_ below
    // zero; the signed type takes that without wrapping.
    if (on_ && p) live_ -= static_cast<int64_t>(__sanitizer_get_allocated_size(p));
  }
#endif
  static inline std::atomic<bool> on_{false};
  static inline std::atomic<std::size_t> largest_{0};
  static inline std::atomic<int64_t> live_{0};
  static inline std::atomic<int64_t> peak_{0};
};

// Reads a stream; an accepted one must be a record that writes and reads back the same.
void ReadChecked(const Bytes& bytes) {
  // Being refused is a pass here. For an accepted stream the record is compared, not the bytes,
  // because the input may be laid out differently from what the writer gives, as the seed with
  // class cards is.
  const std::optional<PlayerData> read = PlayerFileReader::Read(bytes);
  if (read) {
    ASSERT_EQ(PlayerFileReader::Read(PlayerFileWriter::Write(*read)), read);
  }
}

// The seeds are made once for the suite, before any watch exists, so the peer's run is not
// counted. The watch is a member and covers a test from construction to TearDown, which includes
// the test's own buffers as well as the reader's.
class PlayerFileFuzz : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    seeds_ = {PlayerFileWriter::Write(PlayerData{}),
              PlayerFileWriter::Write(testing::PlayerRecordWith(9, 5))};
    // Flashcards as separate objects, as a reference-type build of the formatter writes them.
    const std::filesystem::path dir = testing::MakeTempDir();
    testing::PlayerPeer peer(testing::PlayerPeer::Cards::kClass);
    PlayerData cards = testing::PlayerRecordWith(5, 3);
    cards.email = "a@b.c";
    // A peer that fails adds no seed; SetUp then finds two instead of three and fails each test
    // with a message.
    if (peer.Write(testing::PlayerPeer::Describe(cards), dir / "class.prog")) {
      seeds_.push_back(testing::ReadBytes(dir / "class.prog"));
    }
    std::filesystem::remove_all(dir);
  }
  void SetUp() override { ASSERT_EQ(seeds_.size(), 3u) << "the peer did not write its seed"; }
  void TearDown() override {
    EXPECT_LE(watch_.largest(), AllocationWatch::kLargestAllowed);
    EXPECT_LE(watch_.peak(), AllocationWatch::kPeakAllowed);
  }

  static inline std::vector<Bytes> seeds_;
  // The fixed seed gives the same streams in each run, so a failing round can be repeated. Every
  // test has its own fixture and starts the sequence anew.
  std::mt19937 rng_{20261226};
  AllocationWatch watch_;
};

TEST_F(PlayerFileFuzz, EveryTruncatedStreamGivesNone) {
  std::vector<Bytes> all = seeds_;
  all.push_back(PlayerFileWriter::Write(testing::FullPlayerRecord()));
  for (const Bytes& seed : all) {
    // The whole stream must read first; otherwise its refused prefixes would prove nothing.
    ASSERT_TRUE(PlayerFileReader::Read(seed));
    // Runs from the empty prefix up to the stream that lacks only its last byte.
    for (std::size_t n = 0; n < seed.size(); ++n) {
      ASSERT_FALSE(PlayerFileReader::Read(std::span(seed.data(), n))) << "prefix of " << n;
    }
  }
}

// No refusal is demanded, since a flip inside a text or a number can leave a valid record.
// ReadChecked accepts either outcome.
TEST_F(PlayerFileFuzz, EverySingleBitFlip) {
  for (const Bytes& seed : seeds_) {
    Bytes bytes = seed;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      for (int bit = 0; bit < 8; ++bit) {
        bytes[i] ^= static_cast<std::uint8_t>(1 << bit);
        ReadChecked(bytes);
        // Put back from the seed, so that exactly one bit differs in each stream.
        bytes[i] = seed[i];
      }
    }
  }
}

TEST_F(PlayerFileFuzz, RandomOverwritesAndSplices) {
  constexpr std::uint8_t kEdges[] = {0x00, 0x01, 0x7f, 0x80, 0xfe, 0xff};
  for (int round = 0; round < 20000; ++round) {
    const Bytes& seed = seeds_[rng_() % seeds_.size()];
    Bytes bytes = seed;
    if (round % 4 == 0) {
      // A run of one stream copied into another.
      const Bytes& other = seeds_[rng_() % seeds_.size()];
      const std::size_t from = rng_() % other.size(), at = rng_() % bytes.size();
      // One to 64 bytes, cut at the end of the other stream: with 100 bytes and from at 90, at
      // most 10 are copied. As from is below the size, at least one is left.
      const std::size_t n = std::min<std::size_t>(1 + rng_() % 64, other.size() - from);
      // Inserted, not written over, so what follows moves and the lengths before it no longer fit.
      // Since bytes is a copy, the source range is never part of the vector that grows.
      bytes.insert(bytes.begin() + at, other.begin() + from, other.begin() + from + n);
    }
    const int changes = 1 + rng_() % 6;
    for (int c = 0; c < changes; ++c) {
      // About half of the changes take a value from kEdges, the rest any byte.
      bytes[rng_() % bytes.size()] =
          rng_() % 2 ? kEdges[rng_() % std::size(kEdges)] : static_cast<std::uint8_t>(rng_());
    }
    ReadChecked(bytes);
  }
}

TEST_F(PlayerFileFuzz, RandomBytes) {
  // 17 bytes are what Stream::Start writes before the library: one Byte and four Ints, 1 + 4 * 4.
  // Odd rounds begin with them, so the random part is met behind a valid header.
  const Bytes header(seeds_[0].begin(), seeds_[0].begin() + 17);
  for (int round = 0; round < 4000; ++round) {
    Bytes bytes = round % 2 ? header : Bytes{};
    const std::size_t n = rng_() % 2048;
    for (std::size_t i = 0; i < n; ++i) bytes.push_back(static_cast<std::uint8_t>(rng_()));
    ReadChecked(bytes);
  }
}

// Streams whose lengths and counts claim far more than they hold.
class Stream {
 public:
  Stream& Byte(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  // Lowest byte first, as the format stores its integers: 60000 is 0xEA60 and goes out as 60 EA 00
  // 00.
  Stream& Int(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }
  // The format keeps seven bits of a length in each byte and uses the top bit for "more follows",
  // so a single byte serves up to 127.
  Stream& Text(std::string_view s) {  // shorter than 128 bytes
    Byte(static_cast<std::uint8_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
    return *this;
  }
  // The stream header and the app's library, as every stored file starts.
  static Stream Start() {
    Stream s;
    s.Byte(0).Int(1).Int(0xffffffff).Int(1).Int(0);
    s.Byte(12).Int(2).Text(player_file::kLibraryName);
    return s;
  }
  // A flashcard array record's head.
  Stream& CardArray(uint32_t id, uint32_t length) {
    // The closing Int(2) names the library that Start gave the id 2; the two must stay equal.
    return Byte(7).Int(id).Byte(0).Int(1).Int(length).Byte(4).Text(player_file::kCardName).Int(2);
  }
  Bytes bytes;
};

TEST_F(PlayerFileFuzz, LengthsThatClaimTooMuchGiveNone) {
  std::vector<Bytes> hostile;
  // Claims 2,147,483,647 elements and then ends; the next stream claims 60000 and holds a single
  // Int.
  hostile.push_back(Stream::Start().Byte(15).Int(9).Int(0x7fffffff).Byte(8).bytes);
  hostile.push_back(Stream::Start().Byte(15).Int(9).Int(60000).Byte(8).Int(5).bytes);
  // The text's length takes five bytes here: four times seven set bits, then 7 shifted by 28,
  // which makes 0x7fffffff, with no text behind it.
  hostile.push_back(
      Stream::Start().Byte(12).Int(3).Byte(0xff).Byte(0xff).Byte(0xff).Byte(0xff).Byte(7).bytes);
  hostile.push_back(Stream::Start().CardArray(10, 4).Byte(14).Int(0x7fffffff).bytes);
  {
    Stream s = Stream::Start();
    // Ten arrays of 65,536 add up to 655,360 cards claimed by a few hundred bytes, so a limit on
    // each array alone would not hold the total down.
    for (uint32_t a = 0; a < 10; ++a) s.CardArray(10 + a, 65536).Byte(14).Int(65536);
    hostile.push_back(s.Byte(11).bytes);
  }
  {
    Stream s = Stream::Start();
    for (uint32_t a = 0; a < 100; ++a) s.Byte(12).Int(100 + a).Text(player_file::kLibraryName);
    hostile.push_back(s.Byte(11).bytes);
  }
  {
    // One list class record, then more lists than a stream may hold.
    Stream s = Stream::Start();
    s.Byte(4).Int(3).Text(player_file::kIntListName).Int(3);
    s.Text("_items").Text("_size").Text("_version").Byte(7).Byte(0).Byte(0);
    s.Byte(8).Byte(8).Byte(8).Byte(10).Int(0).Int(0);
    // Each list takes 18 bytes, about 1.26 MB in all. This buffer is counted by the watch too, so
    // a much longer stream would itself pass the 2 MiB limit.
    for (uint32_t i = 0; i < 70000; ++i) s.Byte(1).Int(10 + i).Int(3).Byte(10).Int(0).Int(0);
    hostile.push_back(s.Byte(11).bytes);
  }
  for (std::size_t i = 0; i < hostile.size(); ++i) {
    std::string error;
    EXPECT_FALSE(PlayerFileReader::Read(hostile[i], &error)) << "case " << i;
    EXPECT_FALSE(error.empty()) << "case " << i;
  }
}

TEST_F(PlayerFileFuzz, TextsSharedByReferenceAreCopiedOnlyWithinABound) {
  // A few hundred kilobytes on disk that name one 60 KB text 49,153 times: about 3 GB.
  const Bytes expanding = testing::PlayerFileSharingOneText(16384, 60000);
  ASSERT_LT(expanding.size(), 512u * 1024);
  std::string error;
  EXPECT_FALSE(PlayerFileReader::Read(expanding, &error));
  // The wording is checked so that a refusal for some other reason does not pass as this one.
  EXPECT_NE(error.find("every reference counted"), std::string::npos) << error;

  // Sharing within the bound is read in full.
  const std::optional<PlayerData> shared =
      PlayerFileReader::Read(testing::PlayerFileSharingOneText(8, 60000));
  ASSERT_TRUE(shared);
  ASSERT_EQ(shared->myFlashcardsSelected.size(), 8u);
  EXPECT_EQ(shared->myFlashcardsSelected[7].audio, std::string(60000, 'a'));
  EXPECT_EQ(shared->email, shared->myFlashcardsSelected[0].name);
}

}  // namespace
}  // namespace lumora
