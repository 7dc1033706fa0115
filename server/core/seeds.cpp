/*
 * Reads embedded files and keeps the parsed seeds by name. A seed is loaded at its first use and
 * then served from the map; after Replace, the embedded file of that name is not read again.
 */
#include "server/core/seeds.h"

#include <QFile>
#include <stdexcept>

namespace server {

std::optional<std::string> ReadEmbedded(const std::string& path) {
  if (path.find("..") != std::string::npos) return std::nullopt;
  QFile file(QString::fromStdString(":/qt/qml/Zinto/Server/" + path));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

const Json& Seeds::operator[](const std::string& name) {
  if (const auto known = seeds_.find(name); known != seeds_.end()) return known->second;
  const std::optional<std::string> text = ReadEmbedded("data/" + name + ".json");
  if (!text) throw std::runtime_error("there is no seed named " + name);
  // Map entries do not move, so a returned reference outlives later loads, though Replace changes
  // the value behind it.
  return seeds_.emplace(name, Json::parse(*text)).first->second;
}

void Seeds::Replace(const std::string& name, Json seed) { seeds_[name] = std::move(seed); }

const Json* FindBy(const Json& array, const char* key, const Json& value) {
  for (const Json& element : array) {
    if (element.contains(key) && element.at(key) == value) return &element;
  }
  return nullptr;
}

}  // namespace server
