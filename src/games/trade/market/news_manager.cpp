/*
 * Runs the feed as one long routine. NewsFlow fills a free slot and notes the effect in
 * currentNewsEffect_, which Broadcast raises to the round once the headline has slid in. After the
 * stay the active slots move up, and the next headline follows. The loop ends when the round is
 * over or no slot is free.
 */
#include "games/trade/market/news_manager.h"

#include <algorithm>
#include <array>

#include "audio/sounds.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "games/trade/market/news_slot.h"

namespace trade {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

void PlaySoundOf(NewsEffect effect) {
  // Indexed by the value of the effect, so the order must follow NewsEffect. Neutral has no sound
  // and is kept out by the test below.
  static constexpr std::array SOUNDS{"", "Trade/good_news", "Trade/bad_news", "Trade/very_good_news",
                                     "Trade/very_bad_news"};
  if (effect != NewsEffect::neutral) audio::Sound(SOUNDS[static_cast<std::size_t>(effect)]).Play();
}

}  // namespace

NewsManager::NewsManager() : desk_(engine::LoadAsset<NewsSettings>("Trade/data/news.json")) {}

engine::Routine NewsManager::Broadcast() {
  engine::log::Info(engine::Format("<color=cyan>News Activate Time: {0}</color>", round->newsActivateTime));
  co_await Seconds(1);
  // Must come before the first NewsFlow, which picks from the lists that this fills.
  desk_.GetAllNewsTexts();
  co_await Seconds(0.1f);
  isArrowActive = true;

  while (NewsFlow()) {
    co_await Seconds(SLIDE_SECONDS);
    round->OnLatestNewsConcludes.Raise(currentNewsEffect_);
    co_await Seconds(round->newsActivateTime);
    SlideTextsToTop();
    co_await Seconds(SLIDE_SECONDS);
  }
}

bool NewsManager::NewsFlow() {
  if (!round->isGameOn) return false;
  // Done before the event is raised, so the rate and the chart time their moves by the same stay
  // that Broadcast waits for.
  round->newsActivateTime = desk_.Shorten(round->newsActivateTime);

  const auto places = engine::FindBelow<NewsSlot>(this);
  const auto free = std::ranges::find_if_not(places, &NewsSlot::IsActive);
  if (free == places.end()) return false;

  const News& news = desk_.GetRandomNewsInfo(engine::PlayRandom());
  currentNewsEffect_ = news.newsEffect;
  (*free)->PrepareNewsOnSpawn(news, defaultTextPos);
  (*free)->NewsStartingAnimation();
  PlaySoundOf(news.newsEffect);
  return true;
}

void NewsManager::SlideTextsToTop() {
  for (NewsSlot* slot : engine::FindBelow<NewsSlot>(this)) {
    if (slot->IsActive()) slot->SlideUp(slideTopAmount);
  }
}

}  // namespace trade
