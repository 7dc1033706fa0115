/*
 * Checks the hash, AES, base64 and RSA functions against fixed values, and then that malformed
 * input gives an empty result. The RSA keys are put together from XML pieces, so that one modulus
 * serves as a public key, as a private key and in damaged forms.
 */
#include "engine/crypto/crypto.h"

#include <gtest/gtest.h>

#include "engine/crypto/rsa_key.h"
#include "tests/robot/rig.h"

namespace engine::crypto {
namespace {

// The expected values were worked out with the openssl command.
const QByteArray KEY = "0123456789abcdef";
const QByteArray IV = "fedcba9876543210";

// The line break inside the modulus is deliberate test input: the key must still be read.
const QString PUBLIC_HALF =
    "<Modulus>v2+KxgxAtrM+FehPKszA8zmTnc2SpKVQUflKfdxt06tt0wcUM86M9ACjhl8P5NFxiWbAapUBCzxpZfxJj7XuaQNt0/OC2sHS\n"
    "o+ho3gY0jNQxkB0UqZ2OcqfBwHzN8XHxt4J/BBjt99IYvk9g7iLKwAWJR6Y+H6/0CIYMMaBY+BU=</Modulus><Exponent>AQAB</Exponent>";
// Only the private exponent is given, without the primes, so a key must work from the modulus and
// the two exponents.
const QString PRIVATE_HALF =
    "<D>YwpgL4pTSLJ/InJn0urPwIY/OtsKTShB38crpOYP4/zC+vSknRD1l59k+rXf0TASn1WLoxiny5pbpSnbHQCw8LoV9oyijKYJ+lPNUwZN7dRx"
    "1mAVkQZFM6GhVXfit5aDNfSOoWddKs92+Roqa4NU4msBdOblzDVW7cO6PQCDy0E=</D>";
const QByteArray WRAPPED_SECRET =
    "QNViq/EXqn3wcodqXuCB4VS6d21W6GZDn3270K2mFH/ebn5obXz4KLnrZWgC3P+2lVCh+zNH5SdoiFgK1bpbd+TuGXCCwWRkRg3/xqn7kc6kcQ84"
    "jtyoiYDcCnp3yGYqgtL1tQinx2/Ju0TM0urWWXOYNiZGs4OZtON/Or8iFyI=";

QString KeyXml(const QString& numbers) { return "<RSAKeyValue>" + numbers + "</RSAKeyValue>"; }

TEST(Crypto, AgreesWithKnownValues) {
  EXPECT_EQ(Sha256("çay").toHex(), "168b80f985a501c0438f1683c311865c67e69da0d2cd6c768d99b307e1f0c462");

  // The text is four bytes in UTF-8, since its first letter takes two, and padding brings it to
  // one block of 16.
  const QByteArray cipher = DecodeBase64("SyRznNaGU76cHYamcMJUzg==").value();
  EXPECT_EQ(AesEncrypt("çay", KEY, IV), cipher);
  EXPECT_EQ(AesDecrypt(cipher, KEY, IV), "çay");

  const auto publicKey = RsaKey::FromXml(KeyXml(PUBLIC_HALF)).value();
  const auto privateKey = RsaKey::FromXml(KeyXml(PUBLIC_HALF + PRIVATE_HALF)).value();
  EXPECT_EQ(privateKey.Decrypt(DecodeBase64(WRAPPED_SECRET).value()), "secret");
  // Encryption is checked by a round trip rather than against a fixed cipher text.
  EXPECT_EQ(privateKey.Decrypt(publicKey.Encrypt(KEY).value()), KEY);
  // The public key has no private exponent, so it cannot decrypt.
  EXPECT_FALSE(publicKey.Decrypt(DecodeBase64(WRAPPED_SECRET).value()));
  // 200 bytes are more than the 128-byte modulus can take.
  EXPECT_FALSE(publicKey.Encrypt(QByteArray(200, 'x')));
}

TEST(Crypto, RefusesDamagedInput) {
  EXPECT_FALSE(AesEncrypt("text", "short", IV));
  EXPECT_FALSE(AesEncrypt("text", KEY, {}));
  EXPECT_FALSE(AesDecrypt({}, KEY, IV));
  // One byte short, the cipher text is no longer made of whole blocks.
  EXPECT_FALSE(AesDecrypt(AesEncrypt(KEY, KEY, IV)->chopped(1), KEY, IV));
  EXPECT_FALSE(DecodeBase64("not*base64"));

  // In order: nothing, numbers without the enclosing element, the element without numbers, no
  // modulus, a private exponent that is not base64, and a closing tag cut short.
  for (const QString& xml : {QString(), PUBLIC_HALF, KeyXml(""), KeyXml("<Exponent>AQAB</Exponent>"),
                             KeyXml(PUBLIC_HALF + "<D>*</D>"), KeyXml(PUBLIC_HALF).chopped(3)}) {
    EXPECT_FALSE(RsaKey::FromXml(xml)) << xml.toStdString();
  }
}

}  // namespace
}  // namespace engine::crypto
