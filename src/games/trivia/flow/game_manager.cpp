/*
 * Holds the run being played and links the screen's events to the states that act on them.
 * Initialize draws the money questions, wires the canvases and starts the loading state, at once
 * or after a click on the onboarding; OnNewGameLoad then resets the run and opens the menu. From
 * there the states hand over to one another, sharing the run, the data and the screen through this
 * object.
 */
#include "games/trivia/flow/game_manager.h"

#include "audio/sounds.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/scene/items.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "games/trivia/trivia_manager.h"
#include "games/trivia/tullik_game.h"
#include "platform/money/conditional_reward_manager.h"

namespace trivia {
namespace {

constexpr int TUTORIAL_MONEY_QUESTION = 2;
constexpr int LAST_MONEY_QUESTION = 10;

}  // namespace

GameManager::GameManager(TriviaManager& root, UiManager& ui, TullikGame& descriptor)
    : QObject(&root),
      root(root),
      ui(ui),
      descriptor(descriptor),
      data(engine::LoadAsset<TriviaData>("Trivia/data/trivia.json")) {}

void GameManager::Initialize() {
  // Drawn first, since the bar below is handed a test that reads the result.
  DrawMoneyQuestions();
  ui.menuCanvas->Initialize(data);
  ui.questionBarCanvas->Initialize(data, [this](int question) { return IsMoneyQuestion(question); });
  ui.questionCanvas->OnCardClicked.Listen(this,
                                          [this](AnswerCard* card) { answerState.OnAnswerClicked(*card, false); });
  ui.boosterManager->OnBoosterClick.Listen(this, &GameManager::OnBoosterClicked);
  ui.onboardingCanvas->Initialize(&ui);

  // On the first play there is no current state until the onboarding is clicked, and Update finds
  // null.
  if (!tutorial::IsFirstPlay()) return InitializeLoadingState();
  ui.onboardingCanvas->OnOnboardingBgClicked.Listen(this, &GameManager::InitializeLoadingState);
  ui.onboardingCanvas->SetActive(true);
}

// On the first play question 2 carries money even when no reward is available, and the configured
// draws are added to it. The set merges equal numbers, so a draw that also gives 2 changes
// nothing.
void GameManager::DrawMoneyQuestions() {
  const bool isAvailable = descriptor.IsConditionalRewardAvailable();
  engine::log::Info(engine::Format("<color=cyan>Reward Available: {0}</color>", isAvailable ? "True" : "False"));
  if (tutorial::IsFirstPlay()) {
    moneyQuestions_.insert(TUTORIAL_MONEY_QUESTION);
  } else if (!isAvailable) {
    return;
  }

  const auto& chances = foundation::RemoteConfigManager::Records().triviaGameConditionalRewardSettingsConfig;
  if (chances.IsFirstConditionAppear()) moneyQuestions_.insert(chances.ReturnFirstConditionQuestionNumber());
  if (chances.IsSecondConditionAppear()) moneyQuestions_.insert(chances.ReturnSecondConditionQuestionNumber());
  if (chances.IsThirdConditionAppear()) moneyQuestions_.insert(LAST_MONEY_QUESTION);
}

void GameManager::InitializeLoadingState() {
  // Must precede OnNewGameLoad, whose ChangeState does nothing without a current state.
  states.Initialize(loadingState);
  OnNewGameLoad();
}

void GameManager::OnNewGameLoad() {
  // A whole new Run: fields not named here return to their defaults, such as question 1 and no
  // picker. The money questions live outside it and stay.
  run = {.clock = QuestionClock(data.timePerQuestion)};
  SetScore(0);
  ui.questionBarCanvas->OnNewGameLoad();
  states.ChangeState(menuState);
}

void GameManager::Update() {
  if (State* state = states.CurrentState()) state->OnStateUpdate();
  // Asked again because the update above may have changed the state.
  if (states.CurrentState() != &endState) run.duration += engine::clock::DeltaTime();
}

void GameManager::SetScore(int value) {
  root.score = value;
  ui.menuCanvas->totalScoreContainer->OnScoreChange(value);
}

void GameManager::ChangeScore(int change) { SetScore(root.score + change); }

void GameManager::OnQuestionPickerPicked(QuestionPicker& picker) {
  // Set before the change of state, as PickQuestionState reads the picker when it starts.
  run.picker = &picker;
  if (const DifficultyData* difficulty = data.ReturnDifficultyData(picker.question->difficulty))
    audio::Sound(difficulty->levelSound).Play();
  states.ChangeState(pickQuestionState);
}

void GameManager::EndForLackOfQuestions() {
  run.isOutOfQuestions = true;
  states.ChangeState(endState);
}

void GameManager::OnBoosterClicked(platform::BoosterData* booster) {
  // Admit is not asked when the answer state refuses, and only an admitted booster is charged.
  if (!answerState.IsAnswerClickAvailable() || !ui.boosterManager->Admit(booster->Tier())) return;
  engine::log::Info(
      engine::Format("Booster data used, game type: {0}, dif: {1}", booster->game, engine::NameOf(booster->Tier())));
  answerState.OnBoosterClicked(booster->Tier());
  ui.boosterManager->Charge(booster);
}

void GameManager::EarnMoney() {
  platform::ConditionalRewardManager::EarnConditionalReward(
      descriptor.gameName, 0,
      {.rewardEffectType = overlays::RewardEffectType::ConditionalReward,
       .particleSpawnPosition = engine::CanvasCentre(ui.correctAnswerBoosterObject),
       .currentBalance = backend::BackendManager::UserSoftDollarBalance()});
}

}  // namespace trivia
