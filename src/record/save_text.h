#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "record/game_save.h"

namespace record {

/// The record as the JSON object that is stored and uploaded.
nlohmann::json ToHashtable(const GameSave& save);

/// Copies a stored object into `save`. Every key is optional, a value of the wrong kind leaves its field
/// as it is, and numbers that select something are brought into their range.
void LoadSave(const nlohmann::json& table, GameSave& save);

/// The stored text of a record, in ASCII.
std::string EncodeSave(const GameSave& save);

/// The record of a stored text: a new player's for "", and none when the text is not a JSON object.
std::optional<GameSave> DecodeSave(std::string_view text);

}  // namespace record
