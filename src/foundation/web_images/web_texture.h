#pragma once

#include <QString>
#include <optional>

namespace foundation {

// A picture that the backend or the remote configuration refers to.
struct WebTexture {
  QString name;                 // any text; it is made safe before it names a file
  QString path;                 // the cache folder
  std::optional<QString> data;  // an address, or the bytes in Base64
  int version = 0;              // a cached file with a lower one is stale
  bool isBase64Encoded = false;
  QString fallBackSprite{};  // an asset such as "Wallet/art/bank.svg", shown only when there is no data

  bool operator==(const WebTexture&) const = default;
};

}  // namespace foundation
