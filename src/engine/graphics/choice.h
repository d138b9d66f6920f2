#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/data.h"

namespace engine {

/// Reads an enumerator by its word, if `key` is there; `words` are in the order of the enumerators.
template <class Enum>
void ReadChoice(const Data& table, std::string_view key, std::initializer_list<std::string_view> words,
                Enum& choice) {
    const auto value = table.Find(key);
    if (!value) return;
    const auto* found = std::ranges::find(words, value->Text());
    if (found == words.end()) {
        std::string problem = "expected one of:";
        for (const std::string_view word : words) problem.append(" ").append(word);
        value->Fail(problem);
    }
    choice = static_cast<Enum>(found - words.begin());
}

}  // namespace engine
