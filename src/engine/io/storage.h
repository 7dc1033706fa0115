#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

#include "engine/io/json.h"
#include "engine/time/routine.h"

namespace engine {

// What is embedded from the folders' art/ and data/, by module: "Ui/art/token.svg".
QString AssetPath(const QString& path);
QUrl AssetUrl(const QString& path);
// Empty, and a fault, when it is missing.
QByteArray ReadAsset(const QString& path);

}  // namespace engine

// Files in the app's data folder, by relative path; a path that would leave the folder is refused. Failures are
// logged.
namespace engine::storage {

bool Exists(const QString& path);
std::optional<QByteArray> Read(const QString& path);
// Replaces the file atomically, readable by its owner only, and makes its folders.
bool Write(const QString& path, const QByteArray& bytes);
void Delete(const QString& path);
// Makes the folder and those above it, readable by their owner only.
bool MakeFolder(const QString& folder);
// The names of the files in a folder; "" is the data folder itself.
QStringList List(const QString& folder);

// These do their work at once, so the order of calls holds, and answer in the next frame.
Task<std::optional<QByteArray>> ReadAsync(QString path);
Task<bool> WriteAsync(QString path, QByteArray bytes);

void ReportDamaged(const QString& path);
// Renames a damaged file beside itself, so that nothing writes over it, and logs where it went. The new path, or empty
// when it could not be moved.
QString SetAside(const QString& path);

// A damaged file is logged and treated as absent.
template <class T>
std::optional<T> ReadRecord(const QString& path) {
  const auto bytes = Read(path);
  auto record = bytes ? FromJsonText<T>(*bytes) : std::nullopt;
  if (bytes && !record) ReportDamaged(path);
  return record;
}

template <class T>
bool WriteRecord(const QString& path, const T& record) {
  return Write(path, JsonText(ToJson(record)));
}

namespace detail {
// Takes the folder for the run, which holds it alone, and removes what writes cut short by a kill left in it.
void OpenFolder(const QString& folder);
}  // namespace detail

}  // namespace engine::storage
