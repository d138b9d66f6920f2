/*
 * Enters each screen in the hub's `screens` under its role as it is constructed, so that others
 * can reach it without knowing its class. Lobby pages are entered by their `CurrentScene`, the
 * other roles in a field of their own.
 */
#include "game/hub/screens.h"

#include "game/hub/game_manager.h"

namespace game {

LobbyScreen::LobbyScreen(GameManager& hub, CurrentScene screen) : GameComponent(hub) {
    // A second page built for the same screen would take over the entry.
    hub.screens.pages[screen] = this;
}

// Entered twice: the base makes it a page like the others, and the field gives access to what only
// the quest page offers.
QuestScreen::QuestScreen(GameManager& hub) : LobbyScreen(hub, CurrentScene::Quest) {
    hub.screens.quests = this;
}

StoreScreen::StoreScreen(GameManager& hub) : LobbyScreen(hub, CurrentScene::Purchase) {
    hub.screens.store = this;
}

MenuScreen::MenuScreen(GameManager& hub) : GameComponent(hub) {
    hub.screens.menu = this;
}

MessageBoxView::MessageBoxView(GameManager& hub) : GameComponent(hub) {
    hub.screens.messageBox = this;
}

TouchRouter::TouchRouter(GameManager& hub) : GameComponent(hub) {
    hub.screens.router = this;
}

TableScreen::TableScreen(GameManager& hub) : GameComponent(hub) {
    hub.screens.table = this;
}

GameOverScreen::GameOverScreen(GameManager& hub) : GameComponent(hub) {
    hub.screens.gameOver = this;
}

}  // namespace game
