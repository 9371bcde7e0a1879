#pragma once

#include <string>

namespace lumora::engine {

// What came back for a request. A transfer that failed (refused address, no connection,
// time-out, TLS failure, reply too long) has status 0 and the reason in error.
struct HttpResponse {
  int status = 0;     // the HTTP status code; 0 when no reply came back
  std::string body;   // the reply text, whole
  std::string error;  // why the transfer failed; empty when a reply came back

  // A reply came back, whatever its status.
  bool transferred() const { return status != 0; }
  // A reply with a 2xx status.
  bool ok() const { return status >= 200 && status < 300; }
};

}  // namespace lumora::engine
