#pragma once

#include <QStringList>

namespace foundation {

// Names for the simulated rivals of duels.
class DuelUserFinder {
 public:
  static void Initialize();
  // From a text with a name on each line.
  static void Initialize(const QString& names);
  static const QStringList& DuelDisplayNames();

  // Never the player's own name (empty while the kit has no player), nor the excluded one.
  static QString GetRandomDisplayName(const QString& ownDisplayName, const QString& excludedDisplayName = {});
};

}  // namespace foundation
