/*
 * Defines the interface through which the app offers a subject, a text and an address for sharing,
 * and learns the result and the chosen app.
 */
#pragma once

#include <QString>

#include "engine/core/named_enum.h"
#include "engine/time/routine.h"

namespace sdk {

NAMED_ENUM(ShareResult, Unknown, Shared, NotShared);

struct ShareContent {
  QString subject;
  QString text;
  QString url;
};

struct ShareReport {
  ShareResult result = ShareResult::Unknown;
  QString target;  // the chosen app
};

// The device's share sheet.
class Sharing {
 public:
  virtual ~Sharing() = default;

  virtual engine::Task<ShareReport> Share(ShareContent content) = 0;
};

}  // namespace sdk
