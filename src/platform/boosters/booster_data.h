#pragma once

#include <QtQml/qqml.h>

#include <QColor>
#include <QUrl>

#include "engine/core/properties.h"
#include "foundation/enums.h"

namespace platform {

using foundation::BoosterTier;

// One booster of one game, written in the game's template:
//
//   BoosterData {
//       game: "tullik"; tier: 1; boosterInformation: "Trivia/ChangeInfo"; boosterSound: "Trivia/change"
//       activatedBoosterSprite: Qt.resolvedUrl("art/change.svg"); activatedBoosterContainerColor: Theme.info
//   }
class BoosterData : public QObject {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(QString, game)  // a member of GameName
  AUTHORED(int, tier)
  TUNED(bool, isLocked)
  AUTHORED(QString, boosterInformation)  // the term that explains it

  // For audio::Sound; an empty one is silent.
  TUNED(QString, boosterClickSound)
  TUNED(QString, boosterSound, "Platform/booster")
  TUNED(QString, boosterLockSound, "Platform/unlock")

  AUTHORED(QUrl, activatedBoosterSprite)
  TUNED(QUrl, deactivatedBoosterSprite)  // without one, the other is dimmed
  TUNED(QColor, activatedBoosterContainerColor, "#3db8ff")
  TUNED(QColor, deactivatedBoosterContainerColor, "#5a5487")

 public:
  BoosterTier Tier() const { return static_cast<BoosterTier>(tier); }
  foundation::GameName Game() const {
    return engine::ParseEnum<foundation::GameName>(game).value_or(foundation::GameName::none);
  }
};

}  // namespace platform
