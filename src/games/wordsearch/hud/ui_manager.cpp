/*
 * Carries out the flow's requests on the screen: words, clock, score effects and the folding of
 * panels and top row. Mostly it sets properties or passes work to pooled effects, which may be
 * unavailable, so callers' callbacks do not depend on getting one.
 */
#include "games/wordsearch/hud/ui_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/text/date_text.h"
#include "engine/tween/tweens.h"
#include "games/wordsearch/effects/score_effects.h"

namespace wordsearch {

namespace {

constexpr int URGENT_SECONDS = 10;

}  // namespace

WordPanel& UiManager::PanelOf(const Layout& layout, const Session& session) const {
  // Compares addresses, so the session must be the layout's own element; a copy of the first one
  // would get the right panel.
  return &session == layout.sessionList.data() ? *leftPanel : *rightPanel;
}

void UiManager::ShowWords(const Layout& layout) {
  // Emptied first, because a layout with one word would leave the last board's word here.
  rightPanel->SetSession({});
  for (const Session& session : layout.sessionList) {
    if (session.IsWanted()) PanelOf(layout, session).SetSession(session.word);
  }
}

void UiManager::CloseWordObjects() {
  wordFoldSeconds = 0;
  isOpen = false;
}

void UiManager::WordObjectsOpenAnimation(float boardActivationTime) {
  // Set before isOpen, so that whatever reacts to the opening finds the new duration.
  wordFoldSeconds = boardActivationTime * 0.5f;
  isOpen = true;
}

void UiManager::WordObjectsCloseAnimation(float boardActivationTime) {
  wordFoldSeconds = boardActivationTime * 0.5f;
  isOpen = false;
}

void UiManager::SetGameTime(int seconds) {
  // Nine seconds left is urgent, ten is not.
  isUrgent = seconds < URGENT_SECONDS;
  gameTime = engine::MinutesText(seconds);
}

void UiManager::ShowSuccessRibbon() {
  successKey = engine::PlayRandom().Pick(successKeys);
  Play(successRibbon);
}

void UiManager::FlyLights(const Run& tiles, const engine::Callback<>& onArrived) {
  // Shared by all the lights, since they land after this method returns. With five tiles the fifth
  // arrival calls back. An empty run has no arrivals and calls back directly, and a light the pool
  // cannot supply counts as arrived, so onArrived may run before this returns.
  const auto left = std::make_shared<size_t>(tiles.size());
  const auto arrive = [left, onArrived] {
    if (--*left == 0) onArrived();
  };
  if (tiles.empty()) onArrived();
  for (const int tile : tiles) {
    auto* light = effectPool->GetObject<LightParticleController>(LightParticleController::POOL_NAME, lightLayer);
    if (light) {
      light->Init(&grid->At(tile), scoreHolder, {this, arrive});
    } else {
      arrive();
    }
  }
}

void UiManager::AnimationScoreIncrease(float score) {
  if (auto* text = effectPool->GetObject<MoneyIncreaseTextController>(MoneyIncreaseTextController::POOL_NAME)) {
    text->AnimationScoreIncrease(scoreHolder, score);
  }
  audio::Sound("Wordsearch/score").Play();
}

void UiManager::CloseTopObjects(float scaleTime) {
  // A fold still running would go on writing topScale over the new value.
  topFold_.Kill();
  if (scaleTime <= 0) {
    topScale = 0;
  } else {
    topFold_ = engine::tween::To(this, topScale, 0, scaleTime).Ease(QEasingCurve::InQuart);
  }
}

void UiManager::ActivateTopUiObjects(float boardActivationTime) {
  topFold_.Kill();
  topFold_ = engine::tween::To(this, topScale, 1, boardActivationTime * 0.85f).Ease(QEasingCurve::OutBack);
}

}  // namespace wordsearch
