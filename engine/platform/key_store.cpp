/*
 * Keeps one random secret key in a file and encrypts texts with it. Sealing and opening both go
 * through available(), whose first call initialises libsodium and loads or makes the key file, and
 * whose outcome then holds for the life of the object. The bytes in key_ may be used only after
 * available() has returned true, since a failed load can leave them partly filled.
 */
#include "engine/platform/key_store.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/main/engine.h"
#include "engine/platform/platform.h"

namespace lumora::engine {

namespace {

constexpr mode_t kPrivateMode = 0600;

// A read may return fewer bytes than asked, so the loop carries on from what it has. An
// interrupted call is retried; end of file before size bytes counts as failure.
bool ReadAll(int fd, uint8_t* out, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, out + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool WriteAll(int fd, const uint8_t* data, std::size_t size) {
  std::size_t put = 0;
  while (put < size) {
    const ssize_t n = ::write(fd, data + put, size - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    put += static_cast<std::size_t>(n);
  }
  return true;
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

KeyStore::KeyStore(Engine& engine) : KeyStore(engine.options().dataDir / kFileName) {}

KeyStore::KeyStore(std::filesystem::path file) : file_(std::move(file)) {}

// Unlike a plain memset on a dying object, sodium_memzero is not optimised away.
KeyStore::~KeyStore() { sodium_memzero(key_.data(), key_.size()); }

bool KeyStore::available() {
  if (!tried_) {
    // Set before the attempt so that a failure is remembered too: a refused file is not tried
    // again by this object.
    tried_ = true;
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    loaded_ = sodium_init() >= 0 && LoadOrCreate();
  }
  return loaded_;
}

bool KeyStore::LoadOrCreate() {
  const std::string path = file_.string();
  auto refuse = [&](const std::string& why) {
    Log::Warning("key store: " + path + " refused: " + why);
    return false;
  };
  auto readExisting = [&](int raw) {
    Fd fd(raw);
    struct stat st {};
    // The checks look at the open descriptor, not the path, so the file examined is the file read.
    if (::fstat(fd.get(), &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("not a plain file");
    if (st.st_uid != ::geteuid()) return refuse("owned by another user");
    // The mask keeps the group and other bits: 0640 leaves 040 and is refused, 0600 leaves 0.
    if ((st.st_mode & 077) != 0)
      return refuse("others may read or write it (it must be mode 0600)");
    if (st.st_size != static_cast<off_t>(kKeyBytes)) return refuse("wrong size");
    if (!ReadAll(fd.get(), key_.data(), key_.size())) return refuse("cannot be read");
    return true;
  };

  const int existing = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (existing >= 0) return readExisting(existing);
  // Only a missing file leads to making a key. Replacing one that merely failed to open would make
  // everything sealed with it unreadable.
  if (errno != ENOENT) return refuse(std::strerror(errno));

  // First use: the key is written to a private new file, then linked into place, so a key
  // store is never seen half written and two starts cannot both make one.
  if (file_.has_parent_path()) Platform::MakePrivateFolder(file_.parent_path());
  const std::string temp = path + ".new";
  ::unlink(temp.c_str());
  {
    Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kPrivateMode));
    if (fd.get() < 0) return refuse(std::string("cannot be made: ") + std::strerror(errno));
    randombytes_buf(key_.data(), key_.size());
    // The process mask may have taken bits from the mode given to open, so fchmod sets it exactly.
    // The fsync puts the bytes on disk before the final name exists.
    if (::fchmod(fd.get(), kPrivateMode) != 0 || !WriteAll(fd.get(), key_.data(), key_.size()) ||
        ::fsync(fd.get()) != 0) {
      ::unlink(temp.c_str());
      return refuse(std::string("cannot be written: ") + std::strerror(errno));
    }
  }
  // link fails when the target exists, where a rename would replace another process's key.
  const bool linked = ::link(temp.c_str(), path.c_str()) == 0;
  // Saved here because the unlink below may change errno.
  const int linkError = errno;
  ::unlink(temp.c_str());
  if (linked) {
    Log::Info("key store: made " + path);
    return true;
  }
  // Another process made the file first: its key overwrites the one generated here, so both seal
  // with the same key.
  if (linkError == EEXIST) {
    const int made = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (made >= 0) return readExisting(made);
  }
  return refuse(std::string("cannot be made: ") + std::strerror(linkError));
}

std::optional<std::vector<uint8_t>> KeyStore::Seal(std::string_view plain) {
  if (!available()) return std::nullopt;
  // The nonce takes 24 bytes and the authentication tag 16, so a 5-byte text becomes 45 bytes.
  std::vector<uint8_t> out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
  uint8_t* nonce = out.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(out.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const uint8_t*>(plain.data()), plain.size(), nonce,
                        key_.data());
  return out;
}

std::optional<std::string> KeyStore::Open(const std::vector<uint8_t>& data) {
  if (!available()) return std::nullopt;
  constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
  // Without this check the subtraction below would wrap around. Exactly 40 bytes is valid and
  // holds an empty text.
  if (data.size() < kOverhead) return std::nullopt;
  std::string plain(data.size() - kOverhead, '\0');
  if (crypto_secretbox_open_easy(
          reinterpret_cast<uint8_t*>(plain.data()), data.data() + crypto_secretbox_NONCEBYTES,
          data.size() - crypto_secretbox_NONCEBYTES, data.data(), key_.data()) != 0) {
    return std::nullopt;
  }
  return plain;
}

}  // namespace lumora::engine
