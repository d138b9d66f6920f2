/*
 * Reads the loosely typed fields of a request for the action handlers, as texts, lists and finite
 * numbers. A field that is not a text reads as an empty one, so a list made of it has no items and
 * a number made of it is refused. Bad input ends the request through Require, whereas a bad public
 * id just becomes 0.
 */
#include "server/actions/request.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "protocol/error_texts.h"

namespace server {
namespace {

using protocol::error::kBadRequest;

constexpr std::size_t kMaxListItems = 100;

// Takes the whole text or nothing: "12" gives 12, while "12a", " 12" and a value too large for T
// give none.
template <typename T>
std::optional<T> Parse(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc() || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace

std::string Request::Text(std::string_view key) const {
    const auto field = fields.find(key);
    return field != fields.end() && field->is_string() ? field->get<std::string>() : "";
}

std::vector<std::string> Request::List(std::string_view key) const {
    std::vector<std::string> items;
    std::istringstream text(Text(key));
    for (std::string item; std::getline(text, item, ',');) {
        Require(items.size() < kMaxListItems, kBadRequest);
        items.push_back(item);
    }
    return items;
}

std::optional<double> Request::Number(std::string_view key) const {
    const auto field = fields.find(key);
    if (field == fields.end()) return std::nullopt;
    const std::optional<double> number = field->is_number() ? field->get<double>() : Parse<double>(Text(key));
    // from_chars also reads "inf" and "nan", which must not reach the clamping and rounding of the
    // callers.
    Require(number && std::isfinite(*number), kBadRequest);
    return number;
}

Leaderboards& Request::Boards() const {
    if (leaderboards == nullptr) throw std::logic_error("an action that only reads asked for the kept lists");
    return *leaderboards;
}

bool Action::ReadsOnly(const nlohmann::json& fields) const {
    return readsOnly && (writesWith.empty() || !fields.contains(writesWith));
}

Uid ParseUid(std::string_view publicId) {
    return Parse<Uid>(publicId).value_or(0);
}

}  // namespace server
