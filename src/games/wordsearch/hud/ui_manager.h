#pragma once

#include <array>

#include "engine/scene/list_model.h"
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
  SHOWN(engine::RowModel*, lights, &lights_)          // where each light that is flying to the score set out
  SHOWN(engine::RowModel*, moneyTexts, &moneyTexts_)  // the points that are rising from the score
  SHOWN(qreal, topScale)                              // the top row folds away sideways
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
  // Over when the lights have reached the score.
  engine::Task<> FlyLights(Run tiles);
  void AnimationScoreIncrease(float score);
  // At once with no time.
  void CloseTopObjects(float scaleTime);
  void ActivateTopUiObjects(float boardActivationTime);

 private:
  engine::ListModel<QPointF> lights_;
  engine::ListModel<QString> moneyTexts_;
  engine::Tween topFold_;
};

}  // namespace wordsearch
