#pragma once

#include <functional>
#include <memory>

#include "server/core/message.h"

namespace server {

// HTTP on loopback. Each connection has a thread of its own, so a request that waits never keeps another waiting.
class HttpListener {
 public:
  // Takes a free port if the wanted one is in use or 0. Throws if there is none.
  explicit HttpListener(int wanted_port);
  // Ends every connection at once, but lets running handlers return.
  ~HttpListener();

  int Port() const;
  void Start(std::function<Reply(const Message&)> handler);

 private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace server
