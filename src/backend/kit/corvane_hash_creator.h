#pragma once

#include <QString>
#include <QStringList>

namespace backend {

// The form field "hash" of the kit's requests: a salted digest of some values, followed by its salt.
class CorvaneHashCreator {
 public:
  // The offset is the length of the salt and of the values' prefixes.
  static QString CreateHash(const QStringList& values, int offset = 10);
  static QString CreateHash(const QStringList& values, const QString& salt);

  static QString RandomString(int length);
  static QString GetFirstTenCharactersOfArray(const QStringList& values, int offset);
  static QString ComputeSha256Hash(const QString& rawData);
};

}  // namespace backend
