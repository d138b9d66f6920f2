#pragma once

#include <filesystem>

namespace bench {

/// Starts a shared server and a plain HTTP server in this process and prints, for each, how long a
/// version check waits beside idle connections, and the pings a second, their p99 latency and their
/// CPU time under wrk from 64 connections; then the same pings with a wrong signature, version checks
/// beside 64 players who upload, and 64 players who upload alone, in turns with the same players of the
/// pomquill-server program `before` unless it is empty; and ends with the figures that the server aims at.
/// The server has `readers` threads that read beside its writer.
void MeasureHttp(int seconds, int readers, const std::filesystem::path& before);

}  // namespace bench
