#pragma once

#include <algorithm>

#include "engine/scene/items.h"
#include "tests/robot/robot.h"

namespace wordsearch {

// Reads the cards and the word panels, and drags.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  // From the first letter to the last, on the canvas; null when the face-up cards do not spell it.
  QLineF Locate(const QString& word) const {
    std::vector<std::pair<QPointF, QString>> cards;
    for (QQuickItem* letter : robot_.FindAll("Grid/Letter")) {
      cards.emplace_back(engine::CanvasCentre(letter), letter->property("text").toString());
    }
    if (cards.empty()) return {};
    const qreal pitch = robot_.Find("Grid/Tile (0,0)")->width();
    const auto shows = [&](QPointF point, QChar letter) {
      return std::ranges::any_of(cards, [&](const auto& card) {
        return card.second == letter && (card.first - point).manhattanLength() < pitch / 2;
      });
    };
    for (const auto& card : cards) {
      for (const QPointF step : {QPointF(pitch, 0), QPointF(0, pitch), QPointF(-pitch, 0), QPointF(0, -pitch)}) {
        int matched = 0;
        while (matched < word.size() && shows(card.first + step * matched, word[matched])) ++matched;
        if (matched == word.size()) return {card.first, card.first + step * (matched - 1)};
      }
    }
    return {};
  }

  QString WantedWord() const {
    QQuickItem* label = robot_.Find("WordSearch/Word");
    return label ? label->property("text").toString() : QString();
  }

  void Trace(const QString& word) {
    if (const QLineF line = Locate(word); !line.isNull()) robot_.Drag(line.p1(), line.p2());
  }

  void FindWord(float thinkingSeconds = 2.5f) {
    robot_.Wait(thinkingSeconds);
    if (const QString word = WantedWord(); !word.isEmpty()) Trace(word);
  }

  // Ends when the next board is in play.
  void WinBoard() {
    FindWord();
    FindWord();
    robot_.Wait(1.5f);
  }

  // To the end of the game, with no revive.
  void PlayRound(float thinkingSeconds = 3) {
    while (robot_.IsInGame()) {
      if (robot_.CanTap("Revive/Decline")) robot_.Tap("Revive/Decline");
      FindWord(thinkingSeconds);
    }
  }

 private:
  robot::Robot& robot_;
};

}  // namespace wordsearch
