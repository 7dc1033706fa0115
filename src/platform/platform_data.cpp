/*
 * Turns a kind of tournament into the text shown for it, in two steps: a term is put together from
 * the kind's name and a suffix, then looked up. Kinds other than HighScore and TotalScore get an
 * empty term.
 */
#include "platform/platform_data.h"

#include "engine/io/storage.h"
#include "engine/text/terms.h"

namespace platform {
namespace {

using foundation::TournamentType;

QString TermOf(TournamentType type, const char* suffix) {
  const bool hasTerms = type == TournamentType::HighScore || type == TournamentType::TotalScore;
  return hasTerms ? "Platform/" + engine::NameOf(type) + suffix : QString();
}

// The emptiness is passed on as an empty text, so an empty term is not looked up.
QString TextOf(const QString& term) { return term.isEmpty() ? QString() : engine::terms::Text(term); }

}  // namespace

QString PlatformData::TournamentTypeCardName(TournamentType type) { return TermOf(type, "Name"); }

QString PlatformData::TournamentTypeInfoKey(TournamentType type) { return TermOf(type, "Info"); }

QString PlatformData::ReturnTournamentTypeCardInfoName(TournamentType type) {
  return TextOf(TournamentTypeCardName(type));
}

QString PlatformData::ReturnTournamentTypeInfoString(TournamentType type) {
  return TextOf(TournamentTypeInfoKey(type));
}

QUrl PlatformData::WalletFallbackSprite() { return engine::AssetUrl("Ui/art/money.svg"); }

}  // namespace platform
