#pragma once

#include <memory>

#include "server/local_server.h"
#include "tests/robot/rig.h"

namespace robot {

// A rig with the local backend, which shares its clock and outlives its restarts.
class ServedRig : public Rig {
 public:
  explicit ServedRig(std::uint64_t seed = 1);
  ~ServedRig() override;

  server::LocalServer& Server() const { return *server_; }
  // A restart lets go of what the server holds, as the app's connections close with it. A hold that has caught nothing
  // yet waits for the next run's requests.
  void Start() override;

 protected:
  int HeldRequests() const override { return server_->HeldCount(); }

 private:
  std::unique_ptr<server::LocalServer> server_;
};

}  // namespace robot
