#include "tests/robot/served_rig.h"

#include <QCoreApplication>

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

}  // namespace robot
