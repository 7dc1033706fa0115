/*
 * Fills one per-run set of records from the fetched configuration and announces when they can be
 * used. Initialize resets the state, awaits the response and hands it to Apply, which logs it and
 * reads it into the records only when its origin is Remote. Each section is then read by one of
 * three rules, which differ in what becomes of values the configuration leaves out. Listeners hear
 * of the ads settings first, and of the end of initialization last.
 */
#include "foundation/remote_config/remote_config_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "sdk/remote_config.h"
#include "sdk/services.h"

namespace foundation {
namespace {

struct State {
  RemoteConfigRecords records;
  bool isInitialized = false;
};

// A section that is absent or does not parse leaves its record as it is.
class Sections {
 public:
  explicit Sections(const engine::Json& config) : config_(config) {}

  bool IsNull(const char* key) const { return config_.contains(key) && config_[key].is_null(); }

  // Fields that the section lacks keep their values.
  template <class T>
  void InPlace(const char* key, T& record) const {
    // The record is also the draft, passed by value, so parsing starts from a copy of the current
    // values.
    Read(key, record, record);
  }

  // Fields that the section lacks are zero.
  template <class T>
  void Whole(const char* key, T& record) const {
    // The draft starts empty, so a section that is present replaces the whole record, including
    // defaults set in RemoteConfigRecords. An empty BingoGameSettingsConfig turns the ball reward
    // time from 4 into 0.
    Read(key, T{}, record);
  }

  // A missing one is zero.
  template <class T>
  void Scalar(const char* key, T& value) const {
    // Cleared before reading, so an absent, null or unreadable value ends as zero or false and not
    // as its default. Without GameReviveZintoFee, the fee goes from 200 to 0.
    value = {};
    Whole(key, value);
  }

 private:
  // Parsing works on the draft, and the record changes only on success, so a section that fails
  // halfway cannot leave it half updated. Absent and null sections are passed over without an
  // error.
  template <class T>
  void Read(const char* key, T draft, T& record) const {
    if (!config_.contains(key) || IsNull(key)) return;
    if (engine::ReadJson(config_[key], draft)) {
      record = std::move(draft);
    } else {
      engine::log::Error(QString("The remote configuration's %1 does not parse.").arg(key));
    }
  }

  // Borrowed, so the configuration must outlive this reader.
  const engine::Json& config_;
};

void ReadRecords(const engine::Json& config, RemoteConfigRecords& records) {
  const Sections read(config);
  read.Whole("GameDataConfigCollection", records.gameDataConfigCollection);
  // IsNull is true only for a key that is present and null. An absent section leaves the list
  // empty of a value and so gives the second message.
  if (read.IsNull("GameDataConfigCollection")) {
    engine::log::Info("gameDataConfigCollection is null!");
  } else if (!records.gameDataConfigCollection.gameDataConfigs) {
    engine::log::Info("gameDataConfigCollection gameDataConfigs is null!");
  }
  read.InPlace("GameUnlockSettingsConfig", records.gameUnlockSettingsConfig);
  read.InPlace("ZintoSettingsConfig", records.zintoSettingsConfig);
  read.InPlace("AdsSettingsConfig", records.adsSettingsConfig);
  read.InPlace("BoosterSettingsConfig", records.boosterSettingsConfig);
  read.Whole("BingoGameSettingsConfig", records.bingoGameSettings);
  read.InPlace("LexovaGameConditionalRewardSettingsConfig", records.lexovaGameConditionalRewardSettingsConfig);
  read.InPlace("SerunaGameConditionalRewardSettingsConfig", records.serunaGameConditionalRewardSettingsConfig);
  read.InPlace("TriviaGameConditionalRewardSettingsConfig", records.triviaGameConditionalRewardSettingsConfig);
  read.InPlace("BolvoGameConditionalRewardSettingsConfig", records.bolvoGameConditionalRewardSettingsConfig);
  read.InPlace("K2048GameConditionalRewardSettingsConfig", records.k2048GameConditionalRewardSettingsConfig);
  read.Scalar("WordPoolIndex", records.wordPoolIndex);
  read.Whole("PaymentBinanceSettingsConfig", records.paymentBinanceSettingsConfig);
  read.InPlace("PaymentOKXSettingsConfig", records.paymentOKXSettingsConfig);
  read.Whole("PaymentZiveDuvodSettingsConfig", records.paymentZiveDuvodSettingsConfig);
  read.Whole("PaymentPlaidSettingsConfig", records.paymentPlaidSettingsConfig);
  read.InPlace("DuelSettingsConfig", records.duelSettingsConfig);
  read.Scalar("GameReviveZintoFee", records.gameReviveZintoFeeAmount);
  read.Scalar("GameInterAdsPlacement", records.gameInterAdsPlacement);
  read.Scalar("GameEntranceTransactionActive", records.gameEntranceTransactionActive);
  read.InPlace("BinanceCoinPromotionConfig", records.binanceCoinPromotionConfig);
}

void Apply(const sdk::ConfigResponse& response, RemoteConfigRecords& records) {
  engine::log::Info(QString::fromUtf8(engine::JsonText(response.config)));
  switch (response.origin) {
    case sdk::ConfigOrigin::Default:
      engine::log::Info("No settings loaded this session; using default values.");
      break;
    case sdk::ConfigOrigin::Cached:
      engine::log::Info("No settings loaded this session; using cached values from a previous session.");
      break;
    case sdk::ConfigOrigin::Remote:
      engine::log::Info("New settings loaded this session; update values accordingly.");
      ReadRecords(response.config, records);
      // Raised after all sections are read, so listeners get the new values, but while
      // IsInitialized() is still false. It is raised even if the ads section was missing.
      RemoteConfigManager::OnAdsSettingsRead.Raise(records.adsSettingsConfig);
      break;
  }
}

}  // namespace

engine::Task<> RemoteConfigManager::Initialize() {
  State& state = engine::PerRun<State>();
  // A repeated call starts from the defaults again and reads as not initialized until it ends.
  state = {};
  if (engine::Setting<bool>("/services/useRemote")) {
    Apply(co_await sdk::Services::Current().remoteConfig.Fetch(), state.records);
  }
  // Set before the event, so that listeners asking IsInitialized() get true. With the remote
  // setting off, both steps still happen and the records keep their defaults.
  state.isInitialized = true;
  OnInitialized.Raise();
}

bool RemoteConfigManager::IsInitialized() { return engine::PerRun<State>().isInitialized; }

// The reference is to the live records, which Initialize resets and fills in place.
const RemoteConfigRecords& RemoteConfigManager::Records() { return engine::PerRun<State>().records; }

}  // namespace foundation
