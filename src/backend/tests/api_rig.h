#pragma once

#include <gtest/gtest.h>

#include "backend/api/zinto_client_api.h"
#include "backend/kit/corvane_client_api.h"
#include "backend/kit/corvane_server_api.h"
#include "backend/popup_notice.h"
#include "tests/robot/served_rig.h"

namespace backend {

using Api = ZintoClientApi;
using server::Fault;

// A running rig that writes down what the game API client announces.
class ApiRig : public robot::ServedRig {
 public:
  ApiRig() {
    Start();
    Api::OnWalletUpdated.Listen(engine::App(), Noting("wallet"));
    OnPopupRequested.Listen(engine::App(), [this](const PopupNotice& notice) { popups.push_back(notice); });
  }
  ~ApiRig() override { Stop(); }

  // Into the kit alone. Gives the request with which the game API follows.
  SignInRequest LogIn(const QString& guest) {
    EXPECT_TRUE(Await(CorvaneServerApi::AuthenticateWithServer()));
    EXPECT_TRUE(Await(CorvaneClientApi::LoginWithCustomId({guest})));
    return {QString::fromLatin1(CorvaneClientApi::CorvaneId().toUtf8().toBase64())};
  }

  // Lets the first fetches end, and forgets them.
  User& SignIn(const QString& guest = "first") {
    if (!Await(Api::SignIn(LogIn(guest)))) Fail("The sign-in failed.");
    Step(5);
    Server().ClearRequests();
    diary.clear();
    return *Api::StaticClient();
  }

  std::function<void()> Noting(const QString& entry) {
    return [this, entry] { diary << entry; };
  }
  QString TakeDiary() { return std::exchange(diary, {}).join(' '); }

  // Runs an operation to its end, with callbacks that write in the diary.
  template <class Request, class Response>
  ApiResult<Response> Run(ApiTask<Response> (*operation)(Request, ApiSuccess<Response>, ApiFailure),
                          std::type_identity_t<Request> request = {}) {
    auto result = Await(operation(request, {engine::App(), Noting("success")}, {engine::App(), Noting("failure")}));
    Step(2);
    return result;
  }

  server::LoggedRequest LastRequest(const std::string& route) {
    const auto requests = Server().Requests(route);
    if (requests.empty()) Fail("There was no request to " + QString::fromStdString(route));
    return requests.back();
  }

  QStringList diary;
  std::vector<PopupNotice> popups;
};

}  // namespace backend
