#pragma once

#include <QStringList>

#include "engine/core/event.h"

namespace sdk {

struct WebViewOptions {
  bool allowsJavaScript = false;
  bool allowsScriptedWindows = false;
  bool allowsMultipleWindows = false;
  bool usesWideViewPort = false;
  bool loadsInOverviewMode = false;
  QStringList customSchemes;  // a navigation to one of these is reported instead of followed
};

// "zinto://bank-link?status=linked" is the scheme "zinto", the path "bank-link" and the query "status=linked".
struct WebViewMessage {
  QString scheme;
  QString path;
  QString query;  // may carry tokens: never log it
};

// A full-screen page inside the app. There is one at a time.
class WebView {
 public:
  virtual ~WebView() = default;

  // Takes the place of an open view. In a later frame it raises OnFinishedInit, shows itself and loads the address.
  virtual void Open(const QString& url, const WebViewOptions& options) = 0;
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;

  engine::Event<> OnFinishedInit;
  engine::Event<WebViewMessage> OnReceivedData;
};

}  // namespace sdk
