/*
 * Runs an HTTP server on a thread of its own, where one handler serves five methods on any path.
 * The handler records the request, waits if a delay is set and calls the current reply function.
 * Tests change the reply and delay or read the record from their own thread, so these three share
 * a mutex.
 */
#include "tests/support/stand_in_server.h"

#include <httplib.h>
#include <strings.h>

#include <chrono>
#include <stdexcept>

namespace lumora::testing {

std::string StandInServer::Received::Header(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  }
  return {};
}

bool StandInServer::Received::HasHeader(const std::string& name) const {
  for (const auto& [k, v] : headers) {
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return true;
  }
  return false;
}

StandInServer::StandInServer(int port) : server_(std::make_unique<httplib::Server>()) {
  // Set before the server listens, so even the first request finds a function to call.
  SetReply(200, "{}");
  auto handle = [this](const httplib::Request& req, httplib::Response& res) {
    Received r{req.method, req.target, req.version, {}, req.body};
    for (const auto& [k, v] : req.headers) {
      // The library adds these four itself; they were not sent by the client.
      if (k != "REMOTE_ADDR" && k != "REMOTE_PORT" && k != "LOCAL_ADDR" && k != "LOCAL_PORT") {
        r.headers.emplace_back(k, v);
      }
    }
    // Reply and delay are copied under the lock and used after it is released. A slow reply
    // therefore blocks nobody, and a reply function may itself call received() or SetReply.
    ReplyFn reply;
    double delay = 0;
    {
      std::lock_guard lock(mutex_);
      received_.push_back(r);
      reply = reply_;
      delay = delay_;
    }
    if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
    reply(r, res);
  };
  // One request a connection, so stopping never waits for an idle keep-alive connection.
  server_->set_keep_alive_max_count(1);
  const std::string any = ".*";
  server_->Get(any, handle);
  server_->Post(any, handle);
  server_->Put(any, handle);
  server_->Patch(any, handle);
  server_->Delete(any, handle);
  if (port > 0) {
    port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
  } else {
    port_ = server_->bind_to_any_port("127.0.0.1");
  }
  // Thrown before the thread starts, so no running thread is left to join.
  if (port_ <= 0) throw std::runtime_error("the stand-in server cannot bind");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

StandInServer::~StandInServer() {
  // The thread sits in the listen call until stop ends it, so joining first would hang.
  server_->stop();
  thread_.join();
}

void StandInServer::SetReply(ReplyFn reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

void StandInServer::SetReply(int status, std::string body, std::string contentType) {
  SetReply([status, body = std::move(body), contentType = std::move(contentType)](
               const Received&, httplib::Response& res) {
    res.status = status;
    res.set_content(body, contentType.c_str());
  });
}

void StandInServer::SetDelay(double seconds) {
  std::lock_guard lock(mutex_);
  delay_ = seconds;
}

std::string StandInServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<StandInServer::Received> StandInServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

}  // namespace lumora::testing
