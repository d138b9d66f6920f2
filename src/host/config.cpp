/*
 * Turns parsed data into a Config, and reports a bad value through Fail on the entry that holds
 * it. Config::Read refuses unknown keys, then hands each optional part to a helper that checks and
 * converts it. The helpers carry on with the value after a call to Fail, so they count on it not
 * to return.
 */
#include "host/config.h"

#include <algorithm>

#include "engine/core/data.h"

namespace host {
namespace {

using engine::Data;

// The messages in AddOffer and ReadAdvertisementSeconds spell these limits out as text, so a
// change here needs one there.
constexpr int kMaxOfferDiamonds = 1'000'000;
constexpr float kMaxAdvertisementSeconds = 60;

/// A text that becomes one field of an answer, where an empty one would shift those after it.
void CheckField(const Data& place, const std::string& text) {
    // The marks are refused anywhere in the text, so "a<sp>b" fails as well as "<sp>" alone.
    if (text.empty() || text.find("<sp>") != std::string::npos || text.find("<end>") != std::string::npos) {
        place.Fail(R"(must not be empty or hold "<sp>" or "<end>")");
    }
}

Phrase ReadField(const Data& data) {
    Phrase phrase = Phrase::Read(data);
    // Both languages have to pass, so a good English text does not make up for an empty Chinese
    // one.
    CheckField(data, phrase.english);
    CheckField(data, phrase.chinese);
    return phrase;
}

std::string ReadAddress(const Data& table, std::string_view key) {
    const auto data = table.Find(key);
    // A missing key gives an empty address, but a key that is present with an empty text fails the
    // test of the prefix below.
    if (!data) return "";
    std::string address = data->Text();
    if (!address.starts_with("http://") && !address.starts_with("https://") &&
        !address.starts_with("mailto:")) {
        data->Fail("must be an http, https or mailto address");
    }
    return address;
}

bool Switch(const Data& table, std::string_view key) {
    const auto data = table.Find(key);
    // A missing switch counts as off.
    return data && data->Bool();
}

bool HasOffer(const Config& config, const std::string& id) {
    return std::ranges::find(config.offers, id, &Offer::id) != config.offers.end();
}

void AddOffer(Config& config, const Data& data) {
    data.AllowKeys({"id", "text", "diamonds", "address"});
    Offer offer{data["id"].Text(), Phrase::Read(data["text"]), data["diamonds"].Int(),
                ReadAddress(data, "address")};
    // Compares with the offers added so far, so of two with the same id the second is the one
    // reported.
    if (offer.id.empty() || HasOffer(config, offer.id))
        data["id"].Fail("must be a name that no other offer has");
    if (offer.diamonds < 1 || offer.diamonds > kMaxOfferDiamonds)
        data["diamonds"].Fail("must be 1 to 1000000");
    config.offers.push_back(std::move(offer));
}

LobbyMessage ReadLobbyMessage(const Config& config, const Data& data) {
    data.AllowKeys({"text", "yes", "no", "offer", "purchaseDiscount"});
    LobbyMessage message{.text = ReadField(data["text"]),
                         .yes = ReadField(data["yes"]),
                         .no = ReadField(data["no"]),
                         .purchaseDiscount = Switch(data, "purchaseDiscount")};
    if (const auto offer = data.Find("offer")) {
        // The offer is optional; without the key the message keeps its default and no lookup is
        // made.
        message.offer = offer->Text();
        if (!HasOffer(config, message.offer)) offer->Fail("names none of the offers");
    }
    return message;
}

void ReadPrices(Config& config, const Data& data) {
    for (const auto& [product, price] : data.Entries()) {
        // The map already holds the store's products as its keys, from Config's defaults. Entries
        // can therefore replace a price but not add a product, and products left out keep the
        // price they had.
        if (!config.prices.contains(product)) price.Fail("is no product of the store");
        CheckField(price, price.Text());
        config.prices[product] = price.Text();
    }
}

float ReadAdvertisementSeconds(const Data& data) {
    // Both ends are allowed: 1 and 60 pass, while 0.5 and 61 fail.
    if (data.Float() < 1 || data.Float() > kMaxAdvertisementSeconds) data.Fail("must be 1 to 60");
    return data.Float();
}

}  // namespace

Config Config::Read(const Data& data) {
    data.AllowKeys({"playerName", "prices", "advertisementSeconds", "interstitials", "rewardedInterstitials",
                    "offers", "lobbyMessage", "alert", "supportAddress", "storeAddress"});
    // Fields not named here start from Config's own defaults, which stay in place when their key
    // is missing below.
    Config config{.interstitials = Switch(data, "interstitials"),
                  .rewardedInterstitials = Switch(data, "rewardedInterstitials"),
                  .supportAddress = ReadAddress(data, "supportAddress"),
                  .storeAddress = ReadAddress(data, "storeAddress")};
    if (const auto name = data.Find("playerName")) config.playerName = name->Text();
    if (const auto prices = data.Find("prices")) ReadPrices(config, *prices);
    if (const auto seconds = data.Find("advertisementSeconds")) {
        config.advertisementSeconds = ReadAdvertisementSeconds(*seconds);
    }
    // Has to come before the lobby message, whose offer is looked up among those already in the
    // config. In the other order each message that names an offer would be refused.
    if (const auto offers = data.Find("offers")) {
        for (const Data& offer : offers->Items()) AddOffer(config, offer);
    }
    if (const auto message = data.Find("lobbyMessage"))
        config.lobbyMessage = ReadLobbyMessage(config, *message);
    if (const auto alert = data.Find("alert")) config.alert = ReadField(*alert);
    return config;
}

}  // namespace host
