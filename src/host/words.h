#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {
class Data;
class Resources;
}  // namespace engine

namespace host {

/// One text in both languages.
struct Phrase {
    std::string english;
    std::string chinese;

    /// From `{"EN_US": …, "ZH_TW": …}`, or from one text that serves both.
    static Phrase Read(const engine::Data& data);
};

/// The host's own texts, "Data/HostText.json", in the language that the game has asked for.
class Words {
public:
    explicit Words(const engine::Resources& resources);

    void UseChinese(bool chinese) { chinese_ = chinese; }

    const std::string& Say(const Phrase& phrase) const { return chinese_ ? phrase.chinese : phrase.english; }
    /// The text of that key, with `detail` in place of its "{}". A ContentError when there is none.
    std::string Get(std::string_view key, std::string_view detail = "") const;

private:
    std::map<std::string, Phrase, std::less<>> phrases_;
    bool chinese_ = false;
};

}  // namespace host
