/*
 * Reads the user's subscriptions, the products and the purchase history, and reports a purchase,
 * after which listeners are told through an event.
 */
#include "backend/api/transport/operation.h"

namespace backend {

ApiTask<GetUserSubscriptionsResponse> ZintoClientApi::GetUserSubscriptions(
    GetUserSubscriptionsRequest, ApiSuccess<GetUserSubscriptionsResponse> onSuccess, ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "GET_USER_SUBSCRIPTIONS_URI"}, onSuccess, onFailure);
}

ApiTask<GetIapProductsResponse> ZintoClientApi::GetIapProducts(GetIapProductsRequest,
                                                               ApiSuccess<GetIapProductsResponse> onSuccess,
                                                               ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "IAP_PRODUCTS_URI"}, onSuccess, onFailure);
}

ApiTask<GetIapHistoryResponse> ZintoClientApi::GetIapHistory(GetIapHistoryRequest,
                                                             ApiSuccess<GetIapHistoryResponse> onSuccess,
                                                             ApiFailure onFailure) {
  return Perform({.method = GET, .endpoint = "IAP_HISTORY_URI"}, onSuccess, onFailure);
}

ApiTask<PurchaseIapProductResponse> ZintoClientApi::PurchaseIapProduct(PurchaseIapProductRequest request,
                                                                       ApiSuccess<PurchaseIapProductResponse> onSuccess,
                                                                       ApiFailure onFailure) {
  // The id is copied into the lambda because the effect runs after this function has returned. The
  // event carries whichever product id was bought, so a listener that cares about certain products
  // has to compare it.
  const auto announce = [id = request.ProductId](User&, const auto&) { OnSubscriptionBought.Raise(id); };
  // As an after effect, the event follows onSuccess, so listeners find whatever the callback has
  // set up. It is not raised when the purchase fails or the sender has signed out by the time the
  // answer arrives.
  return Perform({.method = POST, .endpoint = "PURCHASE_IAP_URI", .form = {{"product_id", request.ProductId}}},
                 onSuccess, onFailure, {.after = announce});
}

}  // namespace backend
