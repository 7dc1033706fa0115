#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <type_traits>

namespace engine {

class RowModel;

// How a property is stored: a pointer as a QPointer, so that it never dangles. Not so a list's model: that is a member
// of the same component, and is constructed after the property that shows it.
template <class T>
using Stored =
    std::conditional_t<std::is_pointer_v<T> && !std::is_same_v<T, RowModel*>, QPointer<std::remove_pointer_t<T>>, T>;

// A value that a template shows: assigning it updates the screen.
template <class T>
class Shown {
 public:
  explicit Shown(std::function<void()> notify, T initial = {})
      : value_(std::move(initial)), notify_(std::move(notify)) {}
  Shown(const Shown&) = delete;

  Shown& operator=(T value) {
    if (value_ == value) return *this;
    value_ = std::move(value);
    notify_();
    return *this;
  }

  operator T() const { return value_; }
  T operator*() const { return value_; }

 private:
  Stored<T> value_;
  std::function<void()> notify_;
};

}  // namespace engine

// These go at the top of a class, after QML_ELEMENT, and each declares a public member. Write types with their
// namespace (ui::Button*, not Button*), or the QML tools cannot find them.

// Set by the component, read by its template. A third argument is the initial value.
#define SHOWN(Type, name, ...)                                               \
  Q_PROPERTY(Type name READ name##Value NOTIFY name##Changed)                \
 public:                                                                     \
  Q_SIGNAL void name##Changed();                                             \
  engine::Shown<Type> name{[this] { Q_EMIT name##Changed(); }, __VA_ARGS__}; \
                                                                             \
 private:                                                                    \
  Type name##Value() const { return name; }

// Set by the template, read by the component. A template that omits it fails to load.
#define AUTHORED(Type, name)                                      \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed REQUIRED) \
 public:                                                          \
  Q_SIGNAL void name##Changed();                                  \
  engine::Stored<Type> name{};                                    \
                                                                  \
 private:

// Like AUTHORED, but the template may leave it at the given default.
#define TUNED(Type, name, ...)                           \
  Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
 public:                                                 \
  Q_SIGNAL void name##Changed();                         \
  engine::Stored<Type> name{__VA_ARGS__};                \
                                                         \
 private:

// A member of a Q_GADGET struct, such as a row of a list, that a template can read.
#define FIELD(Type, name)           \
  Q_PROPERTY(Type name MEMBER name) \
 public:                            \
  Type name{};
