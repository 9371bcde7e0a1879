/*
 * Checks which addresses the video decoder turns away, and that its error text says at which
 * stage. One test runs a local https server with a self-signed certificate and first opens the
 * video without certificate checks, so that the decoder's refusal can only come from the check
 * itself. The other passes addresses that must be rejected before any connection is made, and
 * times each attempt.
 */
#include "engine/video/video_decoder.h"

#include <gtest/gtest.h>
#include <httplib.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/app.h"
#include "tests/support/test_engine.h"

namespace lumora::engine {
namespace {

bool FfmpegHasHttps() {
  void* opaque = nullptr;
  // FFmpeg keeps its place in opaque between calls and returns null after the last name; the 0
  // asks for input protocols.
  while (const char* name = avio_enum_protocols(&opaque, 0)) {
    if (std::string(name) == "https") return true;
  }
  return false;
}

// The test videos over https on loopback, with a certificate made for this run and signed by
// nobody the system trusts.
class SelfSignedServer {
 public:
  SelfSignedServer() {
    const std::string cert = (dir_.path() / "cert.pem").string();
    const std::string key = (dir_.path() / "key.pem").string();
    // The certificate names the loopback address, so the host matches and only the missing trusted
    // signer can cause a refusal. The key is written without a passphrase, so the server can load
    // it unattended.
    const std::string make =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout '" +
        key + "' -out '" + cert + "' >/dev/null 2>&1";
    // Leaves server_ null, which running() reports as false and the destructor takes as nothing to
    // stop.
    if (std::system(make.c_str()) != 0) return;
    server_ = std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str());
    server_->set_mount_point("/videos", (DefaultAssetsDir() / "fixtures").string());
    // Binding comes before the thread starts, so the port that the system picked is known when
    // Url() is built.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SelfSignedServer() {
    if (!server_) return;
    // Stopping makes the listening call return, so that the join can finish. The thread must be
    // joined before its member is destroyed, or the program would terminate.
    server_->stop();
    thread_.join();
  }
  bool running() const { return server_ && port_ > 0; }
  std::string Url() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/videos/frame_counter.mp4";
  }

 private:
  // Declared first and so destroyed last: the certificate files stay until the server is gone.
  testing::TempDir dir_;
  std::unique_ptr<httplib::SSLServer> server_;
  std::thread thread_;
  int port_ = 0;
};

TEST(VideoDecoder, AnHttpsServerWhoseCertificateIsNotTrustedIsRefused) {
  if (!FfmpegHasHttps()) GTEST_SKIP() << "this FFmpeg has no TLS";
  SelfSignedServer server;
  ASSERT_TRUE(server.running()) << "openssl could not make a certificate";
  // The server itself serves the video to a reader that checks nothing.
  AVFormatContext* unchecked = nullptr;
  AVDictionary* options = nullptr;
  av_dict_set(&options, "tls_verify", "0", 0);
  const int rc = avformat_open_input(&unchecked, server.Url().c_str(), nullptr, &options);
  // Opening leaves the options it did not use in the dictionary, so it has to be freed whether or
  // not the call succeeded.
  av_dict_free(&options);
  ASSERT_EQ(rc, 0) << "the stand-in https server does not serve the video";
  avformat_close_input(&unchecked);

  VideoDecoder decoder;
  std::string error;
  EXPECT_FALSE(decoder.Open(server.Url(), nullptr, 5, &error));
  // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(error.rfind("cannot open video", 0), 0u) << error;
}

TEST(VideoDecoder, AnAddressOtherThanAFileHttpsOrLoopbackHttpIsRefusedWithoutConnecting) {
  // Plain http to a host that is not loopback, another protocol on loopback, and FFmpeg's concat
  // form, which would open several inputs through one address.
  for (const char* url : {"http://video.lumora.example/frame_counter.mp4", "rtmp://127.0.0.1/live",
                          "concat:a.mp4|b.mp4"}) {
    VideoDecoder decoder;
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(decoder.Open(url, nullptr, 5, &error)) << url;
    EXPECT_EQ(error.rfind("refused: ", 0), 0u) << url << ": " << error;
    // An answer within a second, together with the "refused: " prefix, separates a rejection by
    // address from a connection that was tried and failed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << url;
  }
}

}  // namespace
}  // namespace lumora::engine
