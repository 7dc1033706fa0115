#pragma once

#include <QString>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/enums.h"

namespace backend {

using foundation::EnvironmentType;

// Operations name their endpoint by key, never by path.
struct EndPointsData {
  backend::EnvironmentType EnvironmentType{};
  std::map<QString, QString> BaseAddresses{};  // by the environment's name, each with a closing slash

  // These log, and give nothing, for an unknown key or an environment without an address.
  std::optional<QString> GetEndpoint(std::string_view key) const;
  std::optional<QString> GetEnvironment() const;
  static std::optional<QString> GetEndpointByKey(std::string_view key);
};

struct SharedSettings {
  QString ClientSecret;
};

struct ZintoApiException {
  int StatusCode = 0;
  foundation::PopupType PopupType{};
  bool IsPopupRequired = false;

  void Describe(auto& field) {
    field("StatusCode", StatusCode)("PopupType", PopupType)("IsPopupRequired", IsPopupRequired);
  }
};

struct ExceptionsData {
  std::vector<backend::ZintoApiException> ZintoApiException;

  // The first row with that code, or else row 0. Nothing when the table is empty.
  std::optional<backend::ZintoApiException> ReturnExceptionData(int statusCode) const;
  void Describe(auto& field) { field("ZintoApiException", ZintoApiException); }
};

class ApiSettings {
 public:
  // Read at first use, and replaced by assigning to them. Empty when the settings lack them.
  static std::optional<EndPointsData>& EndPoints();
  static std::optional<backend::SharedSettings>& SharedSettings();
  static backend::ExceptionsData& ExceptionsData();

  // One of the backend's game settings. Nothing until they have arrived.
  static std::optional<QString> GetSettingsValue(const QString& settingKey);
  // Fetches them, once in a run, even if that fetch fails.
  static void OnClientAuthenticated();
};

}  // namespace backend
