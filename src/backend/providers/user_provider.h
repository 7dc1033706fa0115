#pragma once

#include "engine/core/event.h"

namespace backend {

class User;

// The base of the providers that belong to one sign-in. Once a later sign-in has replaced their user they hear no
// more events, but what they have begun still ends.
class UserProvider : public QObject {
 protected:
  explicit UserProvider(User* user);

  User& Owner() const { return user_; }

  template <class Provider, class Function, class... Args>
  void ListenUntilReplaced(engine::Event<Args...>& event, Provider* self, Function function) {
    subscriptions_.push_back(event.Listen(self, function));
  }

 private:
  User& user_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace backend
