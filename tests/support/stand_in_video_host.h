#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/stand_in_server.h"

namespace lumora::engine {
class Settings;
}

namespace lumora::testing {

// The video host on loopback. Its addresses, below BaseUrl():
//   GET videos/NAME   with "Authorization: bearer <kToken>" exactly: the video's metadata,
//                     {"files":[{"link":".../media/NAME.mp4",...},{"link":".../media/other.mp4"}]}
//                     (404 when no media folder holds NAME.mp4); without that header: 401.
//   GET media/FILE    the file from the first media folder that holds it, whole or (with
//                     Range) its part with 206.
// Switches change what the metadata requests get: a refusal (401 whatever the header), an
// empty "files", a body that is not JSON, and a delay before every reply.
class StandInVideoHost {
 public:
  // The one token it takes: 32 lowercase hexadecimal characters, as a real token is.
  static constexpr const char* kToken = "5f0c3a9e7d21b4c8a6e2f9d03b7c1e48";

  enum class Mode { kServe, kRefuse, kEmptyFiles, kNotJson };

  explicit StandInVideoHost(std::vector<std::filesystem::path> mediaDirs, int port = 0);
  // The folders of the baked videos: the demonstrations and the good-manners lessons.
  static std::vector<std::filesystem::path> BakedMedia(const std::filesystem::path& assetsDir);

  // "http://127.0.0.1:<port>/": the videoHostUrl setting that reaches it.
  std::string BaseUrl() const;
  // Points an app's settings at it: its address, its token and a short time-out.
  void Configure(engine::Settings& settings) const;
  // The address it gives as the first link of a video.
  std::string MediaUrl(const std::string& name) const;
  StandInServer& server() { return server_; }
  std::vector<StandInServer::Received> received() const { return server_.received(); }
  // The metadata requests so far (media reads left out).
  std::vector<StandInServer::Received> metadataRequests() const;

  void SetMode(Mode mode);
  void SetDelay(double seconds) { server_.SetDelay(seconds); }

 private:
  // The file NAME of the first folder that holds it; empty when none does.
  std::filesystem::path MediaFile(const std::string& name) const;

  std::vector<std::filesystem::path> mediaDirs_;
  StandInServer server_;
  mutable std::mutex mutex_;
  Mode mode_ = Mode::kServe;
};

}  // namespace lumora::testing
