#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The fields of a component that scene files may set and clips may drive.
class Fields {
public:
    using Field = std::variant<bool*, int*, float*, std::string*, Vec2*, Vec3*, Color*>;

    /// `name` must be a literal.
    template <class T>
    void Add(std::string_view name, T& field) {
        fields_.emplace_back(name, &field);
    }

    std::optional<Field> Find(std::string_view name) const {
        for (const auto& [key, field] : fields_) {
            if (key == name) return field;
        }
        return std::nullopt;
    }

private:
    std::vector<std::pair<std::string_view, Field>> fields_;
};

}  // namespace engine
