#pragma once

#include <string>

namespace bench {

/// The key that the benchmarks' servers and clients sign with.
inline constexpr char kHashKey[] = "benchmark";
inline constexpr char kPath[] = "/pomquill_tw/v7/";

/// A request's body as the game signs it.
std::string SignedBody(const char* action, const std::string& token = "", const std::string& payload = "");

/// The whole request of a signed body, which keeps its connection or ends it.
std::string WholeRequest(const std::string& body, bool keep = true);

/// What a player uploads after its `round`-th game: a save of about 4 KB, as the game's are, and new
/// coins and a score on the boards each time.
std::string SavePayload(int round);

}  // namespace bench
