/*
 * Finds a picture in memory, then in its cache file, then behind its web address or in its Base64
 * text, and decodes it at the size that the caller's fitting asks for. Fetched bytes are decoded
 * before they are written to the cache file, and they stay in memory only when that write fails.
 * SetAsync takes the same path for a target on screen and numbers its loads, so that a late
 * arrival cannot replace a newer picture. The lookup state is held per run.
 */
#include "foundation/web_images/web_texture_loader.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QPointer>
#include <QSet>
#include <functional>

#include "engine/core/device.h"
#include "engine/crypto/crypto.h"
#include "engine/io/http.h"
#include "engine/io/storage.h"
#include "foundation/core/custom_logger.h"

namespace foundation {
namespace {

constexpr int FALLBACK_PIXELS = 512;
constexpr float DOWNLOAD_TIMEOUT_SECONDS = 30;

struct State {
  // By file path, as they came, only those whose file could not be written: the rest are read from their files again,
  // since a picture is decoded for each target at the size that it is shown and its bytes would only wait in memory.
  QHash<QString, QByteArray> sprites;
  // The files already served in this run, which a higher version sends to the web only in a later one.
  QSet<QString> served;
  QHash<const engine::Bitmap*, int> awaited;  // the latest load of each target that is still on its way
  int loadCount = 0;
};

// The form on disk. JSON text cannot hold raw bytes, so the picture is kept in Base64 beside its
// version.
struct CacheFile {
  int imageVersion = 0;
  QString imageData;

