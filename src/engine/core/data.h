#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/geometry.h"

namespace engine {

/// A value in a content file together with its place, so that every complaint can name both.
/// Each reader throws a ContentError when the value has another shape. The JSON must outlive it.
class Data {
public:
    Data(const nlohmann::json& json, std::string place) : json_(&json), place_(std::move(place)) {}

    const nlohmann::json& Json() const { return *json_; }
    const std::string& Place() const { return place_; }
    [[noreturn]] void Fail(std::string_view problem) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsTable() const;

    Data operator[](std::string_view key) const;
    std::optional<Data> Find(std::string_view key) const;
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Entries() const;

    /// Fails on any other key, which catches a misspelling.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    bool Bool() const;
    int Int() const;
    float Float() const;
    std::string Text() const;
    Vec2 Vector2() const;
    /// [x, y, z], or [x, y] with the given z.
    Vec3 Vector3(float z = 0) const;
    /// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
    Color Colour() const;

private:
    const nlohmann::json* json_;
    std::string place_;
};

}  // namespace engine
