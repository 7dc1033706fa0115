#pragma once

#include <QString>

namespace hub {

inline constexpr int TROPHY_ROWS = 3;

// Where the player's own row is held while the list is scrolled past it.
enum class Pin { None, Top, Bottom };
Pin PinFor(int rank, qreal contentOffset);

// Whether the view has come to the last of that many ranks.
bool IsLastItemSeen(int rowCount, qreal contentOffset);

QString BoardName(const QString& displayName);

}  // namespace hub
