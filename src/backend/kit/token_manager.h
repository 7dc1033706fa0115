#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/io/storage.h"
#include "engine/time/clock.h"
#include "engine/time/routine.h"

namespace backend {

// The kit's token files: a record's JSON under AES-128, with the key and IV of the setting secrets.tokenFiles.
// Failures are logged, and cost no more than a new token.
class TokenManager {
 public:
  // By the device's clock, and whatever lifetime the server reports.
  static constexpr int LIFETIME_SECONDS = 82'800;
  static QDateTime EndOfFreshToken() { return engine::clock::LocalNow().addSecs(LIFETIME_SECONDS); }

  template <class Record>
  static void EncryptAndSaveToFile(const Record& data, const QString& fileName) {
    Save(engine::JsonText(engine::ToJson(data)), fileName);
  }

  template <class Record>
  static engine::Task<std::optional<Record>> ReadAndDecryptFromFile(QString fileName) {
    const auto bytes = co_await engine::storage::ReadAsync(fileName);
    if (!bytes) co_return std::nullopt;
    auto record = engine::FromJsonText<Record>(Decrypt(*bytes));
    if (!record) engine::storage::ReportDamaged(fileName);
    co_return record;
  }

  // Only while its EndsAt lies ahead.
  template <class Record>
  static engine::Task<std::optional<Record>> GetCachedToken(QString fileName) {
    const auto record = co_await ReadAndDecryptFromFile<Record>(fileName);
    co_return record && record->EndsAt > engine::clock::LocalNow() ? record : std::nullopt;
  }

  static void DeleteCachedToken(const QString& fileName);

 private:
  static void Save(const QByteArray& plainText, const QString& fileName);
  // Empty when it cannot be done.
  static QByteArray Decrypt(const QByteArray& cipherText);
};

}  // namespace backend
