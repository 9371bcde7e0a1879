// The stand-in backend as a program, for trying the app locally without the real backend:
//   lumora_stand_in_backend [--port N] [--account EMAIL PASSWORD]...
// then start the app with LUMORA_BACKEND_URL=http://127.0.0.1:N/ (loopback http is allowed).
// Without --account it holds one demo account. It runs until interrupted; its store lives in
// memory only.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/stand_in_backend.h"

int main(int argc, char** argv) {
  int port = 8765;
  std::vector<std::pair<std::string, std::string>> accounts;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--account") == 0 && i + 2 < argc) {
      accounts.emplace_back(argv[i + 1], argv[i + 2]);
      i += 2;
    } else {
      std::fprintf(stderr, "usage: %s [--port N] [--account EMAIL PASSWORD]...\n", argv[0]);
      return 2;
    }
  }
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "the port must be 1-65535\n");
    return 2;
  }
  if (accounts.empty()) accounts.emplace_back("demo@lumora.example", "demo1234");

  // The server's threads inherit the blocked signals, so only sigwait below takes them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  lumora::testing::StandInBackend backend(port);
  for (const auto& [email, password] : accounts) {
    backend.AddAccount(email, password);
    std::printf("account: %s / %s\n", email.c_str(), password.c_str());
  }
  std::printf("stand-in backend on %s (set LUMORA_BACKEND_URL to it); Ctrl-C stops it\n",
              backend.BaseUrl().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
