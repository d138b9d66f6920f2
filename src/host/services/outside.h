#pragma once

#include <string>

#include "host/desk.h"

// What leaves the game for the player's other programs.
namespace host {

/// Opens a web or mail address; a phone store's address stands for the configured store page.
void OpenOutside(Desk& desk, const std::string& address);

/// Copies the player's details for a letter to support, and opens the configured address.
void ContactSupport(Desk& desk, const std::string& name, const std::string& coins,
                    const std::string& diamonds);

/// Copies the text, keeps any picture under a name of its own, and says where both are.
void ShareOutside(Desk& desk, const std::string& title, const std::string& text,
                  const std::string& picturePath);

}  // namespace host
