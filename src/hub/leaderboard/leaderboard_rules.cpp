/*
 * Works out from a rank and the scroll offset of the list whether the own row is pinned and where,
 * whether the end has been reached, and how a long name is cut. The functions keep no state.
 */
#include "hub/leaderboard/leaderboard_rules.h"

#include <algorithm>
#include <cmath>

#include "foundation/extensions/string_extensions.h"

namespace hub {
namespace {

// These follow LeaderboardView.qml.
constexpr qreal ROW_PITCH = 129;
constexpr qreal TROPHIES_HEIGHT = 420;
constexpr qreal VIEW_LESS_ONE_ROW = 586;
constexpr qreal SEEN_HEIGHT = 680;

constexpr int LONGEST_NAME = 10;

}  // namespace

Pin PinFor(int rank, qreal contentOffset) {
  if (rank < 1) return Pin::None;
  // For rank 20 the top is 16 * 129 + 420 = 2484, so Bottom holds while the place is below 2484 -
  // 586 = 1898, and Top starts above 2484.
  const qreal top = (rank - TROPHY_ROWS - 1) * ROW_PITCH + TROPHIES_HEIGHT;
  const qreal place = contentOffset + 0.5 < 0 ? 0.01 : contentOffset + 0.5;
  if (place < std::max(0.0, top - VIEW_LESS_ONE_ROW)) return Pin::Bottom;
  return place > top ? Pin::Top : Pin::None;
}

bool IsLastItemSeen(int rowCount, qreal contentOffset) {
  return rowCount > TROPHY_ROWS && std::ceil((contentOffset + SEEN_HEIGHT) / ROW_PITCH) >= rowCount;
}

QString BoardName(const QString& displayName) {
  return foundation::CharacterCount(displayName) > LONGEST_NAME ? foundation::Truncate(displayName, LONGEST_NAME) + ".."
                                                                : displayName;
}

}  // namespace hub
