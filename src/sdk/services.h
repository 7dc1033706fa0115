#pragma once

namespace sdk {

class Ads;
class Analytics;
class Attribution;
class CoreServices;
class GoogleSignIn;
class Haptics;
class Push;
class RemoteConfig;
class Review;
class Sharing;
class Social;
class Store;
class WebView;

// The outside services of this run: sdk::Services::Current().ads. Include the header of each one you use beside it.
struct Services {
  Ads& ads;
  Analytics& analytics;
  Attribution& attribution;
  CoreServices& core;
  GoogleSignIn& googleSignIn;
  Haptics& haptics;
  Push& push;
  RemoteConfig& remoteConfig;
  Review& review;
  Sharing& sharing;
  Social& social;
  Store& store;
  WebView& webView;

  static Services Current();
};

}  // namespace sdk
