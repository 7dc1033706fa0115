#pragma once

#include <QObject>
#include <optional>

#include "engine/time/routine.h"
#include "sdk/local/web_page.h"
#include "sdk/web_view.h"

namespace sdk::local {

enum class WebViewAnswer { Cancel, Finish };

// Really fetches its pages, so whatever a visit does on the server is done.
class LocalWebView final : public QObject, public WebView {
 public:
  // While this is set, each page is answered with it as soon as it has loaded.
  std::optional<WebViewAnswer> automatic;
  QStringList opened;

  // Null unless the view is showing.
  const WebPage* Page() const { return page_ ? &*page_ : nullptr; }
  engine::Event<> OnPageChanged;

  void Navigate(const QUrl& url);
  // Finish follows the page's first link. Cancel leaves through the app's own scheme.
  void Answer(WebViewAnswer answer);

  void Open(const QString& url, const WebViewOptions& options) override;
  void Close() override;
  bool IsOpen() const override { return isOpen_; }

 private:
  engine::Task<> Begin(QUrl url);
  engine::Task<> Load(QUrl url);
  void SetPage(std::optional<WebPage> page);

  bool isOpen_ = false;
  int visit_ = 0;  // rises whenever what is on its way is no longer wanted
  QStringList customSchemes_;
  std::optional<WebPage> page_;
};

}  // namespace sdk::local
