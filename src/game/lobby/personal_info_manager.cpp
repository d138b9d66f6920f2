/*
 * Fills the player's own page with photo, level progress, record, running bonuses and the choice
 * of a voice. Initialization redraws all of it from the save, while UpdateInformation repeats only
 * BuffCheck, which keeps the timers moving as the page stays open. Two tables drive the repeated
 * parts: one pairs each bonus row with the save field that holds its end, the other lists the
 * voice buttons in the order of their numbers.
 */
#include "game/lobby/personal_info_manager.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/graphics/text_mesh.h"
#include "game/hub/avatars.h"
#include "game/hub/game_manager.h"
#include "game/hub/progress.h"
#include "game/lobby/frame/widgets.h"
#include "game/lobby/players/player_view.h"
#include "record/amount_text.h"

namespace game {
namespace {

using record::GameSave;

struct Buff {
    const char* row;
    // A pointer to a member, so that one loop can read a different field of the save for each row.
    // In such a field 0 means that the bonus is not running, and record::kForGood that it has no
    // end.
    record::Timestamp GameSave::*end;
};

constexpr std::array kBuffs{
    Buff{"removeCommision", &GameSave::removeCommision},
    Buff{"expDoubleTime", &GameSave::expDoubleTime},
    Buff{"removeAds", &GameSave::removeAds},
    Buff{"vip", &GameSave::vipExpirationDate},
};

/// The buttons of the voices 1 to 4.
constexpr std::array kVoices{"Woman_1", "Woman_2", "Man_1", "Man_2"};

constexpr engine::Color kGold{246 / 255.0F, 203 / 255.0F, 16 / 255.0F, 1};
/// Dimmed, but still readable on the row.
constexpr engine::Color kDormant{0.62F, 0.59F, 0.7F, 1};

void DrawPlayer(const GameManager& hub, engine::Object& panel) {
    const GameSave& save = hub.gameSave;
    auto& photo = panel.Require<engine::SpriteRenderer>("Profile");
    ShowPhoto(photo, hub.selfTexture);
    ChangeAvatarFrame(photo, save.CurrentAvatarFrame);
    ShowFullName(panel, save.PlayerName);

    const LevelProgress progress = ProgressInLevel(hub, save.CurrentTitleLevel, save.CurrentTitleLevelExp);
    SetText(panel, "Level", std::to_string(save.CurrentTitleLevel));
    SetFill(panel, "Experience", progress.Share());
    SetText(panel, "Experience/Percentage",
            record::GroupedNumber(progress.gained) + "/" + record::GroupedNumber(progress.needed));
}

std::string TimerText(const Texts& texts, std::chrono::seconds left) {
    // Rounds down to whole days, so 90,000 seconds give 1. CountdownText still receives the full
    // 90,000 and not what is left after the day.
    const auto days = std::chrono::floor<std::chrono::days>(left);
    return fmt::format("{} {}  {}", days.count(), texts.Other("Personal_Day"),
                       record::CountdownText(left.count()));
}

void BuffUpdate(const GameManager& hub, engine::Object& row, record::Timestamp end) {
    const bool active = end != 0;
    const bool permanent = end == record::kForGood;
    SetGreyed(row, !active);
    row.Require<engine::TextMesh>("Name").SetColor(active ? kGold : kDormant);
    row.Require<engine::TextMesh>("Timer").SetColor(active ? engine::kWhite : kDormant);
    SetShown(row, "Permanent", permanent);
    // A bonus that is not running keeps its timer, only dimmed; just a permanent one has the timer
    // replaced.
    SetShown(row, "Timer", !permanent);
    SetText(row, "Timer", TimerText(hub.texts, hub.store.TimeLeft(end)));
}

void DrawMembership(const GameManager& hub, engine::Object& vip) {
    const record::Timestamp end = hub.gameSave.vipExpirationDate;
    vip.SetActive(end != 0);
    // Without a membership the badge is hidden, and the 0 is not turned into a date.
    if (end == 0) return;

    const record::LocalTime date = record::ReturnTimestamp(end);
    // The seventh of March becomes 03/07, followed by the wording from the text table.
    SetText(vip, "Date", fmt::format("{:02}/{:02}{}", date.month, date.day, hub.texts.Other("VIP_Date")));
}

}  // namespace

PersonalInfoManager::PersonalInfoManager(GameManager& hub) : LobbyPage(hub, CurrentScene::Personal) {
    hub.personalInfo_Manager = this;
}

void PersonalInfoManager::Awake() {
    int voice = 0;
    for (const char* button : kVoices) {
        // The number is raised before it is captured, and each route keeps its own copy, so
        // Woman_1 sets voice 1 and Man_2 sets voice 4.
        hub_.routes.OnButton(button, [this, chosen = ++voice] {
            hub_.SetPlayerVoice(chosen);
            VoiceUpdate();
        });
    }
}

void PersonalInfoManager::Initialization() {
    GameSave& save = hub_.gameSave;
    // Lost games are worked out anew and stored in the save at each opening. Ten played and 4 won
    // give 6; a negative number of wins counts as 0, and 3 played with 5 won give 0 instead of -2.
    save.Achievement_Lost = std::max(save.Achievement_Played - std::max(save.Achievement_Win, 0), 0);
    DrawPlayer(hub_, GetObject().Require("Player"));

    engine::Object& group = GetObject().Require("Details/Group");
    // The group sits higher in Chinese, where the voice buttons are shown as well.
    group.SetLocalPosition({0, hub_.IsChinese() ? 1 : 0.5F, 0});
    ShowRecord(group, {.coin = save.Currency, .plays = save.Achievement_Played, .wins = save.Achievement_Win},
               hub_.texts);
    BuffCheck();

    SetShown(GetObject(), "Details/Voices", hub_.IsChinese());
    VoiceUpdate();
    Open("PersonalInfo");
}

void PersonalInfoManager::BuffCheck() {
    engine::Object& rows = GetObject().Require("Details/Group/Items");
    for (const Buff& buff : kBuffs) BuffUpdate(hub_, rows.Require(buff.row), hub_.gameSave.*buff.end);
    DrawMembership(hub_, GetObject().Require("Player/VIP"));
}

void PersonalInfoManager::VoiceUpdate() {
    engine::Object& choices = GetObject().Require("Details/Voices");
    // Counts through the table just as Awake does, so the order of kVoices ties button, number and
    // check mark together. Reordering it would change which voice a button stands for.
    int voice = 0;
    for (const char* button : kVoices)
        SetShown(choices.Require(button), "Check", ++voice == hub_.PlayerVoice());
}

}  // namespace game
