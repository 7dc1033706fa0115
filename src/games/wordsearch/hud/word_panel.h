#pragma once

#include "engine/core/properties.h"
#include "engine/scene/component.h"

namespace wordsearch {

// Names one word to be found.
class WordPanel : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, word)
  SHOWN(bool, isFound)
  AUTHORED(QObject*, entrance)

 public:
  void SetSession(const QString& text) {
    word = text;
    isFound = false;
    Play(entrance);
  }
};

}  // namespace wordsearch
