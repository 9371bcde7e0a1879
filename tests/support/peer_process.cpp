/*
 * Starts a program with pipes on its stdin and stdout and talks to it in lines. The constructor
 * spawns it, WriteLine feeds one pipe, and ReadLine gathers bytes from the other into pending_
 * until a whole line can be cut off. WaitFor is built on ReadLine, so the lines it passes over are
 * consumed but stay in lines(). The reading side does not block, which leaves room for the
 * caller's idle work while the peer is quiet.
 */
#include "tests/support/peer_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace lumora::testing {

// argv must hold at least the program's path, which is used as given, without a PATH search. The
// env entries are NAME=value texts added after the inherited ones.
PeerProcess::PeerProcess(const std::vector<std::string>& argv,
                         const std::vector<std::string>& env) {
  int toChild[2];
  int fromChild[2];
  if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  // The child drops its copies of the parent's ends; by holding the write end of its own stdin it
  // would never see that input close.
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.emplace_back(*e);
  envText.insert(envText.end(), env.begin(), env.end());
  // Pointers are taken once envText is complete, since a growing vector moves its strings.
  std::vector<char*> envp;
  for (auto& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), envp.data());
  // The parent then closes the child's ends. With fromChild[1] still open here, read would not
  // report the end of the output.
  posix_spawn_file_actions_destroy(&actions);
  ::close(toChild[0]);
  ::close(fromChild[1]);
  in_ = toChild[1];
  // Non-blocking, so ReadLine can get back to idle. Ignoring SIGPIPE, for the whole process, turns
  // a write to an ended peer into an error return.
  out_ = fromChild[0];
  ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
  ::signal(SIGPIPE, SIG_IGN);
  if (rc != 0) pid_ = -1;
}

// waitpid after the kill reaps the child, so no zombie is left.
PeerProcess::~PeerProcess() {
  if (in_ >= 0) ::close(in_);
  if (out_ >= 0) ::close(out_);
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
}

void PeerProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  if (::write(in_, text.data(), text.size()) < 0) {
    // The peer has gone; its output tells the test why.
  }
}

std::optional<std::string> PeerProcess::ReadLine(const std::function<void()>& idle,
                                                 std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  bool eof = false;
  while (true) {
    // Looked at before the deadline, so a line already buffered is returned even with a timeout of
    // 0.
    if (const auto nl = pending_.find('\n'); nl != std::string::npos) {
      std::string line = pending_.substr(0, nl);
      pending_.erase(0, nl + 1);
      lines_.push_back(line);
      return line;
    }
    if (eof || std::chrono::steady_clock::now() >= end) return std::nullopt;
    char buffer[4096];
    const ssize_t n = ::read(out_, buffer, sizeof buffer);
    if (n > 0) {
      pending_.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    // Text after the last newline is not returned as a line; it stays in pending_.
    if (n == 0) {
      eof = true;
      continue;
    }
    if (idle) idle();
    pollfd fd{out_, POLLIN, 0};
    ::poll(&fd, 1, 2);
  }
}

std::optional<std::string> PeerProcess::WaitFor(const std::string& prefix,
                                                const std::function<void()>& idle,
                                                std::chrono::milliseconds timeout) {
  // One deadline covers all the lines, each read getting just the time left.
  const auto end = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    auto line = ReadLine(idle, left);
    if (!line) return std::nullopt;
    // rfind from position 0 can match at the start alone, so this tests the prefix.
    if (line->rfind(prefix, 0) == 0) return line;
  }
}

}  // namespace lumora::testing
