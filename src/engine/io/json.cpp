/*
 * Turns text into Json and back, and converts single JSON values to and from the scalar types that
 * the templates in the header bottom out in. Parsing bounds the nesting first, so the recursive
 * code after it can rely on a limited depth. The ReadScalar overloads build on each other: float
 * and qint64 go by way of double, and int by way of qint64, so a number written as text is
 * accepted by them too. When a reader returns false, the value passed in is as it was.
 */
#include "engine/io/json.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"

namespace engine {
namespace {

// Copying and writing a value recurse, so depth must be bounded where it comes in.
constexpr int DEEPEST = 64;

QString TextOf(const Json& json) { return QString::fromStdString(json.get_ref<const std::string&>()); }

}  // namespace

std::optional<Json> ParseJson(const QByteArray& text) {
  bool isTooDeep = false;
  const auto watchDepth = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
    // Returning false only drops the value at hand and lets parsing go on, which could yield a
    // document with a hole in it. The flag outlives the callback, so the whole text is refused.
    isTooDeep = isTooDeep || depth > DEEPEST;
    return !isTooDeep;
  };
  Json json = Json::parse(text.begin(), text.end(), watchDepth, /*allow_exceptions=*/false);
  if (isTooDeep || json.is_discarded()) return std::nullopt;
  return std::optional<Json>(std::in_place, std::move(json));
}

QByteArray JsonText(const Json& json) {
  // Invalid UTF-8 in a string becomes the replacement character; the default handler would throw.
  return QByteArray::fromStdString(json.dump(-1, ' ', false, Json::error_handler_t::replace));
}

Json JsonAsset(const QString& path) {
  if (auto json = ParseJson(ReadAsset(path))) return std::move(*json);
  log::Fault(path + " is not JSON.");
  return {};
}

namespace detail {

void ReportIllTypedAsset(const QString& path) { log::Fault(path + " does not fit its record."); }

const Json* FindMember(const Json& object, const char* key) {
  // An exact key wins over one that differs in case; failing that, the first match in document
  // order is taken.
  if (const auto exact = object.find(key); exact != object.end()) return &*exact;
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (qstricmp(member.key().c_str(), key) == 0) return &*member;
  }
  return nullptr;
}

bool ReadScalar(const Json& json, bool& value) {
  if (json.is_boolean()) {
    value = json.get<bool>();
  } else if (json.is_number()) {
    value = json.get<double>() != 0;
  } else {
    const QString text = json.is_string() ? TextOf(json).trimmed().toLower() : QString();
    if (text != "true" && text != "false") return false;
    value = text == "true";
  }
  return true;
}

bool ReadScalar(const Json& json, double& value) {
  const auto number = json.is_number()   ? json.get<double>()
                      : json.is_string() ? ParseDouble(TextOf(json))
                                         : std::nullopt;
  value = number.value_or(value);
  return number.has_value();
}

bool ReadScalar(const Json& json, float& value) {
  double number = 0;
  if (!ReadScalar(json, number) || std::abs(number) > std::numeric_limits<float>::max()) return false;
  value = static_cast<float>(number);
  return true;
}

bool ReadScalar(const Json& json, qint64& value) {
  double number = 0;
  if (!ReadScalar(json, number) || std::abs(number) >= 0x1p63 || number != std::trunc(number)) return false;
  // A double has 53 bits of precision, so 9007199254740993 would come back one lower; integers are
  // therefore read directly. The double serves the checks above and texts or floats: 3.0 gives 3,
  // and 3.5 is refused.
  value = json.is_number_integer() ? json.get<qint64>() : static_cast<qint64>(number);
  return true;
}

bool ReadScalar(const Json& json, int& value) {
  qint64 number = 0;
  if (!ReadScalar(json, number) || !std::in_range<int>(number)) return false;
  value = static_cast<int>(number);
  return true;
}

bool ReadScalar(const Json& json, QString& value) {
  if (json.is_structured()) return false;
  // Numbers and booleans are taken as their JSON text, so 5 reads as "5".
  value = json.is_string() ? TextOf(json) : QString::fromUtf8(JsonText(json));
  return true;
}

bool ReadScalar(const Json& json, QDateTime& value) {
  const auto time = json.is_string() ? ParseDate(TextOf(json)) : std::nullopt;
  value = time.value_or(value);
  return time.has_value();
}

// By way of its shortest text, or 0.1f would be written as 0.10000000149011612.
Json ScalarJson(float value) { return ShortestText(value).toDouble(); }
Json ScalarJson(const QString& value) { return value.toStdString(); }
Json ScalarJson(const QDateTime& value) { return ScalarJson(RoundTripText(value)); }

}  // namespace detail
}  // namespace engine
