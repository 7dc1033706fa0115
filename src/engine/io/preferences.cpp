/*
 * Holds the preferences in memory as one JSON object and writes the whole object out on each
 * change. A second object, saved in its own file, mirrors the keys passed to KeepApart. When the
 * store is built it reads both files and lets the mirror override the main one; from then on,
 * changes reach the mirror first. The free functions at the end go through the one store that
 * PerRun hands out, and the getters check the stored type before converting.
 */
#include "engine/io/preferences.h"

#include <QStringList>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/storage.h"

namespace engine::preferences {
namespace {

constexpr const char* FILE_NAME = "preferences.json";
constexpr const char* KEPT_FILE_NAME = "preferences.kept.json";

// Missing, unreadable, malformed and non-object files all give nothing, so the constructor asks
// Exists to tell a damaged file from an absent one.
std::optional<Json> ReadObject(const char* path) {
  const auto bytes = storage::Read(path);
  auto object = bytes ? ParseJson(*bytes) : std::nullopt;
  return object && object->is_object() ? object : std::nullopt;
}

// Json counts 1 and 1.0 as equal, but GetInt and GetFloat tell them apart, so a change from one to
// the other has to count as a change.
bool IsSame(const Json& one, const Json& other) {
  return one == other && one.is_number_float() == other.is_number_float();
}

class Store {
 public:
  Store() {
    const auto stored = ReadObject(FILE_NAME);
    if (stored) {
      values_ = *stored;
    } else if (storage::Exists(FILE_NAME)) {
      // Moved away before the first Save, which would otherwise replace the damaged content.
      storage::SetAside(FILE_NAME);
    }
    if (const auto kept = ReadObject(KEPT_FILE_NAME)) {
      kept_ = *kept;
    } else if (storage::Exists(KEPT_FILE_NAME)) {
      storage::ReportDamaged(KEPT_FILE_NAME);
    }
    // The copy is written first, so where both hold a key but disagree, the preferences were cut short of a change
    // that the copy has.
    QStringList restored;
    for (const auto& [key, value] : kept_.items()) {
      // With 2 in the copy and 1 in the preferences, the key becomes 2 and is named in the
      // warning; keys that agree cost no write.
      if (values_.contains(key) && IsSame(values_[key], value)) continue;
      values_[key] = value;
      restored << QString::fromStdString(key);
    }
    if (restored.isEmpty()) return;
    log::Warning(QString("%1 gives back %2.").arg(KEPT_FILE_NAME, restored.join(", ")));
    Save();
  }

  const Json& At(const QString& key) const {
    static const Json NONE;
    const auto value = values_.find(key.toStdString());
    // A null stands for an absent key, which is what Has tests. The reference points into the
    // store, so use it before the next change.
    return value == values_.end() ? NONE : *value;
  }

  // The copy is changed before the preferences, so that a kill between the two never leaves it with a value that
  // the preferences have already given up.
  void Set(const QString& key, Json value) {
    if (IsSame(At(key), value)) return;
    const std::string name = key.toStdString();
    if (kept_.contains(name)) {
      kept_[name] = value;
      storage::WriteRecord(KEPT_FILE_NAME, kept_);
    }
    values_[name] = std::move(value);
    Save();
  }

  void Keep(const QString& key) {
    const std::string name = key.toStdString();
    if (!values_.contains(name) || (kept_.contains(name) && IsSame(kept_[name], values_[name]))) return;
    kept_[name] = values_[name];
    storage::WriteRecord(KEPT_FILE_NAME, kept_);
  }

  void Delete(const QString& key) {
    // The copy goes first here as well: if a kill came after the key had left the preferences
    // alone, the constructor would bring it back.
    if (kept_.erase(key.toStdString())) storage::WriteRecord(KEPT_FILE_NAME, kept_);
    if (values_.erase(key.toStdString())) Save();
  }

  void Clear() {
    kept_.clear();
    storage::Delete(KEPT_FILE_NAME);
    values_.clear();
    Save();
  }

 private:
  void Save() const { storage::WriteRecord(FILE_NAME, values_); }

  Json values_ = Json::object();
  // A copy of the values that cannot be made again.
  Json kept_ = Json::object();
};

template <class T>
T Get(const QString& key, bool (Json::*isOfType)() const noexcept, const T& fallback) {
  const Json& value = PerRun<Store>().At(key);
  // The type check comes first because FromJson is lenient: a stored text "5" would otherwise read
  // as the int 5. The fallback also covers an integer too large for int.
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
void KeepApart(const QString& key) { PerRun<Store>().Keep(key); }

void Delete(const QString& key) { PerRun<Store>().Delete(key); }
void DeleteAll() { PerRun<Store>().Clear(); }

}  // namespace engine::preferences
