#include "drive/crowd.h"

#include <array>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/game.h"
#include "drive/player.h"
#include "engine/net/web.h"
#include "protocol/action_names.h"
#include "protocol/form.h"
#include "protocol/json_text.h"

namespace drive {
namespace {

constexpr std::chrono::milliseconds kJoinPatience{30'000};
constexpr std::array kNames{"Augustin", "林小雨", "Lady Clover", "Bartholomew", "阿豪",     "Noor",
                            "Ace_High", "Ingrid", "陳大文",      "Old Tom",     "Mei Ling", "Priya"};

nlohmann::json Post(Player& player, const protocol::Form& form) {
    const app::BackendLink& backend = player.Game().Backend();
    const protocol::Form fields = protocol::Signed(form, backend.HashKey());
    engine::Web& web = player.Engine().GetWeb();
    const auto request =
        web.Post(backend.Url() + player.Hub().Config().appKey + "/v1/", {fields.begin(), fields.end()});
    web.WaitUntilIdle(kJoinPatience);
    if (!request->body.ends_with("true}"))
        throw Failure("the server refused a stranger: " + request->error + request->body);
    return protocol::ParseJson(request->body);
}

}  // namespace

Stranger Regular(int number) {
    const int round = number / static_cast<int>(kNames.size());
    const int played = 30 + (number * 379 + 610) % 900;
    const int level = 1 + played / 16;
    return {.name = kNames.at(number % kNames.size()) + (round > 0 ? std::to_string(round + 1) : ""),
            .coins = std::round(48'200'000 / std::pow(number + 1, 2.6)) + 5000,
            .diamonds = (number * 731 + 420) % 2400,
            .played = played,
            .won = played * (22 + number * 7 % 19) / 100,
            .level = level,
            .frame = number % 3 == 0 ? fmt::format("S{}", number % 10 + 1)
                                     : fmt::format("{}_{}", level / 10 + 1, number % 5 + 1)};
}

void Join(Player& player, const Stranger& stranger, const std::string& inviteCode) {
    namespace action = protocol::action;
    const std::string token = Post(player, {{"action", action::kUserRegister}}).at("payload").at("token");
    Post(player, {{"action", action::kUserUpdate},
                  {"token", token},
                  {"data", "{}"},
                  {"name", stranger.name},
                  {"coin", fmt::format("{}", stranger.coins)},
                  {"gem", std::to_string(stranger.diamonds)},
                  {"play_count", std::to_string(stranger.played)},
                  {"win_count", std::to_string(stranger.won)},
                  {"title_level", std::to_string(stranger.level)},
                  {"avatar_frame", stranger.frame}});
    if (!inviteCode.empty())
        Post(player, {{"action", action::kInviteCodeSend}, {"token", token}, {"invite_code", inviteCode}});
}

}  // namespace drive
