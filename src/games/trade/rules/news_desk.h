/*
 * Holds the stock of headlines and the memory that steers the next choice. A NewsDesk is built
 * from its settings, filled once, and then asked for one headline after another.
 */
#pragma once

#include <QString>
#include <map>
#include <vector>

#include "engine/core/random.h"
#include "games/trade/rules/trade_data.h"

namespace trade {

struct News {
  NewsEffect newsEffect{};
  QString term;
};

// Decides what the next headline is, and how long it stays.
class NewsDesk {
 public:
  explicit NewsDesk(const NewsSettings& settings) : settings_(settings) {}

  static NewsEffect AssignNewsEffect(const QString& name);
  void GetAllNewsTexts();

  // The reference is to an entry in news_, so filling the lists again may invalidate it.
  const News& GetRandomNewsInfo(engine::Random& random);
  NewsEffect SelectRandomNewsEffect(engine::Random& random);
  float Shorten(float newsActivateTime) const;

 private:
  int ControlConstantNewsEffect(engine::Random& random) const;
  NewsEffect EffectOfDraw(int draw) const;
  void ControlTheLastNewsEffect(NewsEffect next);

  NewsSettings settings_;
  std::map<NewsEffect, std::vector<News>> news_;
  NewsEffect lastNewsEffect_ = NewsEffect::neutral;
  // How many headlines in a row kept the direction of the one before. Good and veryGood count as
  // the same direction.
  int graphicSameDirectionIndex_ = 0;
};

}  // namespace trade
