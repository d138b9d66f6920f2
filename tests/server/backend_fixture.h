#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/backend.h"

namespace server {

using nlohmann::json;
using namespace std::chrono_literals;

inline constexpr char kHashKey[] = "a key for the tests";

/// A backend that keeps nothing, for the tests of what lies around it.
inline const Options kInMemory{.database = ":memory:", .hashKey = kHashKey};

/// The signed body that a client would post.
std::string RequestBody(const std::string& token, const std::string& action, const json& fields = {});

/// The error text of an answer, or "ok".
std::string Outcome(const std::string& answer);

std::string ReadFile(const std::filesystem::path& file);

/// An empty folder that goes with this object.
struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    std::filesystem::path path;
};

struct Player {
    std::string token;
    std::string id;
};

/// A backend in memory with a clock that only the test moves, starting at noon UTC.
class BackendTest : public testing::Test {
protected:
    BackendTest();

    /// Starts the backend anew with the current `options`.
    void Restart();
    Player Register();
    /// The payload of an action that must succeed.
    json Call(const Player& player, const std::string& action, const json& fields = {});
    /// The error text of an action, or "ok".
    std::string Try(const Player& player, const std::string& action, const json& fields = {});
    void Upload(const Player& player, json fields);

    std::chrono::system_clock::time_point now = std::chrono::sys_days(2025y / 6 / 10) + 12h;
    Options options;
    std::optional<Backend> backend;
    Player ann;
    Player bob;
};

}  // namespace server
