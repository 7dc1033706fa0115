#pragma once

#include "backend/kit/plaid_link_data.h"
#include "engine/time/routine.h"

namespace wallet {

// Runs the bank link in the web view. The flow records the bank by itself, so its closing address is not read: the
// list of methods is fetched anew instead. The parser and the two senders are for one that hands its result back.
class WebViewMediator {
 public:
  static constexpr char ZintoCustomScheme[] = "zinto";

  static void OpenPlaid(const QString& url);

  // What is missing or malformed stays empty.
  static backend::PlaidLinkData ParsePlaidLink(const QString& link);
  static engine::Task<> SendDataToZintoBackend(backend::PlaidLinkData data);
  static void SendDataToCorvane(const backend::PlaidLinkData& data);
};

}  // namespace wallet
