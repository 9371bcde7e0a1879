/*
 * Turns player records into a line-by-line text and has a separate Mono program write or read the
 * stored file from it. Describe builds the text, Write passes it on in a file, and Read takes the
 * program's standard output as the same kind of text, so both sides compare as strings. Write and
 * Read go through Run, which waits for the program and keeps its error output in errors_ until the
 * next run replaces it. The byte helpers at the end serve tests that compare or plant whole files.
 */
#include "tests/app/store/player_peer.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/store/my_flashcards_options.h"
#include "engine/core/fields.h"
#include "tests/support/test_engine.h"

// POSIX leaves this declaration to the program; the peer is started with the test's own
// environment.
extern char** environ;

namespace lumora::testing {
namespace {

// A file that cannot be opened reads as empty, so a peer that never started leaves empty output
// and errors.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Hex keeps spaces and line breaks out of the line format, and the leading x lets an empty text
// remain a token: "a b" becomes x612062 and "" becomes x.
std::string PlayerPeer::Token(const std::string& s) {
  std::string out = "x";
  char hex[3];
  // Unsigned matters: a negative char such as 0xff would widen to ffffffff and be cut to the
  // buffer's two digits.
  for (unsigned char c : s) {
    std::snprintf(hex, sizeof hex, "%02x", c);
    out += hex;
  }
  return out;
}

std::string PlayerPeer::Describe(const PlayerData& data) {
  // The fields refer into the object they describe, and data is const, so a copy is described; it
  // must live until the loop is done.
  PlayerData copy = data;
  engine::FieldList fields;
  copy.Describe(fields);
  std::ostringstream out;
  for (const auto& [name, ref] : fields.entries) {
    out << name;
    switch (ref.kind) {
      case engine::FieldKind::kBool:
        out << ' ' << (ref.As<bool>() ? 1 : 0);
        break;
      case engine::FieldKind::kInt:
        out << ' ' << ref.As<int32_t>();
        break;
      case engine::FieldKind::kString:
        out << ' ' << Token(ref.As<std::string>());
        break;
      // Every other kind is taken for a list, told apart by name: doneSetIds with 27 and 1201
      // gives "doneSetIds 2 27 1201". A new list of anything but int32_t needs a branch of its
      // own.
      default:
        if (name == "myFlashcardsSelected") {
          const auto& cards = ref.As<std::vector<MyFlashcardsOptions>>();
          out << ' ' << cards.size();
          for (const auto& c : cards) {
            out << ' ' << Token(c.name) << ' ' << Token(c.picture) << ' ' << Token(c.audio);
          }
        } else {
          const auto& ints = ref.As<std::vector<int32_t>>();
          out << ' ' << ints.size();
          for (int32_t v : ints) out << ' ' << v;
        }
        break;
    }
    out << '\n';
  }
  return out.str();
}

int PlayerPeer::Run(const std::vector<std::string>& args, std::string& out) const {
  const std::filesystem::path dir = MakeTempDir();
  const std::string outFile = (dir / "out").string();
  const std::string errFile = (dir / "err").string();
  std::vector<std::string> all = {
      LUMORA_MONO, cards_ == Cards::kValue ? LUMORA_PLAYER_PEER : LUMORA_PLAYER_PEER_CLASS};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers reach into the strings of all, so it must not change from here until the spawn.
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  // Output goes to files rather than pipes, so the peer cannot block on a full pipe while waitpid
  // waits for it.
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t pid;
  int status = -1;
  // Zero means started. The program's path is used as given, without a search through PATH.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    if (waitpid(pid, &status, 0) != pid) status = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  out = ReadText(outFile);
  errors_ = ReadText(errFile);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  // A status still at -1 does not count as a normal exit, so a failed start gives -1, as does a
  // peer ended by a signal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool PlayerPeer::Write(const std::string& description, const std::filesystem::path& file,
                       bool distinct) const {
  const std::filesystem::path input = file.string() + ".txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // peer starts. The .txt stays beside the file until the caller removes the directory.
  std::ofstream(input) << description;
  std::vector<std::string> args = {"write"};
  if (distinct) args.push_back("--distinct");
  args.push_back(input.string());
  args.push_back(file.string());
  std::string out;
  return Run(args, out) == 0;
}

std::string PlayerPeer::Read(const std::filesystem::path& file) const {
  std::string out;
  // Failure and an empty output look alike to the caller; errors_ holds the reason.
  return Run({"read", file.string()}, out) == 0 ? out : std::string();
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  const std::string s = ReadText(file);
  return {s.begin(), s.end()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

::testing::AssertionResult SameBytes(const std::vector<std::uint8_t>& a,
                                     const std::vector<std::uint8_t>& b) {
  const std::size_t n = std::min(a.size(), b.size());
  std::size_t at = 0;
  while (at < n && a[at] == b[at]) ++at;
  // Both must end together: sizes 3 and 5 with the same first three bytes are a failure, reported
  // at byte 3.
  if (at == n && a.size() == b.size()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "sizes " << a.size() << " and " << b.size() << ", first difference at byte " << at;
}

}  // namespace lumora::testing
