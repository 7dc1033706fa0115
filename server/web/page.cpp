/*
 * Builds a page from seeded texts: the constructor picks the language and writes heading and
 * paragraphs, AddLink and GoOnTo append markup, and Render sets it all into the template. The text
 * kept in title_ is raw and is escaped where it is used.
 */
#include "server/web/page.h"

#include <fmt/format.h>

#include "server/web/markup.h"
#include "server/web/pictures.h"

namespace server {
namespace {

std::string LanguageOf(Request& request) {
  // "tr-TR,tr;q=0.9" becomes "tr"; a language without texts falls back to English.
  const std::string wanted =
      (request.Has("lang") ? request.Text("lang") : request.Header("accept-language")).substr(0, 2);
  return request.seeds["pages"].contains(wanted) ? wanted : "en";
}

}  // namespace

// The lookup for texts_ uses language_, so language_ must stay declared first. texts_ refers into
// the seeds, which must outlive the page.
Page::Page(Request& request, const std::string& name, const std::string& brand)
    : language_(LanguageOf(request)), texts_(request.seeds["pages"].at(language_)) {
  const Json& page = texts_.at(name);
  title_ = page.at("title").get<std::string>();
  if (!brand.empty()) {
    title_ = Fill(title_, {{"brand", Brand(request, brand).at("title").get<std::string>()}});
    content_ = fmt::format("<img src=\"{}\" alt=\"\">\n", Escape(PictureUrl(request, "title", brand)));
  }
  content_ += fmt::format("<h1>{}</h1>\n", Escape(title_));
  for (const Json& paragraph : page.at("paragraphs")) {
    content_ += fmt::format("<p>{}</p>\n", Escape(paragraph.get<std::string>()));
  }
}

void Page::AddLink(const std::string& label, const std::string& url) {
  content_ += fmt::format("<a href=\"{}\">{}</a>\n", Escape(url), Escape(label));
}

void Page::GoOnTo(const std::string& url) {
  content_ += fmt::format("<meta http-equiv=\"refresh\" content=\"0; url={}\">\n", Escape(url));
}

Reply Page::Render() const {
  // The content goes last: Fill works in order, and a mark such as "{title}" inside it would
  // otherwise be replaced.
  return {.content_type = "text/html; charset=utf-8",
          .body = Fill(ReadEmbedded("art/page.html").value(), {{"language", language_},
                                                               {"title", Escape(title_)},
                                                               {"footer", Escape(Term("footer"))},
                                                               {"content", content_}})};
}

}  // namespace server
