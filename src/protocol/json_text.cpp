/*
 * Guards the JSON parser with a depth count over the raw text, so that input nested too deeply is
 * discarded before a value is built from it.
 */
#include "protocol/json_text.h"

#include <nlohmann/json.hpp>

namespace protocol {

using nlohmann::json;

bool NestsWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    // Brackets inside strings do not count, and a backslash there skips the next character, so an
    // escaped quote does not end the string. Malformed text may pass this scan; the parser then
    // discards it.
    for (std::size_t i = 0; i < text.size() && depth <= maxDepth; ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == '[' || c == '{')
            ++depth;
        else if (c == ']' || c == '}')
            --depth;
    }
    return depth <= maxDepth;
}

json ParseJson(std::string_view text, int maxDepth) {
    if (!NestsWithin(text, maxDepth)) return json(json::value_t::discarded);
    return json::parse(text, /*cb=*/nullptr, /*allow_exceptions=*/false);
}

std::string WriteJson(const json& value) {
    return value.dump(/*indent=*/-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

}  // namespace protocol
