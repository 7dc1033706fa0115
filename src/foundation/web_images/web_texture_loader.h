#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

#include "engine/scene/bitmap.h"
#include "engine/time/routine.h"
#include "foundation/web_images/web_texture.h"

namespace foundation {

struct CachedWebTexture {
  int imageVersion = 0;
  QByteArray imageData;
};

// A null image comes with the reason.
struct LoadedSprite {
  QImage image;
  QString error;
};

// Fetches each picture once, and then serves it from memory or from the data folder.
class WebTextureLoader {
 public:
  // Shows the picture and answers true, or leaves the target as it is and answers false. Of two pictures that are on
  // their way to one target, such as a recycled row, the later wins.
  static engine::Task<bool> SetAsync(engine::Bitmap* image, WebTexture webTexture);
  static engine::Task<LoadedSprite> LoadSpriteAsync(WebTexture webTexture);

  static std::optional<QImage> CheckFirstLevelCache(const WebTexture& webTexture);
  static engine::Task<std::optional<CachedWebTexture>> ReadFileAsync(QString path);
  static engine::Task<bool> WriteToFileAsync(QString path, CachedWebTexture record);
  static std::optional<QByteArray> DecodeBase64Image(const QString& text);

  // Within the data folder. Different names never share a file, and none leaves its folder.
  static QString FilePath(const WebTexture& webTexture);
};

}  // namespace foundation
