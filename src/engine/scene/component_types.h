#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// The component classes that scene files may name.
class ComponentTypes {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    struct Type {
        Factory make;
        int order = 0;  ///< Lower ones are woken and updated earlier.
    };

    /// Each component is constructed from `dependencies`, which must outlive the engine's scenes.
    template <class T, class... Dependencies>
    void Register(std::string name, Dependencies&... dependencies) {
        types_[std::move(name)] = {[&dependencies...] { return std::make_unique<T>(dependencies...); }};
    }

    void SetOrder(const std::string& name, int order) { types_.at(name).order = order; }

    const Type* Find(std::string_view name) const {
        const auto found = types_.find(name);
        return found == types_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Type, std::less<>> types_;
};

}  // namespace engine
