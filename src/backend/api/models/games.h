/*
 * Carries the messages for tournaments, quiz questions and boosters. Registering for a tournament
 * and using a booster both answer with a wallet, while questions and booster data come as lists. A
 * question brings its answers as one text, which Answers splits.
 */
#pragma once

#include <QStringList>

#include "backend/api/models/wallet.h"

namespace backend {

using foundation::BoosterTier;

NAMED_ENUM(QuestionType, None = 0, Onboarding);

struct Question {
  int Id = 0;
  int AnswerCount = 0;
  int CorrectAnswer = 0;
  // A plain number, unlike the QuestionType enum in GetQuestionRequest, so a value without an enum
  // member can be kept.
  int QuestionType = 0;
  QString QuestionText{};
  QString AnswersString{};  // "{right,wrong,wrong}"
  int Difficulty = 0;
  QString Category{};

  // The first is the right one, whatever CorrectAnswer says.
  QStringList Answers() const {
    // "{4,3,5}" becomes "4", "3" and "5". Every comma separates and every brace is dropped, so an
    // answer cannot contain either. The removal works on a copy, as it changes the text in place.
    return AnswersString.isEmpty() ? QStringList() : QString(AnswersString).remove('{').remove('}').split(',');
  }
  void Describe(auto& field) {
    field("id", Id)("answer_count", AnswerCount)("correct_answer", CorrectAnswer)("question_type", QuestionType);
    field("question", QuestionText)("answers", AnswersString)("difficulty", Difficulty)("category", Category);
  }
};

struct BoosterTypeData {
  int Id = 0;
  backend::BoosterTier BoosterTier{};
  float UsageFee = 0;
  backend::TransactionCurrency TransactionCurrency{};

  void Describe(auto& field) {
    field("id", Id)("booster_type", BoosterTier)("usage_fee", UsageFee)("transaction_currency", TransactionCurrency);
  }
};

struct RegisterTournamentRequest {
  QString TournamentId;  // the id of the tournament's session, in decimal
};
API_RESPONSE(RegisterTournamentResponse, backend::GameWallet, GameWallet);

struct GetQuestionRequest {
  int QuestionsPerDifficulty = 0;
  // Leaving this unset differs from giving an empty list.
  std::optional<QStringList> Categories{};
  backend::QuestionType QuestionType{};
  QString Language{};  // a language code
};
API_RESPONSE(GetQuestionResponse, std::vector<Question>, Data);

struct GetBoosterDataRequest {};
API_RESPONSE(GetBoosterDataResponse, std::vector<BoosterTypeData>, Data);

struct PostUseBoosterRequest {
  backend::BoosterTier BoosterTier{};
};
// The wallet is optional, so check it even after a success.
API_RESPONSE(PostUseBoosterResponse, GameWallet, Data);

}  // namespace backend
