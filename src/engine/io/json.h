#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <concepts>
#include <nlohmann/json.hpp>
#include <optional>
#include <ranges>

#include "engine/core/named_enum.h"

// A record says once how it maps to JSON:
//
//   struct Wallet {
//     float zinto = 0;
//     std::optional<QString> note;
//     void Describe(auto& field) { field("zinto", zinto)("note", note); }
//   };
//
// Members may be bools, numbers, texts, dates, enums, Json, records, and optionals, lists or text-keyed maps of
// those. Reading ignores unknown keys, matches keys in any case, leaves a member alone when its key is absent or
// null, takes numbers from texts and enums by number or name, and fails on anything ill-typed.
namespace engine {

using Json = nlohmann::ordered_json;

// Nothing for a text that is malformed or nested absurdly deep.
std::optional<Json> ParseJson(const QByteArray& text);
// Compact, with members in order and floats in their shortest form.
QByteArray JsonText(const Json& json);

template <class T>
bool ReadJson(const Json& json, T& value);
template <class T>
Json ToJson(const T& value);

template <class T>
std::optional<T> FromJson(const Json& json) {
  T value{};
  return !json.is_null() && ReadJson(json, value) ? std::optional(std::move(value)) : std::nullopt;
}

template <class T>
std::optional<T> FromJsonText(const QByteArray& text) {
  const auto json = ParseJson(text);
  return json ? FromJson<T>(*json) : std::nullopt;
}

// Authored data: "Trivia/data/tuning.json" is src/games/trivia/data/tuning.json. A fault when it does not parse.
Json JsonAsset(const QString& path);

namespace detail {

void ReportIllTypedAsset(const QString& path);
const Json* FindMember(const Json& object, const char* key);

bool ReadScalar(const Json& json, bool& value);
bool ReadScalar(const Json& json, int& value);
bool ReadScalar(const Json& json, qint64& value);
bool ReadScalar(const Json& json, float& value);
bool ReadScalar(const Json& json, double& value);
bool ReadScalar(const Json& json, QString& value);
bool ReadScalar(const Json& json, QDateTime& value);

Json ScalarJson(float value);
Json ScalarJson(const QString& value);
Json ScalarJson(const QDateTime& value);

struct FieldReader {
  const Json& object;
  bool isSound = true;

  template <class T>
  FieldReader& operator()(const char* key, T& member) {
    if (const Json* json = FindMember(object, key)) isSound = ReadJson(*json, member) && isSound;
    return *this;
  }
};

struct FieldWriter {
  Json object = Json::object();

  template <class T>
  FieldWriter& operator()(const char* key, const T& member) {
    object[key] = ToJson(member);
    return *this;
  }
};

template <class T>
concept Record = requires(T record, FieldReader reader) {
  record.Describe(reader);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept TextMap = std::same_as<typename T::key_type, QString> && requires {
  typename T::mapped_type;
};

}  // namespace detail

// Overwrites in place what the JSON holds. After a failure the value may be partly written.
template <class T>
bool ReadJson(const Json& json, T& value) {
  if (json.is_null()) return true;

  if constexpr (std::same_as<T, Json>) {
    value = json;
    return true;
  } else if constexpr (requires { detail::ReadScalar(json, value); }) {
    return detail::ReadScalar(json, value);
  } else if constexpr (std::is_enum_v<T>) {
    int number = 0;
    if (detail::ReadScalar(json, number)) {
      value = static_cast<T>(number);
      return true;
    }
    if constexpr (NamedEnum<T>) {
      QString name;
      const auto member = detail::ReadScalar(json, name) ? ParseEnum<T>(name, Qt::CaseInsensitive) : std::nullopt;
      value = member.value_or(value);
      return member.has_value();
    }
    return false;
  } else if constexpr (detail::Optional<T>) {
    return ReadJson(json, value ? *value : value.emplace(typename T::value_type{}));
  } else if constexpr (detail::Record<T>) {
    if (!json.is_object()) return false;
    detail::FieldReader reader{json};
    value.Describe(reader);
    return reader.isSound;
  } else if constexpr (detail::TextMap<T>) {
    if (!json.is_object()) return false;
    value.clear();
    for (auto member = json.begin(); member != json.end(); ++member) {
      if (!ReadJson(member.value(), value[QString::fromStdString(member.key())])) return false;
    }
    return true;
  } else {
    if (!json.is_array()) return false;
    value.clear();
    for (const Json& entry : json) {
      typename T::value_type element{};
      if (!ReadJson(entry, element)) return false;
      value.push_back(std::move(element));
    }
    return true;
  }
}

// Enums are written as numbers, dates in the round-trip form, and an empty optional as null.
template <class T>
Json ToJson(const T& value) {
  if constexpr (std::same_as<T, float> || std::same_as<T, QString> || std::same_as<T, QDateTime>) {
    return detail::ScalarJson(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, Json>) {
    return value;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Record<T>) {
    detail::FieldWriter writer;
    const_cast<T&>(value).Describe(writer);  // one Describe serves both ways; the writer changes nothing
    return std::move(writer.object);
  } else if constexpr (detail::TextMap<T>) {
    Json object = Json::object();
    for (const auto& [key, member] : value) object[key.toStdString()] = ToJson(member);
    return object;
  } else {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(ToJson(element));
    return array;
  }
}

template <class T>
T LoadAsset(const QString& path) {
  T value{};
  if (!ReadJson(JsonAsset(path), value)) detail::ReportIllTypedAsset(path);
  return value;
}

}  // namespace engine
