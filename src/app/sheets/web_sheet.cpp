/*
 * Shows the web view's current page and sends link clicks back to it. Each page change refreshes
 * the sheet, and closing it answers Cancel.
 */
#include "app/sheets/web_sheet.h"

#include "sdk/local/stand_ins.h"

namespace app {
namespace {

using sdk::local::WebPage;

sdk::local::LocalWebView& View() { return sdk::local::StandIns::Current().webView; }

}  // namespace

void WebSheet::follow(int link) {
  const WebPage* page = View().Page();
  if (!page || link < 0 || link >= std::ssize(page->links)) return;
  // In the next frame, since the new page takes away the button that is being clicked.
  engine::Post({&View(), [url = page->links[link].url] { View().Navigate(url); }});
}

void WebSheet::OnCreated() {
  closeButton->OnClick.Listen(this, [] { View().Answer(sdk::local::WebViewAnswer::Cancel); });
  View().OnPageChanged.Listen(this, &WebSheet::ShowPage);
  // The page was set before this sheet began to listen, so it is drawn once by hand.
  ShowPage();
}

void WebSheet::ShowPage() {
  const WebPage* page = View().Page();
  if (!page) return;
  // Host and path only: the scheme and any query are left out.
  address = page->url.host() + page->url.path();
  isLoading = page->state == WebPage::State::Loading;
  hasFailed = page->state == WebPage::State::Failed;
  title = page->title;
  paragraphs = page->paragraphs;
  QStringList labels;
  for (const auto& link : page->links) labels << link.label;
  links = labels;
}

}  // namespace app
