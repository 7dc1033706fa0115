#pragma once

#include <string>

#include "server/core/request.h"

namespace server {

// A web page made from data/pages.json, in the visitor's language.
class Page {
 public:
  // With a brand of data/pictures.json, the page is headed by its picture and speaks in its name.
  Page(Request& request, const std::string& name, const std::string& brand = {});

  std::string Term(const std::string& name) const { return texts_.at(name).get<std::string>(); }
  void AddLink(const std::string& label, const std::string& url);
  // The browser leaves for that address at once.
  void GoOnTo(const std::string& url);
  Reply Render() const;

 private:
  std::string language_;
  const Json& texts_;
  std::string title_;
  std::string content_;
};

}  // namespace server
