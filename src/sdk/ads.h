#pragma once

#include <QString>

#include "engine/core/event.h"
#include "engine/time/routine.h"
#include "sdk/outcome.h"

namespace sdk {

enum class AdFormat { Interstitial, Rewarded };

struct AdInfo {
  QString adUnitId;
  QString placement;
  QString networkName;
  double revenue = 0;  // of this impression, in US dollars
  QString revenuePrecision;
};

// A shown ad raises displayed, revenue paid, reward received (if earned) and hidden, in that order; or display failed
// alone. Either way it is used up.
struct AdEvents {
  engine::Event<AdInfo> OnLoaded;
  engine::Event<QString> OnLoadFailed;
  engine::Event<AdInfo> OnDisplayed;
  engine::Event<AdInfo> OnDisplayFailed;
  engine::Event<AdInfo> OnClicked;
  engine::Event<AdInfo> OnRevenuePaid;
  engine::Event<AdInfo> OnRewardReceived;
  engine::Event<AdInfo> OnHidden;
};

// Ad mediation. No event is raised within the call that causes it.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Initialize(const QString& sdkKey, const QString& userId) = 0;
  // One of the mediated networks needs a start of its own.
  virtual engine::Task<Outcome> InitializeSecondNetwork() = 0;
  virtual QString CountryCode() const = 0;

  virtual void Load(AdFormat format, const QString& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const QString& adUnitId) const = 0;
  virtual void Show(AdFormat format, const QString& adUnitId, const QString& placement) = 0;

  virtual void ShowMediationDebugger() = 0;

  engine::Event<> OnInitialized;
  AdEvents interstitial;
  AdEvents rewarded;
};

}  // namespace sdk
