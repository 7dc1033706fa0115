#pragma once

#include <array>

#include "foundation/pools/pool_controller.h"
#include "games/wordsearch/boosters/booster_manager.h"
#include "games/wordsearch/grid/tile_grid.h"
#include "games/wordsearch/hud/character.h"
#include "games/wordsearch/hud/game_canvas.h"
#include "games/wordsearch/hud/word_panel.h"
#include "platform/play/tutorial_guide.h"

namespace wordsearch {

// Everything on the screen, for the flow to reach.
class UiManager : public engine::Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(WordSearchUi)
  SHOWN(QString, gameTime)
  SHOWN(bool, isUrgent)
  SHOWN(bool, isOpen)  // the word panels
  SHOWN(float, wordFoldSeconds)
  SHOWN(QString, successKey)
  SHOWN(qreal, topScale)  // the top row folds away sideways
  AUTHORED(QStringList, successKeys)
  AUTHORED(wordsearch::TileGrid*, grid)
  AUTHORED(wordsearch::GameCanvas*, gameCanvas)
  AUTHORED(wordsearch::Character*, character)
  AUTHORED(wordsearch::WordPanel*, leftPanel)
  AUTHORED(wordsearch::WordPanel*, rightPanel)
  AUTHORED(wordsearch::BoosterManager*, boosterManager)
  AUTHORED(platform::TutorialGuide*, guide)
  // The lesson's hand, which drags from a word's first letter to its last.
  AUTHORED(QQuickItem*, tutorialParent)
  AUTHORED(QQuickItem*, tutorialHand)
  TUNED(QPointF, tutorialHandOffset)
  AUTHORED(ui::Button*, settingsButton)
  AUTHORED(QQuickItem*, scoreHolder)
  AUTHORED(foundation::PoolController*, effectPool)
  AUTHORED(QQuickItem*, lightLayer)  // above the top row, where the lights fly
  AUTHORED(QQuickItem*, camera)
  AUTHORED(QObject*, successRibbon)
  AUTHORED(QObject*, endScreen)
  AUTHORED(QObject*, activationParticles)
  AUTHORED(QObject*, boardRenewParticles)
  AUTHORED(QObject*, renewBoosterParticles)
  AUTHORED(QObject*, fan)

 public:
  WordPanel& PanelOf(const Layout& layout, const Session& session) const;
  void LoadNewGame() { gameCanvas->OnGameStart(); }
  void ShowWords(const Layout& layout);
  // At once.
  void CloseWordObjects();
  void WordObjectsOpenAnimation(float boardActivationTime);
  void WordObjectsCloseAnimation(float boardActivationTime);
  void SetGameTime(int seconds);
  void SetSessionTimeRate(float leftSessionTimeRate) { gameCanvas->OnSessionTimeRateUpdated(leftSessionTimeRate); }
  void ShowSuccessRibbon();
  // A light from each tile to the score; the last to arrive calls back.
  void FlyLights(const Run& tiles, const engine::Callback<>& onArrived);
  void AnimationScoreIncrease(float score);
  // At once with no time.
  void CloseTopObjects(float scaleTime);
  void ActivateTopUiObjects(float boardActivationTime);

 private:
  engine::Tween topFold_;
};

}  // namespace wordsearch
