#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Data;
class Log;
}  // namespace engine

namespace game {

inline constexpr const char* kEnglish = "EN_US";
inline constexpr const char* kChinese = "ZH_TW";

/// The game's texts and tuning tables, by section, key and field.
///
/// Apart from `TextString`, every lookup expects its text to exist: a missing one is logged as an error
/// and reads as its key, or as 0.
class Texts {
public:
    /// `language` is read at every lookup.
    Texts(const std::string& language, engine::Log& log) : language_(language), log_(log) {}

    /// A ContentError unless it holds three levels of objects with texts in them.
    void Load(const engine::Data& table);

    /// The field exactly as it is stored.
    std::optional<std::string> TextString(std::string_view section, std::string_view key,
                                          std::string_view field) const;
    /// The number of entries of a section, and of fields of an entry.
    int TextStringParentCount(std::string_view section) const;
    int TextStringCount(std::string_view section, std::string_view key) const;

    /// The field `prefix` + language code, with its line breaks made.
    std::string Text(std::string_view section, std::string_view key, std::string_view prefix = "") const;
    std::string Name(std::string_view section, std::string_view key) const {
        return Text(section, key, "Name_");
    }
    std::string Content(std::string_view section, std::string_view key) const {
        return Text(section, key, "Content_");
    }
    std::string Message(std::string_view key) const { return Text("Message", key); }
    std::string Other(std::string_view key) const { return Text("Others", key); }
    /// The label of a button key, or the key itself when it has none.
    std::string Button(std::string_view key) const;

    std::int64_t Integer(std::string_view section, std::string_view key, std::string_view field) const;
    float Decimal(std::string_view section, std::string_view key, std::string_view field) const;

private:
    template <class Value>
    using Table = std::map<std::string, Value, std::less<>>;

    std::string Require(std::string_view section, std::string_view key, std::string_view field) const;

    const std::string& language_;
    engine::Log& log_;
    Table<Table<Table<std::string>>> sections_;
};

/// The text with every `placeholder` replaced by `value`.
std::string Fill(std::string text, std::string_view placeholder, std::string_view value);

/// The text with each backslash and "n" made a line break.
std::string TextBreak(std::string text);

}  // namespace game
