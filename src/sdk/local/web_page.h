#pragma once

#include <QStringList>
#include <QUrl>
#include <vector>

namespace sdk::local {

struct WebLink {
  QString label;
  QUrl url;
};

// As much of a page as the stand-in can draw: its heading, its sentences and its links.
struct WebPage {
  enum class State { Loading, Shown, Failed };

  QUrl url;
  State state = State::Loading;
  QString title;
  QStringList paragraphs;
  std::vector<WebLink> links;
  QUrl next;  // where it goes on to by itself
};

WebPage ReadWebPage(const QUrl& url, const QString& html);

}  // namespace sdk::local
