// The stand-in video host as a program, for watching the demonstration videos locally:
//   lumora_stand_in_video_host [--port N] [--media DIR]...
// Each DIR holds baked videos (by default the demonstrations and the good-manners lessons,
// as the build bakes them). Then start the app with LUMORA_VIDEO_HOST_URL=http://127.0.0.1:N/ and
// LUMORA_VIDEO_TOKEN set to the token it prints. It runs until interrupted.
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/support/stand_in_video_host.h"

int main(int argc, char** argv) {
  int port = 8766;
  std::vector<std::filesystem::path> media;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
      port = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--media") == 0 && i + 1 < argc) {
      media.emplace_back(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--port N] [--media DIR]\n", argv[0]);
      return 2;
    }
  }
  if (port <= 0 || port > 65535) {
    std::fprintf(stderr, "the port must be 1-65535\n");
    return 2;
  }
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  if (media.empty()) media = lumora::testing::StandInVideoHost::BakedMedia(lumora::DefaultAssetsDir());
  lumora::testing::StandInVideoHost host(media, port);
  std::printf("stand-in video host on %s serving", host.BaseUrl().c_str());
  for (const auto& dir : media) std::printf(" %s", dir.c_str());
  std::printf("\n");
  std::printf("start the app with LUMORA_VIDEO_HOST_URL=%s LUMORA_VIDEO_TOKEN=%s\n",
              host.BaseUrl().c_str(), lumora::testing::StandInVideoHost::kToken);
  std::printf("Ctrl-C stops it\n");
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop, &signal);
  return 0;
}
