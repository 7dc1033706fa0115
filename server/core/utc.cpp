#include "server/core/utc.h"

#include <QDateTime>

namespace server {

// Turns whole seconds since 1970 into UTC text; the quoted Z is literal.
std::string WireTime(Time time) {
  return QDateTime::fromSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC)
      .toString(u"yyyy-MM-dd HH:mm:ss'Z'")
      .toStdString();
}

}  // namespace server
