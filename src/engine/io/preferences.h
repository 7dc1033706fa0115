#pragma once

#include <QString>

// The typed key-value store, written through at once. A key that holds another type reads as the fallback.
namespace engine::preferences {

bool Has(const QString& key);
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

// For a value that cannot be made again: it is also kept in a file of its own, from which it comes back when the
// preferences are damaged or lost. Later changes and deletions of the key reach that copy too.
void KeepApart(const QString& key);

void Delete(const QString& key);
void DeleteAll();

}  // namespace engine::preferences
