#pragma once

#include <QString>

namespace sdk::local {

// A GUID that is drawn once for each name and kept for as long as the app's data.
QString StableId(const QString& name);

}  // namespace sdk::local
