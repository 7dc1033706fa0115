#pragma once

#include <QString>

#include "backend/kit/client_models.h"

namespace hub {

// Whole days from one day on, else a clock.
QString TimeLeftText(double seconds, const QString& dayWord);
// The money of all ranks together.
QString PrizeSumText(const backend::Session& session);

}  // namespace hub
