#include "engine/io/preferences.h"

#include "engine/core/per_run.h"
#include "engine/io/storage.h"

namespace engine::preferences {
namespace {

constexpr const char* FILE_NAME = "preferences.json";

class Store {
 public:
  Store() {
    const auto stored = storage::ReadRecord<Json>(FILE_NAME);
    if (stored && stored->is_object()) {
      values_ = *stored;
    } else if (stored) {
      storage::ReportDamaged(FILE_NAME);
    }
  }

  const Json& At(const QString& key) const {
    static const Json NONE;
    const auto value = values_.find(key.toStdString());
    return value == values_.end() ? NONE : *value;
  }

  void Set(const QString& key, Json value) {
    if (At(key) == value && At(key).is_number_float() == value.is_number_float()) return;
    values_[key.toStdString()] = std::move(value);
    Save();
  }

  void Delete(const QString& key) {
    if (values_.erase(key.toStdString())) Save();
  }

  void Clear() {
    values_.clear();
    Save();
  }

 private:
  void Save() const { storage::WriteRecord(FILE_NAME, values_); }

  Json values_ = Json::object();
};

template <class T>
T Get(const QString& key, bool (Json::*isOfType)() const noexcept, const T& fallback) {
  const Json& value = PerRun<Store>().At(key);
  return (value.*isOfType)() ? FromJson<T>(value).value_or(fallback) : fallback;
}

}  // namespace

bool Has(const QString& key) { return !PerRun<Store>().At(key).is_null(); }
int GetInt(const QString& key, int fallback) { return Get(key, &Json::is_number_integer, fallback); }
float GetFloat(const QString& key, float fallback) { return Get(key, &Json::is_number_float, fallback); }
QString GetString(const QString& key, const QString& fallback) { return Get(key, &Json::is_string, fallback); }

void SetInt(const QString& key, int value) { PerRun<Store>().Set(key, value); }
void SetFloat(const QString& key, float value) { PerRun<Store>().Set(key, ToJson(value)); }
void SetString(const QString& key, const QString& value) { PerRun<Store>().Set(key, ToJson(value)); }

void Delete(const QString& key) { PerRun<Store>().Delete(key); }
void DeleteAll() { PerRun<Store>().Clear(); }

}  // namespace engine::preferences
