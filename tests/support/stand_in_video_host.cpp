#include "tests/support/stand_in_video_host.h"

#include <httplib.h>

#include <fstream>
#include <sstream>

#include "engine/settings/settings.h"

namespace lumora::testing {

namespace {

// A plain name: letters, digits, "_", "-" and at most one "." (no way out of the folder).
bool PlainName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  for (const char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-' || c == '.';
    if (!ok) return false;
  }
  return name.find("..") == std::string::npos;
}

// Without a "?" the search gives npos, and the whole target is kept.
std::string PathOf(const std::string& target) { return target.substr(0, target.find('?')); }

}  // namespace

std::vector<std::filesystem::path> StandInVideoHost::BakedMedia(
    const std::filesystem::path& assetsDir) {
  return {assetsDir / "video/demo", assetsDir / "video/manners"};
}

std::filesystem::path StandInVideoHost::MediaFile(const std::string& name) const {
  if (!PlainName(name)) return {};
  for (const auto& dir : mediaDirs_) {
    // The first folder holding the name wins, so the order of the folders matters when two share a
    // file name. An empty path means not found.
    if (std::filesystem::is_regular_file(dir / name)) return dir / name;
  }
  return {};
}

StandInVideoHost::StandInVideoHost(std::vector<std::filesystem::path> mediaDirs, int port)
    : mediaDirs_(std::move(mediaDirs)), server_(port) {
  server_.SetReply([this](const StandInServer::Received& r, httplib::Response& res) {
    const std::string path = PathOf(r.target);
    auto answer = [&](int status, const std::string& body, const char* type) {
      res.status = status;
      res.set_content(body, type);
    };
    if (r.method != "GET") return answer(405, R"({"error":"only GET"})", "application/json");
    const std::string media = "/media/", videos = "/videos/";
    if (path.rfind(media, 0) == 0) {
      const std::filesystem::path file = MediaFile(path.substr(media.size()));
      std::ifstream in(file, std::ios::binary);
      if (file.empty() || !in) return answer(404, "not found", "text/plain");
      std::stringstream bytes;
      bytes << in.rdbuf();
      // The status is left to the server: 200 for the whole file, 206 for a Range.
      res.set_content(bytes.str(), "video/mp4");
      return;
    }
    if (path.rfind(videos, 0) != 0) return answer(404, R"({"error":"no such path"})", "application/json");
    Mode mode;
    {
      // SetMode may run on the test's thread during a request, so the mode is copied once and
      // stays the same for this reply.
      std::lock_guard lock(mutex_);
      mode = mode_;
    }
    // Checked before the other modes, so the HTML page and the empty file list reach only requests
    // with the token. The comparison is exact, including the lower-case "bearer ".
    if (mode == Mode::kRefuse || r.Header("Authorization") != std::string("bearer ") + kToken) {
      return answer(401, R"({"error":"unauthorized","message":"a valid token is needed"})",
                    "application/json");
    }
    if (mode == Mode::kNotJson) return answer(200, "<html><body>busy</body></html>", "text/html");
    if (mode == Mode::kEmptyFiles) return answer(200, R"({"name":"video","files":[]})", "application/json");
    const std::string name = path.substr(videos.size());
    // The name comes without its extension: /videos/intro looks for intro.mp4 in the folders.
    if (!PlainName(name) || MediaFile(name + ".mp4").empty()) {
      return answer(404, R"({"error":"not found"})", "application/json");
    }
    // The name goes into the JSON unescaped, which holds because PlainName lets no quote or
    // backslash through. For "intro" the hd link ends in /media/intro.mp4, while the sd link names
    // other.mp4 for any video.
    answer(200,
           R"({"name":")" + name + R"(","duration":16,"files":[{"quality":"hd","link":")" +
               MediaUrl(name) + R"("},{"quality":"sd","link":")" + MediaUrl("other") + R"("}]})",
           "application/json");
  });
}

std::string StandInVideoHost::BaseUrl() const { return server_.Url("/"); }

void StandInVideoHost::Configure(engine::Settings& settings) const {
  settings.videoToken = kToken;
  settings.videoHostUrl = BaseUrl();
  settings.httpTimeoutSeconds = 5;
}

std::string StandInVideoHost::MediaUrl(const std::string& name) const {
  return server_.Url("/media/" + name + ".mp4");
}

std::vector<StandInServer::Received> StandInVideoHost::metadataRequests() const {
  std::vector<StandInServer::Received> out;
  for (auto& r : server_.received()) {
    // Whatever is not under /media/ counts, including refused requests and unknown paths.
    if (r.target.rfind("/media/", 0) != 0) out.push_back(r);
  }
  return out;
}

void StandInVideoHost::SetMode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

}  // namespace lumora::testing
