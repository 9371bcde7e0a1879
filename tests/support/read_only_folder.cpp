/*
 * Takes away the right to create files in a folder and gives it back. The mode alone does not stop
 * a process with CAP_DAC_OVERRIDE, so that is switched off as well, and dropped_ remembers whether
 * there was anything to restore. Capabilities belong to a thread, so the object must end on the
 * thread that made it.
 */
#include "tests/support/read_only_folder.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <utility>

namespace lumora::testing {

namespace {

// Switches the calling thread's power to write past file modes on or off; whether it had it.
bool SetWritePastModes(bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  const auto bit = static_cast<__u32>(1u << CAP_DAC_OVERRIDE);
  const bool had = (data[0].effective & bit) != 0;
  if (on) {
    data[0].effective |= bit & data[0].permitted;
  } else {
    // Leaves the permitted set alone, which is what allows the destructor to raise the bit again.
    data[0].effective &= ~bit;
  }
  ::syscall(SYS_capset, &header, data);
  return had;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path dir) : dir_(std::move(dir)) {
  ::chmod(dir_.c_str(), 0555);
  dropped_ = SetWritePastModes(false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
  if (dropped_) SetWritePastModes(true);
  ::chmod(dir_.c_str(), 0700);
}

bool ReadOnlyFolder::writable() const {
  const std::filesystem::path probe = dir_ / "write-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace lumora::testing
