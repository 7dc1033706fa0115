/*
 * Fetches trivia questions from the backend, files them into pools and decides whether the game
 * may open. Each fetch belongs to one language, and a change of language swaps the pools for
 * cached ones or starts a new fetch. Opening needs a minimum of questions in every difficulty, and
 * further fetches top the pools up in the background.
 */
#include "games/trivia/tullik_game.h"

#include <algorithm>

#include "backend/api/zinto_client_api.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/text/terms.h"
#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/money/conditional_reward_manager.h"

namespace trivia {
namespace {

using foundation::PlayerPrefsManager;

// A new player's first fetches ask for beginners' questions.
constexpr int EASY_QUESTION_LIMIT = 15;
// The minimum holds for each difficulty by itself: 30 easy questions don't make up for 9 hard
// ones.
constexpr int FEWEST_TO_OPEN = 10;

// The backend knows each category by its member's name.
QStringList GetCategoriesArray() {
  QStringList titles;
  for (const Category category : engine::MembersOf<Category>()) titles.push_back(engine::NameOf(category));
  return titles;
}

}  // namespace

TullikGame::TullikGame() : Game("Trivia"), supply_(engine::LoadAsset<Supply>("Trivia/data/descriptor.json")) {}

engine::Task<> TullikGame::Initialize() {
  // Starts from empty pools, as fetching only ever appends.
  pools_ = {};
  foundation::LanguageManager::OnLanguageChanged.Replace(this, &TullikGame::OnLanguageChanged);
  return FetchQuestions();
}

engine::Task<> TullikGame::FetchQuestions() {
  // The language is kept in a local as well, because the member and the current language may both
  // change while the request is under way.
  const QString language = currentQuestionsLanguage_ = engine::terms::Current().code;
  // The stored count goes up with each answer that brings data, so counts 0 to 14 ask for
  // onboarding questions and 15 ends that.
  const bool isBeginner = PlayerPrefsManager::QuestionFetchCount() < EASY_QUESTION_LIMIT;
  const auto result = co_await backend::ZintoClientApi::GetQuestions({
      .QuestionsPerDifficulty = supply_.questionPerDifficulty,
      .Categories = GetCategoriesArray(),
      .QuestionType = isBeginner ? backend::QuestionType::Onboarding : backend::QuestionType::None,
      .Language = language,
  });
  if (result.error)
    engine::log::Error(
        engine::Format("Tullik game questions initialization, error code: {0}", result.error->StatusCode));
  if (!result || !result->Data) co_return;

  PlayerPrefsManager::SetQuestionFetchCount(PlayerPrefsManager::QuestionFetchCount() + 1);
  // An answer that comes after a change of language is dropped, or its questions would mix with
  // those of the new language. It has still been counted as a fetch.
  if (language != engine::terms::Current().code) co_return;
  for (const backend::Question& question : *result->Data) AddQuestionToList(question);
}

// A question of an unknown category is shown as the first, but is filed apart from all.
void TullikGame::AddQuestionToList(const backend::Question& question) {
  const auto category = engine::ParseEnum<Category>(question.Category);
  pools_.Add(std::make_shared<Question>(question.Id, static_cast<Difficulty>(question.Difficulty),
                                        category.value_or(Category::Art), question.QuestionText, question.Answers()),
             category.value_or(Category{}));
}

void TullikGame::OnLanguageChanged() {
  // The exchange leaves pools_ empty, so a language seen for the first time begins with no
  // questions from the last one.
  cachedPools_.try_emplace(currentQuestionsLanguage_, std::exchange(pools_, {}));
  const auto cached = cachedPools_.find(engine::terms::Current().code);
  if (cached == cachedPools_.end()) {
    FetchQuestions();
  } else {
    // This copies the entry, which stays in the cache.
    std::tie(currentQuestionsLanguage_, pools_) = *cached;
  }
}

bool TullikGame::HasEnoughQuestions() const {
  for (const Difficulty difficulty : engine::MembersOf<Difficulty>()) {
    const int count = pools_.Count(difficulty);
    if (count >= FEWEST_TO_OPEN) continue;
    const char* complaint = pools_.Has(difficulty) ? "Difficulty: {0} has {1} questions, lower than 10 :("
                                                   : "Difficulty: {0} did not defined in initialization :(";
    engine::log::Info(engine::Format(complaint, engine::NameOf(difficulty), count));
    return false;
  }
  return true;
}

engine::Task<bool> TullikGame::IsReadyToOpen() {
  if (!HasEnoughQuestions()) {
    // Not awaited: this try is refused at once, and the questions that arrive can let a later one
    // through.
    FetchQuestions();
    co_return false;
  }

  isConditionalRewardAvailable_ =
      co_await platform::ConditionalRewardManager::CheckConditionalRewardAvailability(gameName);
  if (supply_.isFetchQuestionOnEveryOpenTry) FetchQuestions();
  const auto runsShort = [this](Difficulty difficulty) {
    return pools_.Count(difficulty) < supply_.difficultyQuestionCheckLimit;
  };
  // Enough to open may still be few. With a limit of 20, a difficulty holding 12 questions opens
  // the game and also sets off a fetch, which the player doesn't wait for.
  if (std::ranges::any_of(engine::MembersOf<Difficulty>(), runsShort)) FetchQuestions();
  co_return true;
}

}  // namespace trivia
