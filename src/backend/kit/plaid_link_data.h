/*
 * Carries the outcome of a bank link as optional fields, with the accounts as a nested list whose
 * types name their own JSON keys.
 */
#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace backend {

// What the bank-link web flow ends with.
struct PlaidLinkData {
  struct MetaData {
    std::optional<QString> name;
    std::optional<QString> number;

    // The strings are the JSON keys: a member can be renamed freely as long as its string stays.
    void Describe(auto& field) { field("name", name)("number", number); }
  };

  struct Account {
    std::optional<QString> _id;
    std::optional<MetaData> meta;
    std::optional<QString> subtype;
    std::optional<QString> type;

    // Through meta the nested Describe of MetaData takes part as well.
    void Describe(auto& field) { field("_id", _id)("meta", meta)("subtype", subtype)("type", type); }
  };

  std::optional<QString> public_token;
  std::optional<QString> account_id;
  std::optional<QString> account_mask;
  std::optional<QString> account_name;
  std::optional<QString> account_subtype;
  std::optional<QString> account_type;
  std::optional<std::vector<Account>> accounts;
  std::optional<QString> institution_id;
  std::optional<QString> institution_name;
  std::optional<QString> link_session_id;
};

}  // namespace backend
