/*
 * Implements the client side of the tests: it starts a server on a scratch database, signs and
 * encrypts requests as the server expects them, and sends them over a local connection. Kit and
 * Api add their own proofs, a hash or a set of headers, and both end in Send. SignIn runs the
 * start-up in its required order and stores the tokens and the public key in the fixture, where
 * later calls pick them up. Restart replaces the server but keeps those tokens and the database.
 */
#include "server/tests/served.h"

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

#include "server/core/crypto.h"

namespace server {
namespace {

constexpr char SALT[] = "0123456789";

const Secrets SECRETS{.client_secret = "api-secret",
                      .kit_client_id = "7",
                      .kit_client_secret = "kit-secret-value",
                      .kit_grant_type = "password",
                      .kit_user_name = "app",
                      .kit_password = "p@ss word",
                      .kit_scope = "*"};

// Hashes the values joined by commas, the salt, and the first ten characters of each value joined
// by commas, then appends the salt in clear. For "abcdefghijkl" and "7" the hashed text is
// "abcdefghijkl,70123456789abcdefghij,7". The order of the values counts.
std::string Signature(const std::vector<std::string>& values) {
  std::vector<std::string> prefixes;
  // QString cuts by UTF-16 units and not by bytes, so a letter such as "ı" counts as one.
  for (const std::string& value : values) prefixes.push_back(QString::fromStdString(value).left(10).toStdString());
  return Sha256Hex(fmt::format("{}{}{}", fmt::join(values, ","), SALT, fmt::join(prefixes, ","))) + SALT;
}

std::string Encode(const Fields& form) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : form) {
    // Spaces are spared by the encoding and then become '+'. A real plus is already "%2B" by then,
    // so the two cannot be confused: "p@ss word" gives "p%40ss+word". Names are sent as they are
    // and must need no encoding.
    pairs.push_back(name + '=' +
                    QByteArray::fromStdString(value).toPercentEncoding(" ").replace(' ', '+').toStdString());
  }
  return fmt::format("{}", fmt::join(pairs, "&"));
}

// Reads an unsigned big-endian number from the Base64 text of an element, which must be present
// and have no attributes. The caller owns the result and frees it with BN_free.
BIGNUM* XmlNumber(const std::string& xml, const std::string& element) {
  // The 2 is for the angle brackets around the name.
  const std::size_t begin = xml.find('<' + element + '>') + element.size() + 2;
  const std::string bytes = DecodeBase64(xml.substr(begin, xml.find('<', begin) - begin)).value();
  return BN_bin2bn(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()), nullptr);
}

