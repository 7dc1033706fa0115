#include "tests/monkey/monkey.h"

#include <array>

#include "backend/api/zinto_client_api.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/scene/stage.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/time/clock.h"
#include "platform/games/game.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"
#include "platform/tournaments/tournament.h"
#include "tests/robot/sight.h"

namespace monkey {
namespace {

using platform::PlatformGameSessionHandler;

constexpr int REMEMBERED_ACTIONS = 25;
constexpr double FAULT_SHARE = 0.03;
constexpr double LONGEST_LOCK_SECONDS = 30;
constexpr double DAY_SECONDS = 24 * 60 * 60;
constexpr double LONGEST_DELAY_SECONDS = 12;
constexpr double SECONDS_BETWEEN_COMPARISONS = 90;
constexpr double SECONDS_FROM_FEE_TO_GAME = 30;
constexpr float SETTLING_SECONDS = 20;

constexpr char SCORE[] = "api/v1/score/create";
constexpr char ZINTO[] = "api/v1/wallet/zinto/";
constexpr char REGISTRATION[] = "api/v1/session/register/";
constexpr char REFRESH[] = "api/v1/auth/token/";
constexpr char ENTRANCE[] = "7";  // the transaction type of a fee
constexpr int BAD_AMOUNT = 15000;
constexpr int BAD_SIGNING = 14001;  // a stale stamp, a repeated id, a session key that does not verify

// Each game is long and a few taps away: left to chance, most games would go unplayed in most modes.
constexpr std::array WAYS_IN{"Card_",      "Play",  "DuelButton", "TournamentCard", "TournamentPlayButton",
                             "Tournament", "Games", "Right"};
constexpr double WAY_IN_SHARE = 0.3;
constexpr double SECONDS_BEFORE_LEAVING = 45;
constexpr char CAROUSEL_LEFT[] = "TournamentsPage/Carousel/Left";
constexpr char CAROUSEL_RIGHT[] = "TournamentsPage/Carousel/Right";

// The kinds of screen that it counts as reached when one is shown.
constexpr std::array SCREENS{"Page", "Popup", "Sheet"};

bool IsApplied(const server::LoggedRequest& request) {
  return request.handled && request.status >= 200 && request.status < 300;
}

double NumberIn(QString text) { return text.remove('$').remove(',').toDouble(); }

}  // namespace

Monkey::Monkey(std::uint64_t seed) : robot_(seed), random_(seed) {
  robot_.beforeStart = [this] {
    BeginRun();
    Misbehave();
    Watch();
  };
}

QString Monkey::Roam(double minutes) {
  random_.Int(0, 2) ? robot_.Start() : robot_.StartAsVeteran();
  robot_.Server().SetRandomFaults(FAULT_SHARE);
  nextComparison_ = SECONDS_BETWEEN_COMPARISONS;

  while (seconds_ < minutes * 60) {
    Act();
    Wait(random_.Float(0.02f, 0.9f));
    if (releaseAt_ >= 0 && seconds_ >= releaseAt_) LetGo();
    if (seconds_ >= nextComparison_) {
      CompareBalances();
      nextComparison_ = seconds_ + SECONDS_BETWEEN_COMPARISONS;
    }
    if (const QString finding = Inspect(); !finding.isEmpty()) {
      robot_.Screenshot("monkey");
      return finding + "\nOn the screen: " + robot_.AllTexts().join(" | ");
    }
  }
  // What the last moments sent counts as much as the rest.
  LetGo();
  ReadTraffic();
  robot_.Stop();
  return (robot_.TakeFaults() + findings_).join('\n');
}

void Monkey::Act() {
  const int roll = random_.Int(0, 1000);
  if (roll < 2 || robot_.HasQuit()) {
    Note("restart");
    robot_.Restart();
    lockedSince_ = seconds_;
  } else if (roll < 4) {
    Note("a day away");
    GoAwayForADay();
  } else if (roll < 14) {
    Note("minimise");
    Minimise(random_.Float(1, 90));
  } else if (roll < 20 && releaseAt_ < 0) {
    const bool isAnswerHeld = random_.Int(0, 2);
    Note(isAnswerHeld ? "delay the next answer" : "delay the next request");
    robot_.Server().Force("", isAnswerHeld ? server::Fault::HoldAnswer() : server::Fault::Hold());
    releaseAt_ = seconds_ + random_.Float(0.5f, LONGEST_DELAY_SECONDS);
  } else if (roll < 24 && robot_.IsInGame() && seconds_ - gameOpenedAt_ > SECONDS_BEFORE_LEAVING) {
    Leave();
  } else if (roll < 36) {
    Note("type");
    robot_.Type(random_.Pick(QStringList{"12345678", "Ada Çınar", "<b>'%1{0}"}));
  } else if (roll < 66) {
    Note("back");
    robot_.Back();
  } else if (roll < 200 && robot_.CanTap(CAROUSEL_RIGHT) && random_.Int(0, 1)) {
    TurnCarousel();
  } else if (roll < 200) {
    Note("drag");
    const QPointF from = Anywhere();
    robot_.Drag(from, Anywhere());
  } else {
    Tap(roll < 300 ? 2 : 1);
  }
}

void Monkey::Tap(int times) {
  auto controls = robot_.Tappables();
  std::vector<QQuickItem*> waysIn;
  std::ranges::copy_if(controls, std::back_inserter(waysIn), [](const QQuickItem* control) {
    return std::ranges::any_of(WAYS_IN, [&](const char* way) { return control->objectName().startsWith(way); });
  });
  if (!waysIn.empty() && !robot_.IsInGame() && random_.Float(0, 1) < WAY_IN_SHARE) controls = waysIn;
  QQuickItem* control = controls.empty() || random_.Int(0, 8) == 0 ? nullptr : random_.Pick(controls);
  const QPointF point = control ? robot::sight::VisiblePart(control).center() : Anywhere();
  Note(engine::Format("tap {0} x{1}", control ? robot::sight::Describe(control) : "anywhere", times));
  for (int tap = 0; tap < times; ++tap) robot_.TapAt(point);
}

// A game far along the tournaments' carousel would seldom come round by chance.
void Monkey::TurnCarousel() {
  const char* arrow = random_.Int(0, 1) ? CAROUSEL_RIGHT : CAROUSEL_LEFT;
  const int turns = random_.Int(1, 6);
  Note(engine::Format("turn the carousel: {0} x{1}", arrow, turns));
  for (int turn = 0; turn < turns && robot_.CanTap(arrow); ++turn) {
    robot_.TapAt(robot_.CentreOf(arrow));
    Wait(0.6f);  // the arrows wait for each slide to end
  }
  std::vector<QQuickItem*> cards;
  std::ranges::copy_if(robot_.Tappables(), std::back_inserter(cards),
                       [](const QQuickItem* control) { return control->objectName() == "TournamentCard"; });
  if (cards.empty() || random_.Int(0, 1)) return;
  QQuickItem* card = random_.Pick(cards);
  Note("tap " + robot::sight::Describe(card));
  robot_.TapAt(robot::sight::VisiblePart(card).center());
}

// A phone would not carry a request through a day asleep: what the app has sent reaches the server first, so that a
// stale time stamp that the server meets afterwards is the app's own.
void Monkey::GoAwayForADay() {
  robot_.Server().ClearFaults();
  LetGo();
  robot_.Server().SetRandomFaults(FAULT_SHARE);
  Minimise(DAY_SECONDS);
}

// The app may give up a request that the server holds while its clock jumps.
void Monkey::Minimise(double seconds) {
  refreshes_.ClockJumped(robot_.Server().RequestCount());
  robot_.Minimise(seconds);
}

void Monkey::Leave() {
  Note("leave the game");
  if (!robot_.CanTap("Pause")) return;
  robot_.TapAt(robot_.CentreOf("Pause"));
  Wait(1);
  if (robot_.CanTap("PausePanel/Exit")) robot_.TapAt(robot_.CentreOf("PausePanel/Exit"));
}

QPointF Monkey::Anywhere() {
  const QSizeF canvas = engine::Stage::Current().Canvas()->size();
  return {random_.Float(0, 1) * canvas.width(), random_.Float(0, 1) * canvas.height()};
}

void Monkey::Wait(float seconds) {
  robot_.Wait(seconds);
  seconds_ += seconds;
}

void Monkey::Note(const QString& action) {
  actions_ << engine::Format("{0} s: {1}", engine::FormatNumber(seconds_, "0.0"), action);
  if (actions_.size() > REMEMBERED_ACTIONS) actions_.removeFirst();
}

void Monkey::Misbehave() {
  auto& services = robot::Robot::Services();
  const auto some = [this] { return random_.Int(0, 4) == 0 ? random_.Int(1, 4) : 0; };
  services.ads.displayFailures = some();
  services.ads.secondNetworkFailures = some();
  services.ads.hasFill = random_.Int(0, 8) != 0;
  services.store.initializeFailures = some();
  services.core.signInFailures = some();
  services.googleSignIn.failures = some();
  services.push.instanceIdFailures = some();
  services.review.requestFailures = some();
  services.review.launchFailures = some();
  services.social.initializeFailures = some();
  services.analytics.failures = some();
  // Now and then a person must answer the stand-in's sheet, which the monkey may or may not do.
  using sdk::local::AdAnswer;
  using sdk::local::StoreAnswer;
  services.ads.prompt.automatic = random_.Pick(
      std::vector<std::optional<AdAnswer>>{std::nullopt, AdAnswer::Watched, AdAnswer::Watched, AdAnswer::Abandoned});
  services.store.prompt.automatic = random_.Pick(std::vector<std::optional<StoreAnswer>>{
      std::nullopt, StoreAnswer::Buy, StoreAnswer::Cancel, StoreAnswer::Decline});
}

void Monkey::Watch() {
  QObject* run = engine::App();
  PlatformGameSessionHandler::OnGameOpen.Listen(run, [this] { OpenSession(); });
  PlatformGameSessionHandler::OnGameRefused.Listen(run, [this] { RefuseGame(); });
  const auto end = [this](int) {
    if (++session_.ends > 1) Find("A game ended twice.");
  };
  PlatformGameSessionHandler::OnGameEnd.Listen(run, end);
  PlatformGameSessionHandler::OnGameClosedSettingsExit.Listen(run, end);
  using backend::ZintoClientApi;
  ZintoClientApi::OnOperationBegun.Listen(run, [this] { refreshes_.OperationBegun(robot_.Server().RequestCount()); });
  ZintoClientApi::OnOperationEnded.Listen(run, [this](int sends, bool isLacking) {
    if (sends == 0 && !isLacking) Find("An operation ended without its request being sent.");
  });
}

// The restart has let go of what the server held, and its answers came before the last run ended. An entry paid in it
// and cut off by the restart is lost with the run, as it would be on a phone, and is not counted against the next. A
// delay that has caught nothing yet goes on to the next run's first requests.
void Monkey::BeginRun() {
  ReadTraffic();
  refreshes_.Restarted(robot_.Server().RequestCount());
  session_ = {};
  unopenedFee_.reset();
}

void Monkey::OpenSession() {
  // The fee of this entry came before the game opened.
  ReadTraffic();
  unopenedFee_.reset();
  const auto& tournament = platform::CreatedGameOptions::Current().createdTournament;
  const auto requests = robot_.Server().Requests();
  session_ = {.board = tournament ? tournament->tournamentKey.toStdString() : std::string(),
              .firstRequest = requests.empty() ? 0 : requests.back().number + 1};
  gameOpenedAt_ = seconds_;
  reached_ << "a game opened";
}

void Monkey::RefuseGame() {
  ReadTraffic();
  if (unopenedFee_) Find("A fee was taken, and its game was refused: " + unopenedFee_->route);
  unopenedFee_.reset();
}

void Monkey::ReadTraffic() {
  const std::vector<server::LoggedRequest> requests = robot_.Server().Requests();
  for (const QString& finding : refreshes_.Read(requests)) Find(finding);
  for (const server::LoggedRequest& request : requests) {
    if (request.status == 0 || !read_.insert(request.number).second) continue;
    if (request.handled) CheckSent(request);
    if (request.path == REFRESH) reached_ << (IsApplied(request) ? "a token refreshed" : "a refresh failed");
    if (!IsApplied(request)) continue;
    const auto type = request.fields.find("transactionType");
    const bool isFee =
        (request.method == "POST" && request.path == REGISTRATION) ||
        (request.method == "PUT" && request.path == ZINTO && type != request.fields.end() && type->second == ENTRANCE);
    // Other boards, the jackpot's, take scores of their own.
    const auto board = request.fields.find("tournament_name");
    const bool isScore = request.method == "POST" && request.path == SCORE && board != request.fields.end() &&
                         !session_.board.empty() && board->second == session_.board &&
                         request.number >= session_.firstRequest;
    if (isScore) reached_ << "a score sent";
    if (isFee) reached_ << "a fee taken";
    if (isScore && ++session_.scores > 1) Find("A score was sent twice.");
    if (!isFee) continue;
    const QString route = QString::fromStdString(request.method + ' ' + request.path);
    if (unopenedFee_)
      Find(engine::Format("A fee was taken twice for one entry: {0}, then {1}.", unopenedFee_->route, route));
    unopenedFee_ = Fee{.route = route, .since = seconds_};
  }
}

void Monkey::CheckSent(const server::LoggedRequest& request) {
  const QString route = QString::fromStdString(request.method + ' ' + request.path);
  const auto id = request.headers.find("request_id");
  if (id != request.headers.end() && !sentIds_.insert(id->second).second) Find("A request was sent twice: " + route);
  if (request.code == BAD_AMOUNT) Find("The server refused an amount that the app asked for: " + route);
  if (request.code == BAD_SIGNING) {
    const auto stamp = request.headers.find("time_stamp");
    Find(engine::Format("The server refused the signing of {0}, stamped {1}, at {2}.", route,
                        stamp == request.headers.end() ? "nothing" : QString::fromStdString(stamp->second),
                        engine::UniversalText(engine::clock::UtcNow())));
  }
}

// Through a settling wait, as at every frame, so that what is let go is answered in the same order in every run.
void Monkey::LetGo() {
  robot_.Server().Release();
  releaseAt_ = -1;
  engine::http::Settle([this] { return robot_.Server().HeldCount(); });
}

bool Monkey::Settle() {
  LetGo();
  for (float waited = 0; waited < SETTLING_SECONDS; waited += 0.5f) {
    const auto requests = robot_.Server().Requests();
    if (std::ranges::none_of(requests, [](const auto& request) { return request.status == 0; })) return true;
    Wait(0.5f);
  }
  return false;
}

// At rest on a page with the balances shown, the wallet is read without faults, and the screen must agree with it.
void Monkey::CompareBalances() {
  const auto isAtRest = [this] {
    return robot_.Sees("TopBar/Tokens") && robot_.Sees("TopBar/Money") &&
           !PlatformGameSessionHandler::IsSessionOpen() && backend::ZintoClientApi::IsClientLoggedIn();
  };
  if (!isAtRest()) return;
  // A delay asked for earlier and not yet used up would otherwise hold the monkey's own read of the wallet.
  robot_.Server().ClearFaults();
  const bool isSettled = Settle();
  if (isSettled) {
    Note("read the wallet");
    const auto read = backend::ZintoClientApi::GetUserWallet();
    for (int frame = 0; frame < 600 && read.IsRunning(); ++frame) Wait(1.0f / 60);
    Wait(3);
  }
  if (isSettled && Settle() && isAtRest()) {
    const server::Balances wallet = robot_.Server().Wallet();
    const double tokens = NumberIn(robot_.TextOf("TopBar/Tokens"));
    const double money = NumberIn(robot_.TextOf("TopBar/Money"));
    const double skipAds = robot_.Sees("TopBar/SkipAds") ? NumberIn(robot_.TextOf("TopBar/SkipAds")) : wallet.skip_ads;
    reached_ << "balances compared";
    if (std::abs(tokens - wallet.zinto.ToDouble()) > 1e-6 || std::abs(money - wallet.soft_dollar.ToDouble()) > 1e-6 ||
        skipAds != wallet.skip_ads) {
      Find(engine::Format(
          "The screen shows {0} tokens, {1} in money and {2} skips, and the server has {3}, {4} and {5}.", tokens,
          money, skipAds, wallet.zinto.ToDouble(), wallet.soft_dollar.ToDouble(), wallet.skip_ads));
    }
  }
  robot_.Server().SetRandomFaults(FAULT_SHARE);
}

void Monkey::Find(const QString& finding) {
  if (!findings_.contains(finding)) findings_ << finding;
}

QString Monkey::Inspect() {
  ReadTraffic();
  const bool isPending = robot_.Server().HeldCount() > 0;
  if (unopenedFee_ && isPending) unopenedFee_->since = seconds_;
  if (unopenedFee_ && seconds_ - unopenedFee_->since > SECONDS_FROM_FEE_TO_GAME)
    Find("A fee was taken, and its game never opened: " + unopenedFee_->route);
  if (const QStringList found = robot_.TakeFaults() + findings_; !found.isEmpty()) return found.join('\n');

  if (robot_.IsInGame()) {
    const auto& options = platform::CreatedGameOptions::Current();
    reached_ << engine::NameOf(options.createdGame->gameName) + '/' + engine::NameOf(options.createdGameType);
  } else {
    reached_ << engine::NameOf(platform::PlatformManager::CurrentPlatformState());
  }
  for (const QString& name : robot::sight::NamesShown()) {
    if (std::ranges::any_of(SCREENS, [&](const char* kind) { return name.endsWith(kind); })) reached_ << name;
  }

  const bool isMeantToHold = robot_.Sees("MaintenancePopup") || robot_.Sees("UpdatePrompt");
  // A cover that takes every tap locks as surely as the switch.
  const bool isOpen = engine::input::IsOpen(engine::input::Gate::App) && !robot_.Tappables().empty();
  if (isMeantToHold || isPending || isOpen) lockedSince_ = seconds_;
  if (seconds_ - lockedSince_ <= LONGEST_LOCK_SECONDS) return "";
  return engine::input::IsOpen(engine::input::Gate::App) ? "Nothing could be tapped for 30 s."
                                                         : "Input has stayed locked.";
}

QStringList Monkey::Missed() const {
  QStringList missed;
  for (const foundation::GameName game : engine::MembersOf<foundation::GameName>()) {
    for (const auto mode : {foundation::GameType::Free, foundation::GameType::Tournament, foundation::GameType::Duel}) {
      const QString name = engine::NameOf(game) + '/' + engine::NameOf(mode);
      if (game != foundation::GameName::none && !reached_.contains(name)) missed << name;
    }
  }
  return missed;
}

QStringList Monkey::Reached() const {
  QStringList names = reached_.values();
  names.sort();
  return names;
}

}  // namespace monkey
