#include "games/wordsearch/hud/ui_manager.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/text/date_text.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

namespace {

constexpr int URGENT_SECONDS = 10;
constexpr float LIGHT_SECONDS = 0.75f;

}  // namespace

WordPanel& UiManager::PanelOf(const Layout& layout, const Session& session) const {
  return &session == layout.sessionList.data() ? *leftPanel : *rightPanel;
}

void UiManager::ShowWords(const Layout& layout) {
  rightPanel->SetSession({});
  for (const Session& session : layout.sessionList) {
    if (session.IsWanted()) PanelOf(layout, session).SetSession(session.word);
  }
  isOpen = true;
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
  engine::tween::KillAll(scoreHolder);
  engine::tween::Scale(scoreHolder, 1.1, 0.05f).OnComplete(this, [this] {
    engine::tween::Scale(scoreHolder, 1, 0.05f);
  });
  popups->Show(QString("+%1").arg(static_cast<int>(score)), engine::CanvasCentre(scoreHolder) + QPointF(0, 130),
               {.size = 88, .rise = 40, .seconds = 0.6f});
}

}  // namespace wordsearch
