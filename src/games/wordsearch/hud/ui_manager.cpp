#include "games/wordsearch/hud/ui_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/text/date_text.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr int URGENT_SECONDS = 10;
constexpr float LIGHT_SECONDS = 0.75f;
// It grows for 0.35 s and then fades for 0.25 s.
constexpr float MONEY_TEXT_SECONDS = 0.6f;

}  // namespace

WordPanel& UiManager::PanelOf(const Layout& layout, const Session& session) const {
  return &session == layout.sessionList.data() ? *leftPanel : *rightPanel;
}

void UiManager::ShowWords(const Layout& layout) {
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
  wordFoldSeconds = boardActivationTime * 0.5f;
  isOpen = true;
}

void UiManager::WordObjectsCloseAnimation(float boardActivationTime) {
  wordFoldSeconds = boardActivationTime * 0.5f;
  isOpen = false;
}

void UiManager::SetGameTime(int seconds) {
  isUrgent = seconds < URGENT_SECONDS;
  gameTime = engine::MinutesText(seconds);
}

void UiManager::ShowSuccessRibbon() {
  successKey = engine::PlayRandom().Pick(successKeys);
  Play(successRibbon);
}

engine::Task<> UiManager::FlyLights(Run tiles) {
  for (const int tile : tiles) lights_.Append({engine::FromCanvas(this, engine::CanvasCentre(&grid->At(tile)))});
  co_await Seconds(LIGHT_SECONDS);
  for (size_t landed = 0; landed < tiles.size(); ++landed) lights_.Remove(0);
}

void UiManager::AnimationScoreIncrease(float score) {
  audio::Sound("Wordsearch/score").Play();
  moneyTexts_.Append({QString("+%1").arg(static_cast<int>(score))});
  engine::DelayedCall(this, MONEY_TEXT_SECONDS, [this] { moneyTexts_.Remove(0); });
}

void UiManager::CloseTopObjects(float scaleTime) {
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
