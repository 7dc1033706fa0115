/*
 * Draws brand pictures by filling a frame and an emblem SVG with the brand's name and colours and
 * painting the second into the first. The page route serves them as PNG, and InlineLogo keeps the
 * Base64 of a logo in the database. Both go through LayersOf, which refuses unknown names before
 * any drawing.
 */
#include "server/web/pictures.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>

#include "server/core/crypto.h"
#include "server/web/markup.h"

namespace server {
namespace {

// A logo that travels inside an answer is drawn once, since drawing takes longer than all the rest of that answer.
constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS inline_logos (brand TEXT PRIMARY KEY, version INTEGER NOT NULL, data TEXT NOT NULL);
)";

// A name's font size: as large as the room beside the emblem allows.
constexpr int LARGEST_NAME_SIZE = 120;
// Divided by the name's length in bytes: 5 give 160, capped at 120, and 16 give 50. A title must
// not be empty.
constexpr int NAME_ROOM = 800;
// Light compression: on loopback, time counts for more than size.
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

// As SVG.
struct Layers {
  QByteArray frame;
  QByteArray emblem;
};

Layers LayersOf(Context& context, const std::string& frame, const std::string& brand) {
  const Json& look = Brand(context, brand);
  return {Art("frames", frame, look), Art("emblems", brand, look)};
}

std::string DrawAsPng(const Layers& layers) {
  QSvgRenderer backdrop(layers.frame);
  QSvgRenderer emblem(layers.emblem);
  QImage image(backdrop.defaultSize(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The block ends the painter before the image is saved.
    QPainter painter(&image);
    backdrop.render(&painter);
    // The frame marks the emblem's place with an element whose id is "emblem".
    emblem.render(&painter, backdrop.boundsOnElement(QStringLiteral("emblem")));
  }
  QBuffer png;
  image.save(&png, "PNG", PNG_QUALITY);
  return png.data().toStdString();
}

Reply ServePicture(Request& request) {
  // \w matches neither a slash nor a dot, so the two names cannot reach outside their folders.
  const QRegularExpressionMatch path = QRegularExpression(QStringLiteral(R"(^pictures/(\w+)/(\w+)\.png$)"))
                                           .match(QString::fromStdString(request.Path()));
  Require(path.hasMatch(), Error::NotFound);
  const Layers layers = LayersOf(request, path.captured(1).toStdString(), path.captured(2).toStdString());
  // Drawing is left for later, while unknown names were already refused above. The lambda copies
  // the layers, since it outlives this function's locals.
  request.late_body = [layers] { return DrawAsPng(layers); };
  return {.content_type = "image/png"};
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

std::string InlineLogo(Context& context, const std::string& brand) {
  // After PICTURE_VERSION is raised, the old row no longer matches; the logo is drawn again and
  // REPLACE overwrites the row, as brand is the key.
  const SqlValue kept =
      context.db.Value("SELECT data FROM inline_logos WHERE brand = ? AND version = ?", {brand, PICTURE_VERSION});
  if (!kept.IsNull()) return kept.Text();
  const std::string data = EncodeBase64(DrawAsPng(LayersOf(context, "logo", brand)));
  context.db.Run("REPLACE INTO inline_logos VALUES (?, ?, ?)", {brand, PICTURE_VERSION, data});
  return data;
}

void AddPictures(Router& router) {
  router.Schema(SCHEMA);
  router.Page("GET pictures/*", ServePicture);
}

}  // namespace server
