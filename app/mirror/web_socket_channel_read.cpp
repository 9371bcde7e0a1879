// What arrives on an open connection: frames read and kept, then handed out once a poll.

#include <algorithm>
#include <boost/beast/core/buffers_to_string.hpp>
#include <nlohmann/json.hpp>

#include "app/mirror/web_socket_channel_impl.h"
#include "engine/core/log.h"

namespace lumora {

using namespace channel_net;
using engine::Log;

// One read is outstanding at a time, started again after each message. The handler only queues
// what came; the receivers are called from Deliver.
void WebSocketChannel::Impl::Read(const std::shared_ptr<Peer>& p) {
  p->ws.async_read(p->in, [this, p](ErrorCode ec, std::size_t) {
    if (ec) {
      Dropped(p, ec);
      return;
    }
    std::string data = beast::buffers_to_string(p->in.data());
    // async_read appends to the buffer, so without this the next message would start with the
    // bytes of this one.
    p->in.consume(p->in.size());
    if (p->ws.got_text()) {
      backlog += data.size();
      inbox.push_back({Received::Kind::kText, std::move(data)});
    } else {
      TakeBinary(data);
    }
    // Values from binary frames count as well as texts. Dropping the connection leaves the inbox
    // as it is, so what has already arrived can still be delivered.
    if (backlog > kMaxBacklog) {
      Log::Warning("mirroring: more than 1 MiB of texts is waiting; the connection is dropped");
      Drop(p);
      return;
    }
    Read(p);
  });
}

void WebSocketChannel::Impl::TakeBinary(const std::string& data) {
  // With false as its last argument, parse returns a discarded value for bad JSON instead of
  // throwing. That value is no object, so it ends at the warning below.
  const auto doc = nlohmann::json::parse(data, nullptr, false);
  if (doc.is_object() && doc.contains("type") && doc["type"].is_string() && doc.contains("value") &&
      doc["value"].is_string()) {
    const auto& type = doc["type"].get_ref<const std::string&>();
    std::string value = doc["value"].get<std::string>();
    // For example, {"type":"value","value":"7"} adds one byte to backlog and is queued as kValue,
    // while another type falls through to the warning.
    if (type == "whiteboardSessionId" || type == "value") {
      backlog += value.size();
      inbox.push_back(
          {type == "value" ? Received::Kind::kValue : Received::Kind::kWhiteboardSessionId,
           std::move(value)});
      return;
    }
  }
  if (!badBinaryLogged) {
    Log::Warning("mirroring: a binary frame that is no known host call was ignored");
    badBinaryLogged = true;
  }
}

void WebSocketChannel::Impl::Deliver() {
  for (int n = 0; n < kDeliveredPerPoll && !inbox.empty(); ++n) {
    Received item = std::move(inbox.front());
    inbox.pop_front();
    // The size is unsigned, and the minimum keeps it from wrapping below zero. The item has left
    // the inbox before its receiver runs.
    backlog -= std::min(backlog, item.value.size());
    const auto& receiver = item.kind == Received::Kind::kText    ? receivers.text
                           : item.kind == Received::Kind::kValue ? receivers.value
                                                                 : receivers.whiteboardSessionId;
    if (receiver) receiver(item.value);
  }
}

}  // namespace lumora
