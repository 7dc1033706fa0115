/*
 * Describes an attribution service: it is started with a configuration, told of events and ad
 * revenue, and asked for device identifiers. Money travels as an amount together with its
 * currency. The advertising id comes through a task, while the device id is returned directly.
 */
#pragma once

#include <QString>
#include <optional>

#include "engine/time/routine.h"

namespace sdk {

struct AttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Info, Suppress };

  QString appToken;
  // A configuration left at its defaults runs in the sandbox, so production must be set
  // explicitly.
  Environment environment = Environment::Sandbox;
  bool allowsSuppressedLog = false;
  LogLevel logLevel = LogLevel::Info;
};

struct Revenue {
  double amount = 0;
  QString currency;

  bool operator==(const Revenue&) const = default;
};

struct AttributionEvent {
  QString token;
  // Empty for an event without money, which is not equal to a revenue of 0.
  std::optional<Revenue> revenue;
};

// The source by which the service knows our ad mediation.
inline constexpr char AD_REVENUE_SOURCE_MEDIATION[] = "mediation_sdk";

struct AdRevenue {
  QString source = AD_REVENUE_SOURCE_MEDIATION;
  Revenue revenue;
  QString network;
  QString adUnitId;
  QString placement;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void AddSessionCallbackParameter(const QString& key, const QString& value) = 0;
  virtual void Start(const AttributionConfig& config) = 0;

  virtual void TrackEvent(const AttributionEvent& event) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

  virtual engine::Task<QString> GoogleAdId() = 0;
  virtual QString DeviceId() = 0;
};

}  // namespace sdk
