/*
 * Shows how a game ended; term and outcome are set before the screen turns active, so it never
 * appears with earlier ones.
 */
#pragma once

#include "engine/scene/component.h"

namespace trivia {

class EndScreen : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, endTerm)
  SHOWN(bool, isSuccess)

 public:
  void ActivateEnd(const QString& term, bool isGreat) {
    endTerm = term;
    isSuccess = isGreat;
    SetActive(true);
  }

  void DeactivateEnd() { SetActive(false); }
};

}  // namespace trivia