  void Describe(auto& field) { field("ImageVersion", imageVersion)("ImageData", imageData); }
};

struct Fetched {
  QByteArray bytes;
  QString error;
};

// Percent escapes, so it can be undone. A lone % is the empty name.
QString SafeFileName(const QString& name) {
  if (name.isEmpty()) return "%";
  // These two would name the folder itself or its parent, and the replacements below would leave
  // them unchanged.
  if (name == "." || name == "..") return QString("%2E").repeated(name.size());
  QString safe = name;
  // The percent sign goes first, or the other escapes would be escaped again: "a/b%" becomes
  // "a%2Fb%25".
  return safe.replace('%', "%25").replace('/', "%2F").replace('\\', "%5C").replace(QChar(0), "%00");
}

// The size to decode a picture of the given size at.
using Fitting = std::function<QSize(QSize)>;

QImage Read(QByteArray bytes, const char* format, const Fitting& fitting, QString* error = nullptr) {
  QBuffer buffer(&bytes);
  QImageReader reader(&buffer, format);
  // Asked first, since the decoders complain of what is not theirs.
  if (format && !reader.canRead()) return {};
  // The scaled size has to be set before read(). A format that cannot tell its size in advance is
  // decoded unscaled.
  if (const QSize size = reader.size(); size.isValid()) reader.setScaledSize(fitting(size));
  QImage image = reader.read();
  if (image.isNull() && error) *error = reader.errorString();
  return image;
}

// Bytes from outside reach only these two decoders.
QImage Decode(const QByteArray& bytes, const Fitting& fitting) {
  const QImage png = Read(bytes, "PNG", fitting);
  return png.isNull() ? Read(bytes, "JPEG", fitting) : png;
}

QSize AsItIs(QSize size) { return size; }

LoadedSprite Failure(QString error) { return {{}, std::move(error)}; }

LoadedSprite LoadFallback(const QString& asset, const Fitting& fitting) {
  if (asset.isEmpty()) return Failure("Image data is empty");
  QString error;
  // The size is first fitted to a box of 512, so an asset of 24 by 12 is offered to the fitting as
  // 512 by 256.
  const QImage image = Read(
      engine::ReadAsset(asset), nullptr,
      [&](QSize size) { return fitting(size.scaled(FALLBACK_PIXELS, FALLBACK_PIXELS, Qt::KeepAspectRatio)); }, &error);
  return image.isNull() ? Failure(error) : LoadedSprite{image, {}};
}

// The text is taken by value, since a reference could dangle while the coroutine is suspended.
engine::Task<Fetched> Fetch(QString data, bool isBase64Encoded) {
  if (isBase64Encoded) {
    const auto bytes = WebTextureLoader::DecodeBase64Image(data);
    co_return bytes ? Fetched{*bytes, {}} : Fetched{{}, "The data is not Base64"};
  }
  if (!engine::IsWebAddress(QUrl(data))) co_return {{}, "The address is neither http nor https"};

  engine::http::Request request;
  request.url = data;
  request.timeout = DOWNLOAD_TIMEOUT_SECONDS;
  const engine::http::Response response = co_await engine::http::Send(request);
  if (response.IsSuccess()) co_return {response.body, {}};
  co_return {{}, response.status == 0 ? response.error : QString("The server answered %1").arg(response.status)};
}

QSet<QString>& Served() { return engine::PerRun<State>().served; }

void Remember(const QString& file, const QByteArray& bytes) {
  auto& sprites = engine::PerRun<State>().sprites;
  // Two loads of one file can both get here; the bytes of the first stay.
  if (!sprites.contains(file)) sprites.insert(file, bytes);
}

// No value means that the file is not in memory, while a null image inside means that its bytes
// did not decode.
std::optional<QImage> FromMemory(const QString& file, const Fitting& fitting) {
  const auto& sprites = engine::PerRun<State>().sprites;
  const auto known = sprites.constFind(file);
  if (known == sprites.cend()) return std::nullopt;
  CustomLogger::Log("Hit l1 cache", LogLevel::Info);
  return Decode(*known, fitting);
}

engine::Task<LoadedSprite> Load(WebTexture webTexture, Fitting fitting) {
  if (!webTexture.data) co_return LoadFallback(webTexture.fallBackSprite, fitting);
  const QString file = WebTextureLoader::FilePath(webTexture);
  if (const auto sprite = FromMemory(file, fitting)) co_return {*sprite, {}};

  if (const std::optional<CachedWebTexture> cached = co_await WebTextureLoader::ReadFileAsync(file)) {
    // With version 3 wanted, a file of version 2 is passed over unless this run has already served
    // it, and a file of version 4 is used as it is. A stale file and one that does not decode both
    // fall through to the fetch, whose write replaces them.
    if (cached->imageVersion < webTexture.version && !Served().contains(file)) {
      CustomLogger::Log("Image version changed, new image will be downloaded", LogLevel::Info);
    } else if (const QImage image = Decode(cached->imageData, fitting); image.isNull()) {
      engine::storage::ReportDamaged(file);
    } else {
      Served().insert(file);
      co_return {image, {}};
    }
  }

  const Fetched fetched = co_await Fetch(*webTexture.data, webTexture.isBase64Encoded);
  if (!fetched.error.isEmpty()) co_return Failure(fetched.error);
  CustomLogger::Log("Image downloaded from web or decoded from base64", LogLevel::Info);
  // Decoded before the write, so that bytes which are no picture never reach the cache file.
  const QImage image = Decode(fetched.bytes, fitting);
  if (image.isNull()) co_return Failure("The data is not an image");

  const CachedWebTexture record{webTexture.version, fetched.bytes};
  if (!co_await WebTextureLoader::WriteToFileAsync(file, record)) {
    // Load asks the memory first, so the next request for this file needs no second fetch.
    Remember(file, fetched.bytes);
    co_return Failure("The cache file could not be written");
  }
  Served().insert(file);
  co_return {image, {}};
}

}  // namespace

engine::Task<bool> WebTextureLoader::SetAsync(engine::Bitmap* image, WebTexture webTexture) {
  State& state = engine::PerRun<State>();
  const QPointer target(image);
  // A later load for the same target overwrites this number, which is how the earlier one learns
  // that it was overtaken.
  const int load = state.awaited[image] = ++state.loadCount;
  // At the size that the target has when the picture arrives.
  const LoadedSprite sprite =
      co_await Load(std::move(webTexture), [target](QSize size) { return target ? target->PixelsFor(size) : size; });
  // If loads 5 and 6 run for one target, 5 finds 6 here and leaves the entry alone. Once 6 has
  // removed it, a 5 that arrives last reads the default 0, which no load has, since the numbers
  // start at 1.
  const bool isLatest = state.awaited.value(image) == load;
  if (isLatest) state.awaited.remove(image);

  if (sprite.image.isNull()) {
    CustomLogger::Log("Exception while downloading image " + sprite.error, LogLevel::Error);
    co_return false;
  }
  if (!target || !isLatest) {
    CustomLogger::Log("An image arrived that is no longer wanted", LogLevel::Info);
    co_return false;
  }
  target->SetImage(sprite.image);
  co_return true;
}

engine::Task<LoadedSprite> WebTextureLoader::LoadSpriteAsync(WebTexture webTexture) {
  return Load(std::move(webTexture), AsItIs);
}

std::optional<QImage> WebTextureLoader::CheckFirstLevelCache(const WebTexture& webTexture) {
  // Finds just the pictures whose file could not be written in this run, not those that are on
  // disk.
  return FromMemory(FilePath(webTexture), AsItIs);
}

// Both a file that gives no text and a damaged one answer with no value, but only the second is
// reported. Whether the bytes are a picture is left to Load.
engine::Task<std::optional<CachedWebTexture>> WebTextureLoader::ReadFileAsync(QString path) {
  const std::optional<QByteArray> text = co_await engine::storage::ReadAsync(path);
  if (!text) co_return std::nullopt;
  const auto file = engine::FromJsonText<CacheFile>(*text);
  const auto bytes = file ? DecodeBase64Image(file->imageData) : std::nullopt;
  if (bytes) co_return CachedWebTexture{file->imageVersion, *bytes};
  engine::storage::ReportDamaged(path);
  co_return std::nullopt;
}

engine::Task<bool> WebTextureLoader::WriteToFileAsync(QString path, CachedWebTexture record) {
  const CacheFile file{record.imageVersion, QString::fromLatin1(record.imageData.toBase64())};
  const bool isWritten = co_await engine::storage::WriteAsync(path, engine::JsonText(engine::ToJson(file)));
  if (isWritten) CustomLogger::Log("Image wrote to a file", LogLevel::Info);
  co_return isWritten;
}

std::optional<QByteArray> WebTextureLoader::DecodeBase64Image(const QString& text) {
  return engine::crypto::DecodeBase64(text.toUtf8());
}

QString WebTextureLoader::FilePath(const WebTexture& webTexture) {
  return webTexture.path + '/' + SafeFileName(webTexture.name);
}

}  // namespace foundation