std::string RsaEncrypt(const std::string& xml, const std::string& text) {
  const std::shared_ptr<BIGNUM> modulus(XmlNumber(xml, "Modulus"), BN_free);
  const std::shared_ptr<BIGNUM> exponent(XmlNumber(xml, "Exponent"), BN_free);
  const std::shared_ptr<OSSL_PARAM_BLD> builder(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
  // The builder only refers to the numbers until OSSL_PARAM_BLD_to_param runs, so both must live
  // until then.
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
  OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
  const std::shared_ptr<OSSL_PARAM> parameters(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);
  const std::shared_ptr<EVP_PKEY_CTX> importer(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(importer.get());
  EVP_PKEY_fromdata(importer.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  const std::shared_ptr<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  // The context holds its own reference to the key, so ours can be dropped here.
  EVP_PKEY_free(key);

  // The output size of a 2048-bit key. The text is not shortened afterwards, so the key must be of
  // that size.
  std::size_t length = 256;
  std::string cipher(length, '\0');
  EVP_PKEY_encrypt_init(context.get());
  EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(cipher.data()), &length,
                   reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return EncodeBase64(cipher);
}

// "POST auth/token/" becomes "POST api/v1/auth/token/".
std::string InApi(std::string route) { return route.insert(route.find(' ') + 1, "api/v1/"); }

}  // namespace

std::string NewRequestId() {
  std::string id = SecureHex(32);
  // Each position counts the hyphens already inserted, so they must go in from left to right to
  // give groups of 8, 4, 4, 4 and 12.
  for (const std::size_t hyphen : {8, 13, 18, 23}) id.insert(hyphen, 1, '-');
  return id;
}

std::string GoogleToken(const std::string& subject, const std::string& email, const std::string& name) {
  const Json claims = {{"sub", subject}, {"email", email}, {"name", name}};
  return "local-google." + QByteArray::fromStdString(claims.dump())
                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)
                               .toStdString();
}

Served::Served() { Restart(); }

Options Served::MakeOptions() {
  // Port 0 lets the system pick a free port. The key file lies beside the test program, outside
  // the scratch folder, so it outlasts a single test. The clock reads `now` at each call, which
  // lets Wait move the time of a running server.
  return {.database = folder.filePath("server.db").toStdString(),
          .key_file = std::filesystem::read_symlink("/proc/self/exe").replace_filename("test_server_key.pem"),
          .port = 0,
          .secrets = SECRETS,
          .clock = [this] { return now.load(); },
          .random_seed = 1,
          .durable = false};
}

void Served::Restart() {
  // The old server must be gone before the new one opens the same database; assigning alone would
  // build the new one first.
  server.reset();
  server = std::make_unique<LocalServer>(MakeOptions());
}

void Served::Wait(std::chrono::seconds time) {
  now = now.load() + time;
  // Nobody has signed in yet, so there is no token to renew.
  if (refresh_token.empty()) return;
  // Runs after the clock has moved, so the new token is issued at the new time. A refused renewal
  // has no access_token, and at() then throws.
  access_token = Api("POST auth/token/", {{"token", refresh_token}}).Data().at("access_token");
}

Answer Served::Send(const std::string& route, const Fields& headers, const Fields& form) const {
  httplib::Request request;
  request.method = route.substr(0, route.find(' '));
  request.path = '/' + route.substr(route.find(' ') + 1);
  request.headers.insert(headers.begin(), headers.end());
  request.body = Encode(form);
  if (!form.empty()) request.set_header("Content-Type", "application/x-www-form-urlencoded");

  // A new client for each request, with the port asked anew, since it may differ after Restart.
  httplib::Client client("127.0.0.1", server->Port());
  client.set_tcp_nodelay(true);
  client.set_read_timeout(std::chrono::seconds(60));
  const httplib::Result result = client.send(request);
  if (!result) return {};
  // Parsing without exceptions lets HTML pages through: their text stays in the body and the JSON
  // is null.
  const Json json = Json::parse(result->body, nullptr, false);
  return {result->status, result->get_header_value("Content-Type"), result->body, json.is_discarded() ? Json() : json};
}

Answer Served::Kit(const std::string& route, const std::string& bearer, Fields form) const {
  std::vector<std::string> values;
  for (const auto& [name, value] : form) values.push_back(value);
  // The hash covers the values in the order of the form and is appended last, so it does not cover
  // itself. An empty form is sent without one.
  if (!form.empty()) form.emplace_back("hash", Signature(values));
  return Send(InApi(route), {{"Authorization", "Bearer " + bearer}}, form);
}

// AES-256 in CBC mode, with the 32 characters of the key used directly as its bytes and not
// decoded from hexadecimal.
std::string Served::Encrypted(const std::string& amount) {
  const std::shared_ptr<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds at most one block. The four bytes of "1000" become 16, and the resize below cuts
  // off the rest.
  std::string cipher(amount.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* const out = reinterpret_cast<unsigned char*>(cipher.data());
  int body = 0;
  int tail = 0;
  EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(SESSION_KEY),
                     reinterpret_cast<const unsigned char*>(SESSION_IV));
  EVP_EncryptUpdate(context.get(), out, &body, reinterpret_cast<const unsigned char*>(amount.data()),
                    static_cast<int>(amount.size()));
  EVP_EncryptFinal_ex(context.get(), out + body, &tail);
  cipher.resize(static_cast<std::size_t>(body + tail));
  return EncodeBase64(cipher);
}

// Each call draws a new id and takes the current time, so two equal calls are not taken for a
// repeat. The nonce covers these generated values: a caller that passes its own request_id or
// time_stamp must pass a matching nonce too.
Answer Served::Api(const std::string& route, const Fields& form, Fields headers) const {
  const std::string id = NewRequestId();
  const std::string stamp = WireTime(now);
  const Fields usual = {{"Authorization", "Bearer " + access_token},
                        {"server_token", server_token},
                        {"x_secret_key", SECRETS.client_secret},
                        {"request_id", id},
                        {"time_stamp", stamp},
                        {"nonce", Sha256Hex(id + stamp + SECRETS.client_secret)}};
  for (const auto& header : usual) {
    // Adds a usual header only where the caller gave none of that name, so a test can replace a
    // single one.
    if (std::ranges::count(headers, header.first, &Fields::value_type::first) == 0) headers.push_back(header);
  }
  return Send(InApi(route), headers, form);
}

Answer Served::FetchServerToken() {
  const Answer answer = Send("POST oauth/token", {},
                             {{"client_id", SECRETS.kit_client_id},
                              {"client_secret", SECRETS.kit_client_secret},
                              {"grant_type", SECRETS.kit_grant_type},
                              {"username", SECRETS.kit_user_name},
                              {"password", SECRETS.kit_password},
                              {"scope", SECRETS.kit_scope}});
  server_token = answer.json.at("access_token");
  return answer;
}

Answer Served::LogInAsGuest(const std::string& custom_id) {
  // The server token belongs to no player, so it is fetched once and kept for later sign-ins.
  if (server_token.empty()) FetchServerToken();
  const Answer answer = Send("POST api/v1/login", {{"Authorization", "Bearer " + server_token}},
                             {{"client_id", SECRETS.kit_client_id},
                              {"custom_id", custom_id},
                              {"hash", Signature({SECRETS.kit_client_secret, custom_id})}});
  kit_token = answer.json.at("token");
  kit_id = answer.json.at("qel_id");
  return answer;
}

// Needs the public key from the sign-in answer. Only the session key is encrypted; the IV goes in
// clear.
Answer Served::UploadSessionKey(const std::string& key) const {
  return Api("POST auth/aes_key/", {{"encryptedAesKey", RsaEncrypt(public_key, key)}, {"iv", SESSION_IV}});
}

Json Served::SignIn(const std::string& custom_id) {
  const bool is_new = LogInAsGuest(custom_id).json.at("is_newly_created");
  // A new player has to sign up and a known one to sign in. The access token sent along is still
  // the previous one, or empty the first time, so the player is named by the user_id header.
  const Json data =
      Api(is_new ? "POST auth/signup/" : "POST auth/signin/", {}, {{"user_id", EncodeBase64(kit_id)}}).Data();
  access_token = data.at("access_token");
  refresh_token = data.at("refresh_token");
  public_key = data.at("public_rsa_key");
  // Must follow the assignments above, which it uses. EXPECT and not ASSERT, because ASSERT can
  // only stand in a function that returns void.
  EXPECT_EQ(UploadSessionKey(SESSION_KEY).status, 200);
  return data;
}

}  // namespace server
