#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vintrel {

class Runtime;

/// How strictly values are converted.
enum class Rules {
    /// Integers and texts come only from texts and numbers that are whole and fit.
    Client,
    /// The game-data service also rounds fractions, counts true as 1 and writes any value as text.
    Service,
};

/// A JSON object from outside, read leniently: a field that is missing or of the wrong kind is 0,
/// false, "" or empty, and only the wrong kind costs a debug line. Cheap to copy.
class Table {
public:
    /// Takes an object, or a text that holds one; anything else gives a table that is not `IsValid`.
    Table(nlohmann::json value, const Runtime& runtime, Rules rules = Rules::Client);

    bool IsValid() const;
    bool Has(std::string_view key) const;
    const nlohmann::json& Json() const { return *value_; }
    /// The field as it is; null when missing.
    const nlohmann::json& operator[](std::string_view key) const;
    Table With(Rules rules) const;

    bool toBool(std::string_view key) const;
    int toInt(std::string_view key) const;
    std::int64_t toLong(std::string_view key) const;
    float toFloat(std::string_view key) const;
    double toDouble(std::string_view key) const;
    std::string toString(std::string_view key) const;
    Table toHashtable(std::string_view key) const;
    /// The first `kMaxRows` entries of a list, or of a text that holds one, each read as a table.
    std::vector<Table> toArrayList(std::string_view key) const;

    /// No screen lists more, and each row costs far more to read than to send.
    static constexpr std::size_t kMaxRows = 1000;

private:
    template <typename Integer>
    Integer ToInteger(std::string_view key, std::string_view type) const;
    template <typename Real>
    Real ToReal(std::string_view key, std::string_view type) const;
    void ReportWrongKind(std::string_view key, std::string_view type) const;

    std::shared_ptr<const nlohmann::json> value_;
    const Runtime* runtime_;
    Rules rules_;
};

}  // namespace vintrel
