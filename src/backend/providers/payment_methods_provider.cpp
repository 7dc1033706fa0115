/*
 * Keeps one list of payment methods per run, and answers every lookup by id or name through the
 * same read. When a signed-out user is replaced, the list is emptied and a fetch is forced; the
 * first success then fills it, raises the update event and clears the flag.
 */
#include "backend/providers/payment_methods_provider.h"

#include "backend/api/zinto_client_api.h"
#include "ui/wait/wait_overlay.h"

namespace backend {
namespace {

engine::Task<> Fetch(RowCache<PaymentMethodResponse>& cache) {
  // Noted before the request, because the current user may be another one by the time the answer
  // is here.
  const User* sender = ZintoClientApi::StaticClient();
  const auto result = co_await ZintoClientApi::GetPaymentMethods();
  // The list holds the sender's accounts, while whoever waits now wants those of the new user.
  if (sender && !sender->IsSignedIn()) co_return co_await Fetch(cache);
  // The value and isForced stay untouched, so a forced read that failed is tried again by the next
  // one.
  if (!result) co_return ui::Loading::LoadingCanvas::Deactivate();

  // The new list is in place before the event goes out.
  cache.value = result->PaymentMethodResponses;
  if (cache.isForced) PaymentMethodsProvider::OnPaymentMethodsUpdated.Raise();
  cache.isForced = false;
}

struct Methods : RowCache<PaymentMethodResponse> {
  // The qualifier is needed: inside this struct, plain Fetch would name the member of Cache.
  Methods() : Cache(&backend::Fetch, Overlap::Wait) {
    ZintoClientApi::OnUserReplaced.Listen(this, [this](const User& previous) {
      // A previous user who is still signed in keeps the list. Otherwise the old rows go at once,
      // so that even a failed fetch cannot hand them to the next user.
      if (previous.IsSignedIn()) return;
      value.reset();
      isForced = true;
    });
  }
};

}  // namespace

bool PaymentMethodsProvider::ForceUpdatePaymentMethods() { return engine::PerRun<Methods>().isForced; }
void PaymentMethodsProvider::SetForceUpdatePaymentMethods(bool isForced) {
  engine::PerRun<Methods>().isForced = isForced;
}

engine::Task<Rows<PaymentMethodResponse>> PaymentMethodsProvider::GetPaymentMethods() {
  return engine::PerRun<Methods>().Read();
}

engine::Task<PaymentMethodsProvider::Method> PaymentMethodsProvider::GetPaymentMethod(int id) {
  co_return FirstWith(co_await GetPaymentMethods(), &PaymentMethodResponse::Id, id);
}

engine::Task<bool> PaymentMethodsProvider::IsPaymentMethodIdLinked(QString paymentName) {
  const QString accountId = co_await ReturnPaymentMethodId(paymentName);
  // False can mean an unlinked account, an unknown method or a failed read with nothing cached.
  co_return !accountId.isEmpty();
}

engine::Task<QString> PaymentMethodsProvider::ReturnPaymentMethodId(QString paymentName) {
  const Method method = co_await Named(paymentName);
  co_return method ? method->AccountId : QString();
}

engine::Task<PaymentMethodsProvider::Method> PaymentMethodsProvider::Named(QString paymentName) {
  co_return FirstWith(co_await GetPaymentMethods(), &PaymentMethodResponse::PaymentName, paymentName);
}

engine::Task<bool> PaymentMethodsProvider::IsListed(QString paymentName) {
  const Method method = co_await Named(paymentName);
  co_return method.has_value();
}

}  // namespace backend
