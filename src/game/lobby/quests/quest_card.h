#pragma once

#include "engine/scene/object.h"
#include "game/lobby/quests/quest_book.h"

namespace game {

class GameManager;

/// Draws card `number` of a book on an object of the prefab "Quest".
void DrawQuestCard(const GameManager& hub, engine::Object& card, const QuestBook& book, int number);

}  // namespace game
