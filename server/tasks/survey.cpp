/*
 * Offers the seeded survey questions that a player has not answered yet and stores the answers.
 * The row that Answer writes is what makes OpenQuestions leave the question out from then on.
 */
#include "server/tasks/survey.h"

#include <QStringList>

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS survey_answers (
    player INTEGER NOT NULL, question INTEGER NOT NULL, answer TEXT NOT NULL,
    PRIMARY KEY (player, question)) WITHOUT ROWID;
)";

Json OpenQuestions(Request& request) {
  Json open = Json::array();
  for (const Json& question : request.seeds["survey"]) {
    if (!request.db.FirstRow("SELECT 1 FROM survey_answers WHERE player = ? AND question = ?",
                             {request.player, question.at("question_id").get<int>()})) {
      open.push_back(question);
    }
  }
  return open;
}

Json Answer(Request& request) {
  const std::int64_t id = request.Int("question_id");
  const std::string answer = request.Text("answer_id");
  const Json* question = FindBy(request.seeds["survey"], "question_id", id);
  // The null check comes first, as the second half reads from the question.
  Require(question != nullptr && question->at("survey_id") == request.Int("survey_id"), Error::NotFound);
  // The seed keeps the answers as one string with commas. Whole entries are compared, so "2" does
  // not pass for "1,12".
  const QStringList offered = QString::fromStdString(question->at("answer_ids").get<std::string>()).split(u',');
  Require(offered.contains(QString::fromStdString(answer)), Error::BadRequest);
  // A second answer to the same question replaces the first.
  request.db.Run("REPLACE INTO survey_answers VALUES (?, ?, ?)", {request.player, id, answer});
  return nullptr;
}

}  // namespace

void AddSurvey(Router& router) {
  router.Schema(SCHEMA);
  router.Api("GET api/v1/survey", OpenQuestions);
  router.Api("POST api/v1/survey", Answer);
}

}  // namespace server
