#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace audio {

struct CadenzoSubGroup;

// A map that is stored as two parallel lists.
template <class Key, class Value>
struct SerializedDictionary : std::unordered_map<Key, Value> {
  std::vector<Key> keyData;
  std::vector<Value> valueData;

  void OnAfterLoad() {
    this->clear();
    for (std::size_t i = 0; i < std::min(keyData.size(), valueData.size()); ++i) (*this)[keyData[i]] = valueData[i];
  }

  void OnBeforeSave() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : *this) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }
};

// By sound name. A value is null when what it names is no sub-group.
using CadenzoCatalog = SerializedDictionary<QString, CadenzoSubGroup*>;

struct CadenzoDictionary {
  std::optional<CadenzoCatalog> Catalog;
};

// Identifies a sound of the catalogue.
struct SoundEnum {
  int Id = 0;
  QString Name;

  bool operator==(const SoundEnum&) const = default;
  int CompareTo(const SoundEnum& other) const { return (Id > other.Id) - (Id < other.Id); }

  std::int32_t Hash() const {
    // Unsigned, so that it may wrap around.
    const auto name = static_cast<std::uint32_t>(Name.isNull() ? 0 : qHash(Name));
    return static_cast<std::int32_t>(468667734u - name * 1521134295u + static_cast<std::uint32_t>(Id));
  }
};

}  // namespace audio
