#include "backend/kit/corvane_hash_creator.h"

#include <QtEndian>
#include <string_view>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/crypto/crypto.h"

namespace backend {
namespace {

// A source of its own, so that a request does not shift the draws of a game.
struct SaltSource {
  engine::Random random{qFromUnaligned<quint64>(engine::SecureBytes(sizeof(quint64)).constData())};
};

// By code points: half of a surrogate pair has no UTF-8 form for the server to agree on.
QString Prefix(const QString& text, int length) {
  return QString::fromStdU32String(text.toStdU32String().substr(0, length));
}

}  // namespace

QString CorvaneHashCreator::CreateHash(const QStringList& values, int offset) {
  return CreateHash(values, RandomString(offset));
}

QString CorvaneHashCreator::CreateHash(const QStringList& values, const QString& salt) {
  const QString prefixes = GetFirstTenCharactersOfArray(values, static_cast<int>(salt.size()));
  return ComputeSha256Hash(values.join(',') + salt + prefixes) + salt;
}

QString CorvaneHashCreator::RandomString(int length) {
  constexpr std::string_view ALPHABET = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  QString text;
  while (text.size() < length) text += engine::PerRun<SaltSource>().random.Pick(ALPHABET);
  return text;
}

QString CorvaneHashCreator::GetFirstTenCharactersOfArray(const QStringList& values, int offset) {
  QStringList prefixes;
  for (const QString& value : values) prefixes << Prefix(value, offset);
  return prefixes.join(',');
}

QString CorvaneHashCreator::ComputeSha256Hash(const QString& rawData) {
  return QString::fromLatin1(engine::crypto::Sha256(rawData.toUtf8()).toHex());
}

}  // namespace backend
