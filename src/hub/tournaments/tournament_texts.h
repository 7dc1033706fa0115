#pragma once

#include <QString>

#include "backend/kit/client_models.h"

namespace hub {

// Whole days beyond a full day, counted with the term dayKey, else a clock: a day to go still reads 24:00:00.
QString TimeLeftText(double seconds, const QString& dayKey);
// The money of all ranks together.
QString PrizeSumText(const backend::Session& session);

}  // namespace hub
