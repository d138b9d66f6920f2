#pragma once

#include <cstddef>

namespace protocol {

/// The ids of its chest and sign-in requests that a query may ask of, for each kind: a game has no more
/// than a few whose answers were lost, and asks of the rest by the next query.
inline constexpr std::size_t kMostAskedRequests = 8;

/// The longest id that such a request may carry.
inline constexpr std::size_t kLongestRequestId = 64;

}  // namespace protocol
