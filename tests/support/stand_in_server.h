#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace lumora::testing {

// A stand-in web server on 127.0.0.1 (cpp-httplib, on its own thread) that records every
// request as it arrived and answers through a reply function tests set.
class StandInServer {
 public:
  // One request as received.
  struct Received {
    std::string method;
    std::string target;  // path and query, as sent
    std::string version;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // "POST /path?query HTTP/1.1"
    std::string RequestLine() const { return method + " " + target + " " + version; }
    // The first header of that name (any letter case); "" when absent.
    std::string Header(const std::string& name) const;
    bool HasHeader(const std::string& name) const;
  };
  // Fills the reply: status, body and content type.
  using ReplyFn = std::function<void(const Received&, httplib::Response&)>;

  // Listens on the given loopback port; 0 takes any free one.
  explicit StandInServer(int port = 0);
  ~StandInServer();

  // Answers every later request with this.
  void SetReply(ReplyFn reply);
  // Answers every later request with this status and body.
  void SetReply(int status, std::string body, std::string contentType = "application/json");
  // Makes every later reply wait this long first.
  void SetDelay(double seconds);

  // "http://127.0.0.1:<port>" followed by the path.
  std::string Url(const std::string& path = "") const;
  int port() const { return port_; }
  // The requests so far, in order.
  std::vector<Received> received() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  ReplyFn reply_;
  double delay_ = 0;
  std::vector<Received> received_;
};

}  // namespace lumora::testing
