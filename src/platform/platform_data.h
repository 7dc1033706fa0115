#pragma once

#include <QString>
#include <QUrl>

#include "foundation/enums.h"

namespace platform {

// Texts and pictures that several pages share.
class PlatformData {
 public:
  // The terms of a kind of tournament, and their texts. Empty for a kind that has none.
  static QString TournamentTypeCardName(foundation::TournamentType type);
  static QString TournamentTypeInfoKey(foundation::TournamentType type);
  static QString ReturnTournamentTypeCardInfoName(foundation::TournamentType type);
  static QString ReturnTournamentTypeInfoString(foundation::TournamentType type);

  static QUrl WalletFallbackSprite();
};

}  // namespace platform
