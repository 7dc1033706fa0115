/*
 * Draws a GUID when a name is first asked for and writes it to a record, from which later calls
 * read the same one.
 */
#include "sdk/local/stable_id.h"

#include <map>

#include "engine/core/random.h"
#include "engine/io/storage.h"

namespace sdk::local {
namespace {

constexpr char IDS_FILE[] = "services/ids.json";

using Ids = std::map<QString, QString>;

}  // namespace

QString StableId(const QString& name) {
  Ids ids = engine::storage::ReadRecord<Ids>(IDS_FILE).value_or(Ids{});
  QString& id = ids[name];
  if (id.isEmpty()) {
    id = engine::NewGuid();
    engine::storage::WriteRecord(IDS_FILE, ids);
  }
  return id;
}

}  // namespace sdk::local
