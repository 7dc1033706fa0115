#include "server/web/pictures.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

#include "server/web/markup.h"

namespace server {
namespace {

// A name's font size: as large as the room beside the emblem allows.
constexpr int LARGEST_NAME_SIZE = 120;
constexpr int NAME_ROOM = 800;
// Light compression: other requests wait while a picture is drawn.
constexpr int PNG_QUALITY = 80;

QByteArray Art(const std::string& folder, const std::string& name, const Json& brand) {
  const std::optional<std::string> svg = ReadEmbedded(fmt::format("art/{}/{}.svg", folder, name));
  Require(svg.has_value(), Error::NotFound);
  const auto title = brand.at("title").get<std::string>();
  const int size = std::min(LARGEST_NAME_SIZE, NAME_ROOM / static_cast<int>(title.size()));
  return QByteArray::fromStdString(Fill(*svg, {{"light", brand.at("light").get<std::string>()},
                                               {"dark", brand.at("dark").get<std::string>()},
                                               {"size", std::to_string(size)},
                                               {"title", Escape(title)}}));
}

Reply ServePicture(Request& request) {
  const QRegularExpressionMatch path = QRegularExpression(QStringLiteral(R"(^pictures/(\w+)/(\w+)\.png$)"))
                                           .match(QString::fromStdString(request.Path()));
  Require(path.hasMatch(), Error::NotFound);
  return {.content_type = "image/png",
          .body = DrawPicture(request, path.captured(1).toStdString(), path.captured(2).toStdString())};
}

}  // namespace

const Json& Brand(Context& context, const std::string& name) {
  const Json* brand = FindBy(context.seeds["pictures"], "name", name);
  Require(brand != nullptr, Error::NotFound);
  return *brand;
}

std::string PictureUrl(const Context& context, const std::string& frame, const std::string& brand) {
  return fmt::format("{}pictures/{}/{}.png", context.base_url, frame, brand);
}

std::string DrawPicture(Context& context, const std::string& frame, const std::string& brand) {
  const Json& look = Brand(context, brand);
  QSvgRenderer backdrop(Art("frames", frame, look));
  QSvgRenderer emblem(Art("emblems", brand, look));
  QImage image(backdrop.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    backdrop.render(&painter);
    emblem.render(&painter, backdrop.boundsOnElement(QStringLiteral("emblem")));
  }
  QBuffer png;
  image.save(&png, "PNG", PNG_QUALITY);
  return png.data().toStdString();
}

void AddPictures(Router& router) { router.Page("GET pictures/*", ServePicture); }

}  // namespace server
