#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/time/routine.h"

namespace sdk::local {

// What a stand-in asks of a person. A sheet shows the pending request and gives the answer; so may a test.
template <class Request, class Reply>
class Prompt {
 public:
  // While this is set, every request gets it in the next frame and no sheet shows.
  std::optional<Reply> automatic;
  // Every request of this run.
  std::vector<Request> asked;

  // Null unless a person is being asked.
  const Request* Pending() const { return open_ && open_->needsPerson ? &open_->request : nullptr; }
  engine::Event<> OnPendingChanged;

  // Only the first answer to a request counts.
  void Answer(Reply reply) {
    if (!open_) return;
    const engine::Promise<Reply> promise = std::exchange(open_, std::nullopt)->promise;
    OnPendingChanged.Raise();
    promise.Resolve(std::move(reply));
  }

  bool IsBusy() const { return open_.has_value(); }

  // A request that is still open gives way, and is answered with Reply{}.
  engine::Task<Reply> Ask(Request request) {
    asked.push_back(request);
    const engine::Promise<Reply> promise;
    open_ = Open{std::move(request), promise, !automatic};
    if (automatic) {
      engine::Post({engine::App(), [this, reply = *automatic, result = promise.Result()] {
                      if (result.IsRunning()) Answer(reply);
                    }});
    }
    OnPendingChanged.Raise();
    return promise.Result();
  }

 private:
  struct Open {
    Request request;
    engine::Promise<Reply> promise;
    bool needsPerson;
  };

  std::optional<Open> open_;
};

}  // namespace sdk::local
