#pragma once

namespace server {

// The numbers travel on the wire.
enum class PayoutStatus { Pending = 0, Completed = 1, Failed = 2 };

}  // namespace server
