/*
 * Holds one settings tree per run, which SetSettings replaces whole after filling in the local
 * address, and which SettingAt reads by JSON pointer. References from SettingAt point into that
 * tree or to a shared null.
 */
#include "engine/core/settings.h"

#include <QFile>

#include "engine/core/per_run.h"

namespace engine {
namespace {

struct Settings {
  Json values = Json::object();
};

void FillInAddress(Json& json, const QString& localAddress) {
  if (json.is_string()) {
    json = ToJson(QString::fromStdString(json.get<std::string>()).replace("{local}", localAddress));
  } else if (json.is_structured()) {
    // Recurses through objects and arrays alike; numbers, booleans and nulls stay as they are.
    for (Json& member : json) FillInAddress(member, localAddress);
  }
}

}  // namespace

Json ShippedSettings() {
  QFile file(":/settings.json");
  file.open(QIODevice::ReadOnly);
  return ParseJson(file.readAll()).value();
}

const Json& SettingAt(const char* path) {
  // Static, because a reference to it leaves the function.
  static const Json NONE;
  const Json& values = PerRun<Settings>().values;
  const Json::json_pointer pointer(path);
  return values.contains(pointer) ? values[pointer] : NONE;
}

void detail::SetSettings(Json settings, const QString& localAddress) {
  FillInAddress(settings, localAddress);
  PerRun<Settings>().values = std::move(settings);
}

}  // namespace engine
