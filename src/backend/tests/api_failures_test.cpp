/*
 * Makes the rig's server refuse, cut, spoil or withhold its answers, and checks that an operation
 * then ends as a failure and leaves the wallet alone. Callbacks land in the rig's diary and popups
 * in its list, so a test forces a fault, runs an operation and compares both. Requests that cannot
 * be sent must leave the server's log and the popup list empty.
 */
#include "backend/api/api_settings.h"
#include "backend/api/exception_handler.h"
#include "backend/tests/api_rig.h"
#include "engine/io/http.h"
#include "engine/text/terms.h"

namespace backend {
namespace {

using foundation::PopupType;

TEST(ApiFailures, EachEndsOnceWithItsPopupAndLeavesTheWallet) {
  struct Case {
    const char* name;
    Fault fault;
    // The code in a readable answer, not the HTTP status: an HTML page answered with 503 has none,
    // and shows EXCEPTION_0 instead of the maintenance popup.
    std::optional<int> code;
    // The end of the popup's term. Empty means that no popup may appear.
    QString term;
    // How many requests meet the fault. With 1, the repeat in the expired row would get the
    // server's ordinary answer.
    int times = 1;
  };
  const Case cases[] = {
      {"expired", Fault::Refuse(401, 400), 401, {}, 2},  // it goes once more after a refresh
      {"silent row", Fault::Refuse(10806), 10806, {}},
      {"own row", Fault::Refuse(17005, 401), 17005, "EXCEPTION_17005"},
      {"no row", Fault::Refuse(12345), 12345, "EXCEPTION_0"},
      {"maintenance", Fault::Refuse(503, 500), 503, "MAINTENANCE"},
      {"error page", Fault::Answer(503, "<html>"), {}, "EXCEPTION_0"},
      {"cut", Fault::CutOff(), {}, "EXCEPTION_0"},
      {"garbled", Fault::Garble(), {}, "EXCEPTION_0"},
      {"empty", Fault::Answer(200, ""), {}, "EXCEPTION_0"},
      {"null", Fault::Answer(200, "null"), {}, "EXCEPTION_0"},
      {"list", Fault::Answer(200, "[]"), {}, "EXCEPTION_0"},
      {"ill-typed", Fault::Answer(200, R"({"data": {"soft_dollar": 9, "zinto": []}})"), {}, "EXCEPTION_0"},
      {"huge", Fault::Answer(200, "{}" + std::string(engine::http::MAX_BODY_BYTES, ' ')), {}, "EXCEPTION_0"},
  };

  ApiRig rig;
  const User& user = rig.SignIn();
  // A copy, because `user` refers to the live object and would change along with it.
  const GameWallet wallet = user.GameWallet;
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    rig.popups.clear();
    rig.Server().Force("wallet/", test.fault, test.times);

    const auto result = rig.Run(Api::GetUserWallet);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error ? std::optional(result.error->StatusCode) : std::nullopt, test.code);
    EXPECT_EQ(rig.TakeDiary(), "failure");
    EXPECT_EQ(user.GameWallet, wallet);
    ASSERT_EQ(rig.popups.size(), test.term.isEmpty() ? 0u : 1u);
    if (test.term.isEmpty()) continue;
    EXPECT_EQ(rig.popups[0].message, engine::terms::Text("ExceptionMessages/ZINTO_API_" + test.term));
    EXPECT_EQ(rig.popups[0].popupType == PopupType::Maintenance, test.code == 503);
    // An empty code differs from 503, so the rows without a code expect high priority too.
    EXPECT_EQ(rig.popups[0].isHighPriority, test.code != 503);
  }
}

TEST(ApiFailures, NoAnswerIsAFailureToo) {
  ApiRig rig;
  rig.SignIn();

  rig.Server().Force("wallet/", Fault::Hold());
  const auto unanswered = Api::GetUserWallet({}, {}, {engine::App(), rig.Noting("failure")});
  // The request is still open after 99 and has ended within 2 more, so the client gives up in
  // between.
  rig.Wait(99);
  EXPECT_TRUE(unanswered.IsRunning());
  EXPECT_FALSE(rig.Await(unanswered, 2));
  rig.Server().Release();

  ApiSettings::EndPoints()->BaseAddresses["LOCAL"] = "http://127.0.0.1:1/";
  EXPECT_FALSE(rig.Run(Api::GetUserWallet).error);
  EXPECT_EQ(rig.TakeDiary(), "failure failure");
  EXPECT_EQ(rig.popups.size(), 2u);
}

TEST(ApiFailures, WhatCannotBeSentFailsQuietlyInALaterFrame) {
  ApiRig rig;
  Api::GetUserWallet({}, {}, {engine::App(), rig.Noting("failure")});
  // The callback must not run inside the call itself. It comes during the frames that the runs
  // below step through.
  EXPECT_EQ(rig.TakeDiary(), "");
  rig.Run(Api::SignIn, {"nobody"});
  rig.Run(Api::RefreshToken, {"any"});
  rig.Run(Api::SaveAesKey);
  EXPECT_EQ(rig.TakeDiary(), "failure failure failure failure");
  EXPECT_TRUE(rig.Server().Requests().empty());

  rig.SignIn().AesSecretKey = "too short";  // a missing one is uploaded again
  rig.Run(Api::UpdateZinto, {1});
  ApiSettings::EndPoints()->EnvironmentType = static_cast<EnvironmentType>(4);
  rig.Run(Api::GetUserWallet);
  // Put back, so that the next failure comes from the dropped settings alone.
  ApiSettings::EndPoints()->EnvironmentType = EnvironmentType::LOCAL;
  ApiSettings::SharedSettings().reset();
  rig.Run(Api::GetUserWallet);

  EXPECT_EQ(rig.TakeDiary(), "failure failure failure");
  EXPECT_TRUE(rig.Server().Requests().empty());
  EXPECT_TRUE(rig.popups.empty());
  EXPECT_FALSE(ApiSettings::EndPoints()->GetEndpoint("NO_SUCH_URL"));
  EXPECT_TRUE(rig.HasLogged("Endpoint not found!"));
}

TEST(ApiFailures, EveryRowThatShowsHasItsTexts) {
  ApiRig rig;
  for (const ZintoApiException& row : ApiSettings::ExceptionsData().ZintoApiException) {
    const QString term = ExceptionHandler::EXCEPTION_PREFIX + QString::number(row.StatusCode);
    for (const auto& language : engine::terms::Languages()) {
      // This works both ways: a row with a popup needs its text in every language, and a silent
      // row may have none.
      EXPECT_EQ(engine::terms::KeysIn(language.name).contains(term), row.IsPopupRequired) << row.StatusCode;
    }
  }

  ApiSettings::ExceptionsData() = {};
  ExceptionHandler::OnExceptionRaised(17005);
  rig.Step();
  EXPECT_TRUE(rig.popups.empty());
}

}  // namespace
}  // namespace backend
