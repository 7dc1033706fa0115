/*
 * Passes what is shared to a prompt, whose answer becomes the caller's report.
 */
#pragma once

#include "sdk/local/prompt.h"
#include "sdk/sharing.h"

namespace sdk::local {

class LocalSharing final : public Sharing {
 public:
  Prompt<ShareContent, ShareReport> prompt;

  engine::Task<ShareReport> Share(ShareContent content) override { return prompt.Ask(std::move(content)); }
};

}  // namespace sdk::local
