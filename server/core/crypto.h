#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct evp_pkey_st;

namespace server {

std::string Sha256Hex(std::string_view bytes);
// Hexadecimal digits from the system's secure generator.
std::string SecureHex(std::size_t digits);
// Compares in constant time.
bool SameSecret(std::string_view a, std::string_view b);

std::string EncodeBase64(std::string_view bytes);
std::optional<std::string> DecodeBase64(std::string_view text);
std::optional<std::string> DecodeBase64Url(std::string_view text);

// AES-256-CBC with PKCS#7 padding.
std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

// The server's RSA-2048 key pair, kept in a PEM file. Making one takes a while, so it is read or made in the
// background and its first use waits.
class RsaKey {
 public:
  explicit RsaKey(const std::filesystem::path& file);

  std::string PublicXml() const;
  // PKCS#1 v1.5. A wrong cipher text may yield noise instead of nothing.
  std::optional<std::string> Decrypt(std::string_view cipher) const;

 private:
  std::shared_future<std::shared_ptr<evp_pkey_st>> key_;
};

}  // namespace server
