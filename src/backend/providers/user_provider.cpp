#include "backend/providers/user_provider.h"

#include "backend/api/zinto_client_api.h"

namespace backend {

UserProvider::UserProvider(User* user) : QObject(user), user_(*user) {
  ListenUntilReplaced(ZintoClientApi::OnUserReplaced, this, [this] {
    for (const engine::Subscription& subscription : subscriptions_) subscription.Remove();
  });
}

}  // namespace backend
