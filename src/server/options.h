#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "protocol/form.h"

namespace server {

/// A task on the offer wall, which pays each account once.
struct Offer {
    std::string id;
    std::string name;
    std::string description;
    std::string logoUrl;
    std::string downloadId;
    int prize = 0;
};

/// A downloadable package that clients are told of.
struct Bundle {
    std::string key;
    /// On any web server, or "/bundles/" and the name of a file in the `bundleFolder`.
    std::string url;
    int version = 0;
};

/// Everything a backend is handed. Its functions are called from the server's threads.
struct Options {
    /// Created when missing. ":memory:" keeps nothing.
    std::filesystem::path database;
    /// For a server of one player, whose client can fill a new database again: a database found damaged
    /// at start is renamed aside, this is told the new name, and a new one is begun. Without it, damage
    /// stops the start.
    std::function<void(const std::filesystem::path&)> onSetAside;
    /// Signs every request; must not be empty.
    std::string hashKey;
    std::string appKey = protocol::kDefaultAppKey;

    /// Clients below this version code are refused.
    int minimumVersion = 0;
    /// Clients below this version code are told of an update.
    int latestVersion = 0;
    std::vector<Offer> offers;
    std::vector<Bundle> bundles;
    /// Everything in it is open to anyone; empty to serve no files.
    std::filesystem::path bundleFolder;

    /// New accounts that one address may make in a minute, on average and at once; beyond them a
    /// registration is not begun, and is told when it may come again. 0 bounds nothing, as for a server that
    /// only its own player reaches.
    int registrationsPerMinute = 0;

    /// Threads that carry out the requests that only read, beside the one that writes, each with a
    /// connection of its own. A database in memory has none, since only its own connection sees it.
    int readingThreads = 2;

    /// Sign-in days end at midnight in the time zone of the process.
    std::function<std::chrono::system_clock::time_point()> clock = std::chrono::system_clock::now;
    /// Told of trouble of the server's own, never of a secret.
    std::function<void(const std::string&)> reportTrouble = [](const std::string&) {};
};

}  // namespace server
