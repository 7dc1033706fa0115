/*
 * Defines what the kit's operations take and what their answers are read into. Requests are plain
 * values that the client turns into form fields, while answers list their JSON keys in Describe,
 * often under names that differ from the members'. Answers to whole operations derive from
 * CorvaneResponseCommon; nested parts need not.
 */
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "backend/kit/kit_result.h"
#include "backend/kit/plaid_link_data.h"
#include "foundation/enums.h"

namespace backend {

// Logging in

struct LoginWithCustomIdRequest {
  // Goes into the form and also into the list of values to be signed, so both uses must see the
  // same text.
  QString CustomId;
};

struct LoginWithGoogleRequest {
  QString AuthCode;  // the Google id token
};

// Goes to the same address as LoginWithGoogleRequest. The custom id is what the form has in
// addition, so without it the two requests would look alike.
struct LinkGoogleAccountRequest {
  QString AuthCode;
  QString CustomId;
};

struct LoginResponse : CorvaneResponseCommon {
  QString Email;
  // Read from qel_id, the key whose value other types here call QELId. It is the id that the
  // client sends back as qel_id.
  QString CorvaneId;
  QString DisplayName;
  bool IsGuest = false;
  bool IsNewlyCreated = false;
  QString Token;
  bool IsAlreadyLinked = false;  // the Google account of a link request belongs to a kit account already
  bool IsVerified = false;
  QDateTime EndsAt;

  void Describe(auto& field) {
    field("email", Email)("qel_id", CorvaneId)("display_name", DisplayName)("is_guest", IsGuest);
    field("is_newly_created", IsNewlyCreated)("token", Token)("already_linked", IsAlreadyLinked);
    // The chained call yields the field visitor again, which is handed to the base so that the
    // common fields are described along with these.
    CorvaneResponseCommon::Describe(field("is_verified", IsVerified)("EndsAt", EndsAt));
  }
  bool Accept();
};

// Saving

struct UpdateDisplayNameRequest {
  QString DisplayName;
};

struct UpdateAvatarIdRequest {
  int AvatarId = 0;
};

// Holds just what varies between reports: the client adds the game's id and the player's id
// itself.
struct GameTrackerRequest {
  int gameScore = 0;
  QString JSON_Data;
};

struct UpdatePlayerStatisticsRequest {
  QString QELId;
  int MaxScore = 0;
  QString LeaderboardName;
};

// A value that the link data lacks does not drop its field: the client sends it empty and marks
// the operation as incomplete.
struct AddPlaidBankAccountRequest {
  PlaidLinkData plaidLinkData;
};

// The aliases below are one and the same type, so they cannot be told apart by overloads or
// template specialisations. An answer that gains a field of its own needs its own struct.
struct KitAcknowledgement : CorvaneResponseCommon {
  QString Response;

  void Describe(auto& field) { field("response", Response); }
};
using UpdateDisplayNameResponse = KitAcknowledgement;
using UpdateAvatarIdResponse = KitAcknowledgement;
using UpdatePlayerStatisticsResponse = KitAcknowledgement;
using AddPlaidBankAccountResponse = KitAcknowledgement;

// Leaderboards

struct GetLeaderboardRequest {
  QString LeaderboardName;
  // Appended to the request's path, so 3 gives a path that ends in 3. The default of 0 is not a
  // page and has to be replaced.
  int PageCount = 0;  // the page's number, from 1
};

struct GetLeaderboardAroundPlayerRequest {
  QString LeaderboardName;
};

struct GetLeaderboardNextPageRequest {
  QString NextPageUrl;
  QString LeaderboardName;
  int ItemsPerPage = 0;
};

struct LeaderboardPageLink {
  QString Url;
  QString Label;
  bool Active = false;

  void Describe(auto& field) { field("url", Url)("label", Label)("active", Active); }
};

struct LeaderboardUserResponse {
  QString QELId;
  QString DisplayName;
  int AvatarId = 0;
  bool IsVerified = false;

  void Describe(auto& field) {
    field("qel_id", QELId)("name", DisplayName)("avatar_id", AvatarId)("is_verified", IsVerified);
  }
};

// Serves twice: as an entry of GetLeaderboardResponse, and alone as the whole answer about the
// player's own place. The second use is why a row has the response base.
struct LeaderboardResponseRow : CorvaneResponseCommon {
  QString QELId;
  int MaxScore = 0;
  LeaderboardUserResponse UserResponse;
  int Rank = 0;

  void Describe(auto& field) { field("qel_id", QELId)("max_score", MaxScore)("user", UserResponse)("rank", Rank); }
};

struct GetLeaderboardResponse : CorvaneResponseCommon {
  int CurrentPage = 0;
  int ItemCount = 0;
  int TotalPage = 0;
  int TotalItem = 0;
  std::vector<LeaderboardResponseRow> Data;

  void Describe(auto& field) {
    field("current_page", CurrentPage)("item_count", ItemCount)("total_page", TotalPage)("total_item", TotalItem);
    field("data", Data);
  }
};

// Tournaments

struct TournamentRewardResponseRow {
  int Zinto = 0;
  float SoftDollar = 0;

  void Describe(auto& field) { field("zinto", Zinto)("soft_dollar", SoftDollar); }
};

struct TournamentRewardResponse {
  int id = 0;
  // The JSON key is rules, so renaming the member does not touch the format, but changing the
  // string does.
  std::vector<TournamentRewardResponseRow> rewardRows;  // from rank 1 down

  void Describe(auto& field) { field("id", id)("rules", rewardRows); }
};

// One active tournament.
struct Session {
  int Id = 0;
  QString SessionId;
  QString Name;  // the key of its leaderboard
  int IsActive = 0;
  // Filled from game_id. The client sends this enum as its number under the same key, so its
  // numeric values are part of the protocol and must not be reordered.
  foundation::GameName GameName{};
  // Both times stay as the text that was received. Compare times through StartsAt and EndsAt, not
  // through these strings.
  QString StartTime;
  QString EndTime;
  float EntranceFee = 0;
  foundation::TransactionCurrency EntranceCurrency{};
  int RewardId = 0;
  QString CreatedAt;
  QString UpdatedAt;
  TournamentRewardResponse reward;
  // Comes from is_total, so the key reads like a flag although the member is an enum.
  foundation::TournamentType TournamentType{};
  QString CardColor;
  QString NameKey;

  // In UTC. They are valid in every session that the kit hands out.
  QDateTime StartsAt() const;
  QDateTime EndsAt() const;

  void Describe(auto& field) {
    field("id", Id)("session_id", SessionId)("name", Name)("is_active", IsActive)("game_id", GameName);
    field("start_time", StartTime)("end_time", EndTime);
    field("entrance_fee", EntranceFee)("entrance_currency", EntranceCurrency)("reward_id", RewardId);
    field("created_at", CreatedAt)("updated_at", UpdatedAt)("reward", reward);
    field("is_total", TournamentType)("color", CardColor)("translation_key", NameKey);
  }
};

// Has no fields, but gives the operation the same shape of parameters as the others: request,
// success, failure.
struct GetAllActiveSessionsRequest {};

struct GetAllActiveSessionsResponse : CorvaneResponseCommon {
  // Optional, so that having no list can be told from an empty list, which means that no
  // tournament is active.
  std::optional<std::vector<Session>> Sessions;

  void Describe(auto& field) { field("data", Sessions); }
  bool Accept();
};

// Words

struct GetWordPoolRequest {
  QString language;  // its code
};

struct GetWordPoolResponse : CorvaneResponseCommon {
  QStringList Words;

  void Describe(auto& field) { field("words", Words); }
};

}  // namespace backend
