#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/words.h"

namespace host {

/// Something that pays its diamonds once for each installation.
struct Offer {
    std::string id;
    Phrase text;
    int diamonds = 0;
    std::string address;  ///< Opened when the offer is taken up; may be empty.
};

/// What the lobby says once in each run.
struct LobbyMessage {
    Phrase text;
    Phrase yes;
    Phrase no;
    /// The id of the offer that "yes" takes up. The message ends with that offer.
    std::string offer;
    /// The game offers its next diamond pack, in its own words, in place of `text`.
    bool purchaseDiscount = false;
};

/// What the "host" table of the configuration file may change; docs/host.md lists its keys.
struct Config {
    /// A new player's name; when it is empty the backend chooses one.
    std::string playerName;
    /// By the last word of a product's id. Nothing else is for sale.
    std::map<std::string, std::string, std::less<>> prices{{"pile", "$0.99"},   {"pouch", "$2.99"},
                                                           {"bag", "$12.99"},   {"box", "$29.99"},
                                                           {"crate", "$69.99"}, {"vip", "$4.99"}};
    float advertisementSeconds = 5;
    bool interstitials = false;
    bool rewardedInterstitials = false;
    std::vector<Offer> offers;
    std::optional<LobbyMessage> lobbyMessage;
    /// Shown on the game-over screen.
    std::optional<Phrase> alert;
    std::string supportAddress;
    std::string storeAddress;

    /// A ContentError that names the place of anything it cannot use.
    static Config Read(const engine::Data& data);
};

}  // namespace host
