#include "vintrel/net/table.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "protocol/json_text.h"
#include "vintrel/net/log_text.h"
#include "vintrel/runtime.h"
#include "vintrel/text.h"

namespace vintrel {
namespace {

const std::string& TextOf(const nlohmann::json& value) {
    return value.get_ref<const std::string&>();
}

/// The value itself, or what it holds when it is a text.
nlohmann::json Decoded(nlohmann::json value) {
    return value.is_string() ? protocol::ParseJson(TextOf(value)) : std::move(value);
}

template <typename Integer>
std::optional<Integer> WholeNumber(const nlohmann::json& value) {
    const auto fitted = [](auto number) {
        return std::in_range<Integer>(number) ? std::optional(static_cast<Integer>(number)) : std::nullopt;
    };
    if (value.is_number_unsigned()) return fitted(value.get<std::uint64_t>());
    if (value.is_number_integer()) return fitted(value.get<std::int64_t>());
    return std::nullopt;
}

/// The nearest integer, halves to the even one.
template <typename Integer>
std::optional<Integer> Rounded(double number) {
    constexpr auto kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    const double rounded = std::nearbyint(number);
    if (rounded >= kLowest && rounded < -kLowest) return static_cast<Integer>(rounded);
    return std::nullopt;
}

}  // namespace

Table::Table(nlohmann::json value, const Runtime& runtime, Rules rules)
    : value_(std::make_shared<nlohmann::json>(Decoded(std::move(value)))),
      runtime_(&runtime),
      rules_(rules) {}

bool Table::IsValid() const {
    return value_->is_object();
}

bool Table::Has(std::string_view key) const {
    return value_->contains(key);
}

const nlohmann::json& Table::operator[](std::string_view key) const {
    static const nlohmann::json kNone;
    const auto field = value_->find(key);
    return field == value_->end() ? kNone : *field;
}

Table Table::With(Rules rules) const {
    Table copy = *this;
    copy.rules_ = rules;
    return copy;
}

bool Table::toBool(std::string_view key) const {
    const nlohmann::json& value = (*this)[key];
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return TextOf(value) == "true";
    ReportWrongKind(key, "bool");
    return false;
}

template <typename Integer>
Integer Table::ToInteger(std::string_view key, std::string_view type) const {
    const nlohmann::json& value = (*this)[key];
    std::optional<Integer> number = WholeNumber<Integer>(value);
    if (value.is_string()) number = ParseNumber<Integer>(TextOf(value));
    if (rules_ == Rules::Service && value.is_boolean()) number = value.get<bool>() ? 1 : 0;
    if (rules_ == Rules::Service && value.is_number_float()) number = Rounded<Integer>(value.get<double>());
    if (!number) ReportWrongKind(key, type);
    return number.value_or(0);
}

int Table::toInt(std::string_view key) const {
    return ToInteger<int>(key, "int");
}

std::int64_t Table::toLong(std::string_view key) const {
    return ToInteger<std::int64_t>(key, "long");
}

template <typename Real>
Real Table::ToReal(std::string_view key, std::string_view type) const {
    const nlohmann::json& value = (*this)[key];
    // A float is not made from a number that it might not hold.
    const bool fits = std::is_same_v<Real, double> ? value.is_number() : WholeNumber<int>(value).has_value();
    if (fits) return value.get<Real>();
    const auto number = value.is_string() ? ParseNumber<Real>(TextOf(value)) : std::nullopt;
    if (number && std::isfinite(*number)) return *number;
    ReportWrongKind(key, type);
    return 0;
}

float Table::toFloat(std::string_view key) const {
    return ToReal<float>(key, "float");
}

double Table::toDouble(std::string_view key) const {
    return ToReal<double>(key, "double");
}

std::string Table::toString(std::string_view key) const {
    const nlohmann::json& value = (*this)[key];
    if (value.is_string()) return TextOf(value);
    if (WholeNumber<int>(value) || (rules_ == Rules::Service && !value.is_null())) {
        return protocol::WriteJson(value);
    }
    ReportWrongKind(key, "string");
    return {};
}

Table Table::toHashtable(std::string_view key) const {
    Table table((*this)[key], *runtime_, rules_);
    if (!table.IsValid()) ReportWrongKind(key, "Hashtable");
    return table;
}

std::vector<Table> Table::toArrayList(std::string_view key) const {
    nlohmann::json list = Decoded((*this)[key]);
    if (!list.is_array()) {
        ReportWrongKind(key, "ArrayList");
        return {};
    }
    std::vector<Table> rows;
    for (std::size_t i = 0; i < std::min(list.size(), kMaxRows); ++i) {
        rows.emplace_back(std::move(list[i]), *runtime_, rules_);
    }
    return rows;
}

void Table::ReportWrongKind(std::string_view key, std::string_view type) const {
    const nlohmann::json& value = (*this)[key];
    if (value.is_null()) return;
    runtime_->DebugLog(fmt::format("value is not a correct {} type = {}", type, LogText(value, key)));
}

}  // namespace vintrel
