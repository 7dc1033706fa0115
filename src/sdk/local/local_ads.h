/*
 * Declares an ad service that is steered from outside: public fields set the fill, the failures
 * and the revenue, and a prompt supplies the viewer's answer. A second prompt receives the
 * mediation report. What is loaded or showing stays private and changes through the calls of the
 * Ads interface.
 */
#pragma once

#include <QObject>
#include <set>

#include "sdk/ads.h"
#include "sdk/local/failures.h"
#include "sdk/local/prompt.h"

namespace sdk::local {

struct AdRequest {
  AdFormat format = AdFormat::Interstitial;
  AdInfo info;
};

// Watched earns the reward, on a rewarded ad only. Revenue is paid for either answer.
enum class AdAnswer { Abandoned, Watched };

struct MediationReport {
  bool isInitialized = false;
  bool isInterstitialReady = false;
  bool isRewardedReady = false;
  // Counts the requests put to the prompt, so ads that failed to display are left out.
  int impressions = 0;
};

class LocalAds final : public QObject, public Ads {
 public:
  Prompt<AdRequest, AdAnswer> prompt;
  Prompt<MediationReport, std::monostate> debugger;

  // Switching it off also takes away the ads that are loaded.
  bool hasFill = true;
  Failures displayFailures;
  Failures secondNetworkFailures;
  double revenue = 0.004;

  QString userId;

  // The person taps the ad that is showing.
  void Click();

  void Initialize(const QString& sdkKey, const QString& userId) override;
  engine::Task<Outcome> InitializeSecondNetwork() override;
  QString CountryCode() const override { return "US"; }
  // The task is not handed to the caller, who learns the result from OnLoaded or OnLoadFailed.
  void Load(AdFormat format, const QString& adUnitId) override { Fetch(format, adUnitId); }
  bool IsReady(AdFormat format, const QString& adUnitId) const override;
  void Show(AdFormat format, const QString& adUnitId, const QString& placement) override;
  void ShowMediationDebugger() override;

 private:
  AdEvents& EventsOf(AdFormat format) { return format == AdFormat::Rewarded ? rewarded : interstitial; }
  AdInfo InfoFor(const QString& adUnitId, const QString& placement = {}) const;
  bool HasAny(AdFormat format) const;
  engine::Task<> Fetch(AdFormat format, QString adUnitId);
  engine::Task<> Present(AdRequest ad);

  bool isInitialized_ = false;
  bool isShowing_ = false;
  // Keyed by format and unit id; loading the same pair twice still gives one showing.
  std::set<std::pair<AdFormat, QString>> loaded_;
};

}  // namespace sdk::local
