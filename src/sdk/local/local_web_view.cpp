/*
 * Fetches web pages as plain headings, sentences and links, and walks from one to the next until
 * the view closes or a custom scheme is reached. Open starts Begin, which waits a frame and hands
 * over to Load; Load fetches, parses with ReadWebPage and publishes through SetPage. After each
 * wait the coroutine compares visit_ with the number it held before, so one that Close or a newer
 * Load has overtaken stops.
 */
#include "sdk/local/local_web_view.h"

#include "engine/core/device.h"
#include "engine/io/http.h"
#include "engine/text/terms.h"

namespace sdk::local {
namespace {

constexpr float TIMEOUT_SECONDS = 20;
// Long enough to read a page that only passes the visitor on.
constexpr float REFRESH_SECONDS = 1;

}  // namespace

void LocalWebView::Navigate(const QUrl& url) {
  if (!page_) return;
  // An address that is neither a custom scheme nor a web address is ignored, and the page stays.
  if (customSchemes_.contains(url.scheme())) {
    OnReceivedData.Raise({url.scheme(), url.host() + url.path(), url.query(QUrl::FullyEncoded)});
  } else if (engine::IsWebAddress(url)) {
    Load(url);
  }
}

void LocalWebView::Answer(WebViewAnswer answer) {
  if (!page_) return;
  if (answer == WebViewAnswer::Finish && !page_->links.empty()) return Navigate(QUrl(page_->links.front().url));

  // A listener may close the view or open another during Navigate. Either raises visit_, and
  // closing again would then hit the new view.
  const int visit = visit_;
  if (!customSchemes_.isEmpty()) Navigate(QUrl(customSchemes_.front() + "://cancelled"));
  // Nobody is left behind a view that the app failed to close.
  if (visit == visit_) Close();
}

void LocalWebView::Open(const QString& url, const WebViewOptions& options) {
  Close();
  isOpen_ = true;
  opened << url;
  customSchemes_ = options.customSchemes;
  Begin(QUrl(url));
}

void LocalWebView::Close() {
  ++visit_;
  isOpen_ = false;
  SetPage(std::nullopt);
}

engine::Task<> LocalWebView::Begin(QUrl url) {
  const int visit = visit_;
  co_await engine::NextFrame();
  if (visit == visit_) OnFinishedInit.Raise();
  // Checked again, because a listener of OnFinishedInit may have closed the view.
  if (visit == visit_) Load(url);
}

engine::Task<> LocalWebView::Load(QUrl url) {
  const int visit = ++visit_;
  WebPage page;
  page.url = url;
  SetPage(page);

  engine::http::Request request;
  request.url = url.toString(QUrl::FullyEncoded);
  request.headers = {{"Accept-Language", engine::terms::Current().code}};
  request.timeout = TIMEOUT_SECONDS;
  const engine::http::Response response = co_await engine::http::Send(request);
  if (visit != visit_) co_return;

  // Holds unless the response succeeds, when ReadWebPage replaces the whole page, state included.
  page.state = WebPage::State::Failed;
  if (response.IsSuccess()) page = ReadWebPage(url, QString::fromUtf8(response.body));
  SetPage(page);

  // A page that goes on by itself gets no automatic answer.
  if (!page.next.isEmpty()) {
    co_await engine::RealSeconds(REFRESH_SECONDS);
    if (visit == visit_) Navigate(page.next);
  } else if (automatic) {
    Answer(*automatic);
  }
}

void LocalWebView::SetPage(std::optional<WebPage> page) {
  page_ = std::move(page);
  OnPageChanged.Raise();
}

}  // namespace sdk::local
