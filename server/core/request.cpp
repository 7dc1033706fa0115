/*
 * Turns the raw fields of a message into checked values, and what cannot be read into a BadRequest
 * that names the field. Text is the base: Int, Amount, JsonField and the signature checks read
 * through it, and TextList through JsonField, so its checks hold for them all.
 */
#include "server/core/request.h"

#include <fmt/format.h>

#include <QString>
#include <algorithm>
#include <charconv>

#include "server/core/crypto.h"

namespace server {
namespace {

constexpr std::size_t DIGEST_LENGTH = 64;
constexpr std::size_t SALT_LENGTH = 10;
constexpr int SIGNED_PREFIX_LENGTH = 10;
constexpr int MAX_JSON_DEPTH = 16;

[[noreturn]] void RefuseField(std::string_view field) {
  throw Refusal(Error::BadRequest, fmt::format("The field \"{}\" is missing or not valid.", field));
}

// The first characters of a UTF-8 text.
std::string SignedPrefix(const std::string& text) {
  // Bytes of the form 10xxxxxx continue a character and are not counted. The search stops at the
  // first byte of the eleventh character, so none is cut in half: "abcdefghijkl" gives
  // "abcdefghij", and a shorter text is returned whole.
  int characters = 0;
  const auto end = std::ranges::find_if(
      text, [&](char byte) { return (byte & 0xC0) != 0x80 && ++characters > SIGNED_PREFIX_LENGTH; });
  return {text.begin(), end};
}

}  // namespace

std::string Request::Header(std::string_view name) const {
  const auto header = message_.headers.find(name);
  return header == message_.headers.end() ? std::string() : header->second;
}

std::string Request::Text(std::string_view field) const {
  const auto found = message_.fields.find(field);
  if (found == message_.fields.end()) RefuseField(field);
  const std::string& text = found->second;
  // Router's answers are printed with the strict dump, which throws on ill-formed UTF-8, so a
  // field that is copied into one must be well-formed.
  if (!QByteArrayView(text).isValidUtf8() || text.find('\0') != std::string::npos) RefuseField(field);
  return text;
}

std::int64_t Request::Int(std::string_view field, std::int64_t min, std::int64_t max) const {
  const std::string text = Text(field);
  const char* const end = text.data() + text.size();
  std::int64_t value = 0;
  const auto [stop, failure] = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "12a" stops before the end, and from_chars takes neither a
  // leading space nor a plus sign.
  if (failure != std::errc() || stop != end || value < min || value > max) RefuseField(field);
  return value;
}

Decimal Request::Amount(std::string_view field) const {
  const std::optional<Decimal> amount = Decimal::Parse(Text(field));
  if (!amount) RefuseField(field);
  return *amount;
}

Json Request::JsonField(std::string_view field) const {
  // Copying and printing JSON recurse, so its depth is bounded here.
  const auto check_depth = [&](int depth, Json::parse_event_t, Json&) {
    if (depth > MAX_JSON_DEPTH) RefuseField(field);
    return true;
  };
  // The false makes ill-formed text come back as a discarded value instead of an exception, so it
  // ends as a refusal of the field.
  Json json = Json::parse(Text(field), check_depth, false);
  if (json.is_discarded()) RefuseField(field);
  return json;
}

std::vector<std::string> Request::TextList(std::string_view field) const {
  const Json list = JsonField(field);
  if (list.is_null()) return {};
  // Checked first, because get would throw the library's own exception on a wrong type, not a
  // Refusal.
  if (!list.is_array() || !std::all_of(list.begin(), list.end(), std::mem_fn(&Json::is_string))) RefuseField(field);
  return list.get<std::vector<std::string>>();
}

void Request::RequireSignature(const std::vector<std::string>& values) const {
  const std::string hash = Text("hash");
  if (hash.size() != DIGEST_LENGTH + SALT_LENGTH) RefuseField("hash");
  const std::string salt = hash.substr(DIGEST_LENGTH);
  std::vector<std::string> prefixes;
  std::ranges::transform(values, std::back_inserter(prefixes), SignedPrefix);
  // The signed text is the values, the salt and the prefixes. With the values "ab" and
  // "12345678901" and the salt S it reads "ab,12345678901Sab,1234567890", so the order of the
  // values matters.
  const std::string digest = Sha256Hex(fmt::format("{}{}{}", fmt::join(values, ","), salt, fmt::join(prefixes, ",")));
  if (!SameSecret(hash, digest + salt)) RefuseField("hash");
}

void Request::RequireSignedFields(std::initializer_list<std::string_view> fields) const {
  std::vector<std::string> values;
  for (const std::string_view field : fields) values.push_back(Text(field));
  RequireSignature(values);
}

}  // namespace server
