/*
 * Reduces HTML to a title, paragraphs, links and an onward address, by letting QTextDocument split
 * it into blocks and sorting the fragments of each.
 */
#include "sdk/local/web_page.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace sdk::local {

WebPage ReadWebPage(const QUrl& url, const QString& html) {
  WebPage page;
  page.url = url;
  page.state = WebPage::State::Shown;

  QTextDocument document;
  document.setHtml(html);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QString prose;
    for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
      const QTextCharFormat format = piece.fragment().charFormat();
      const QString text = piece.fragment().text();
      if (format.isAnchor()) {
        // The text of a link goes to the links alone and is missing from the paragraph around it.
        page.links.push_back({text.trimmed(), url.resolved(format.anchorHref())});
      } else if (!format.isImageFormat()) {
        // An image is a fragment too, and its placeholder character would pass for prose.
        prose += text;
      }
    }
    prose = prose.simplified();
    if (prose.isEmpty()) continue;
    if (block.blockFormat().headingLevel() == 1) {
      page.title = prose;
    } else {
      page.paragraphs << prose;
    }
  }

  static const QRegularExpression REFRESH(R"re(http-equiv="refresh" content="\d+; ?url=([^"]+)")re");
  // The captured address is still HTML, so "a=1&amp;b=2" must first become "a=1&b=2".
  if (const auto refresh = REFRESH.match(html); refresh.hasMatch()) {
    page.next = url.resolved(QTextDocumentFragment::fromHtml(refresh.captured(1)).toPlainText());
  }
  return page;
}

}  // namespace sdk::local
