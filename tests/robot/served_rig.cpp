#include "tests/robot/served_rig.h"

#include <QCoreApplication>

#include "engine/io/http.h"

namespace robot {

ServedRig::ServedRig(std::uint64_t seed) : Rig(seed) {
  server_ = std::make_unique<server::LocalServer>(server::Options{
      .database = (DataFolder() + "/../backend.sqlite").toStdString(),
      .key_file = (QCoreApplication::applicationDirPath() + "/test-backend-key.pem").toStdString(),
      .port = 0,
      .secrets = server::Secrets::FromSettings(settings),
      .clock =
          [&clock = Clock()] {
            return std::chrono::system_clock::time_point(std::chrono::milliseconds(clock.UtcMilliseconds()));
          },
      .random_seed = seed,
      .durable = false,
  });
  localAddress = QString::fromStdString(server_->BaseUrl()).chopped(1);
}

ServedRig::~ServedRig() { Stop(); }

// A request of the next run would otherwise be sent beside one that the server still holds for this one, and the two
// would be answered in either order. What is let go is answered while this run still stands.
void ServedRig::Start() {
  if (IsRunning()) {
    server_->ReleaseHeld();
    engine::http::Settle([this] { return HeldRequests(); });
  }
  Rig::Start();
}

}  // namespace robot
