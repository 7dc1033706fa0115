#pragma once

#include <QString>
#include <optional>
#include <vector>

// An enum class whose members' names are known at run time, for keys, analytics and the wire. Values must be
// integer literals. Use it at namespace scope: NAMED_ENUM(GameType, None = 0, Free, Tournament, Duel);
#define NAMED_ENUM(Name, ...)                                                         \
  enum class Name { __VA_ARGS__ };                                                    \
  [[maybe_unused]] constexpr const char* DeclarationOf(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
  DeclarationOf(value);
};

namespace detail {
struct Enumerator {
  QString name;
  int value;
};

std::vector<Enumerator> ParseEnumerators(const char* declaration);

template <NamedEnum E>
const std::vector<Enumerator>& Enumerators() {
  static const auto enumerators = ParseEnumerators(DeclarationOf(E{}));
  return enumerators;
}
}  // namespace detail

// The member's name, or the number for a value that has none.
template <NamedEnum E>
QString NameOf(E value) {
  for (const auto& member : detail::Enumerators<E>()) {
    if (member.value == static_cast<int>(value)) return member.name;
  }
  return QString::number(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
  for (const auto& member : detail::Enumerators<E>()) {
    if (member.name.compare(name, sensitivity) == 0) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

// In order of declaration.
template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> members;
  for (const auto& member : detail::Enumerators<E>()) members.push_back(static_cast<E>(member.value));
  return members;
}

}  // namespace engine
