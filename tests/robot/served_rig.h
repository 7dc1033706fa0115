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

 protected:
  int HeldRequests() const override { return server_->HeldCount(); }

 private:
  std::unique_ptr<server::LocalServer> server_;
};

}  // namespace robot
