#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/component.h"
#include "vintrel/gamble/answer_target.h"

namespace vintrel {

class DataPack;
class Table;
class Vintrel;

/// The road that every request of the game-data service takes, and the texts of its pop-ups.
class GambleRequests : public engine::Component {
public:
    /// Reads an answer's payload and says whether the request succeeded.
    using PayloadReader = std::function<bool(const Table&)>;

    /// Sends a request table, and answers the target with what `read` says, or true without one.
    void httpRequest(AnswerTarget target, nlohmann::json request, PayloadReader read = {});
    /// The same for an action without fields of its own.
    void httpRequest(AnswerTarget target, const char* action, PayloadReader read = {});
    /// A pack for a request of several steps; it lives until its result is delivered.
    DataPack& NewPack(AnswerTarget target);

    /// The text of a key in the player's language; the key itself when it has none.
    std::string getMessage(const std::string& index) const;

    Vintrel& Client() const { return client_; }

protected:
    explicit GambleRequests(Vintrel& client);

private:
    Vintrel& client_;
    /// By key and language.
    std::map<std::pair<std::string, std::string>, std::string> textData_;
};

}  // namespace vintrel
