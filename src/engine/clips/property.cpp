/*
 * Works out what a track's property name means on an object and wraps it in functions that
 * Playback can call. Bind looks up the object; BindProperty then tries the fixed names, the
 * vectors with their single parts, and last the declared fields of a component, written as type,
 * dot and field. Gliding properties pass their numbers in a vec4, of which `width` tells how many
 * count, while switched ones take the key's value as it is. Keys are checked during binding, so a
 * wrong one fails before the clip starts to move.
 */
#include "engine/clips/property.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/collider.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const Track& track, const Object& object, std::string_view problem) {
    throw ContentError(fmt::format("{}: {} (on \"{}\")", track.place, problem, object.Path()));
}

template <class T>
T& Need(const Track& track, Object& object) {
    if (T* component = object.Get<T>()) return *component;
    Fail(track, object, fmt::format("nothing there has a \"{}\"", track.property));
}

template <class Get, class Set>
Property Gliding(int width, Get get, Set set) {
    return {.width = width, .get = get, .set = set};
}

template <class T, class Set>
Property Switched(const Track& track, const Object& object, Set set) {
    // Checked up front because std::get in `flip` would throw on another kind of value. An empty
    // key is refused too, as a switched property has no `get` to supply a starting value.
    const auto fits = [](const Key& key) { return std::holds_alternative<T>(key.value); };
    if (!std::ranges::all_of(track.keys, fits)) Fail(track, object, "a key has the wrong kind of value");
    return {.flip = [set](const KeyValue& value) { set(std::get<T>(value)); }};
}

Property OfTransform(Object& object, Vec3 (Object::*get)() const, void (Object::*set)(Vec3)) {
    return Gliding(
        3, [&object, get] { return glm::vec4((object.*get)(), 0); },
        [&object, set](glm::vec4 value) { (object.*set)(value); });
}

Property OneNumberOf(const Property& whole, int index) {
    // Reading the whole vector at each call lets tracks on different parts share it: with (1, 2,
    // 3) and index 1, a value of 9 writes (1, 9, 3). `whole` is captured by copy, because the
    // caller's Property is gone by the time these functions run.
    const auto set = [whole, index](glm::vec4 value) {
        glm::vec4 numbers = whole.get();
        numbers[index] = value.x;
        whole.set(numbers);
    };
    return Gliding(
        1, [whole, index] { return glm::vec4(whole.get()[index]); }, set);
}

/// The properties of several numbers, of which a track may also name one.
std::optional<Property> BindVector(const Track& track, Object& object, std::string_view name) {
    if (name == "position") return OfTransform(object, &Object::LocalPosition, &Object::SetLocalPosition);
    if (name == "offset") return OfTransform(object, &Object::Offset, &Object::SetOffset);
    if (name == "scale") return OfTransform(object, &Object::LocalScale, &Object::SetLocalScale);
    if (name == "rotation")
        return OfTransform(object, &Object::LocalEulerAngles, &Object::SetLocalEulerAngles);
    if (name != "color") return std::nullopt;
    // Need throws when there is no Renderer, so "color" does not fall through to the component
    // fields.
    auto& renderer = Need<Renderer>(track, object);
    return Gliding(
        4, [&renderer] { return renderer.GetColor(); },
        [&renderer](Color color) { renderer.SetColor(color); });
}

// Takes the typed pointer of a declared field from std::visit and lets overloading choose the
// binding: flags and texts switch, numbers and vectors glide.
struct FieldBinder {
    const Track& track;
    const Object& object;

    Property operator()(bool* field) const { return Flag(field); }
    Property operator()(std::string* field) const { return Flag(field); }
    Property operator()(int* field) const { return Number(field); }
    Property operator()(float* field) const { return Number(field); }

    template <int Width>
    Property operator()(glm::vec<Width, float>* field) const {
        const auto get = [field] {
            glm::vec4 numbers(0);
            for (int i = 0; i < Width; ++i) numbers[i] = (*field)[i];
            return numbers;
        };
        return Gliding(Width, get, [field](glm::vec4 value) { *field = glm::vec<Width, float>(value); });
    }

    template <class T>
    Property Flag(T* field) const {
        return Switched<T>(track, object, [field](const T& value) { *field = value; });
    }

    template <class T>
    static Property Number(T* field) {
        // For an int field the cast cuts off the fraction, so a glide from 0 to 3 still shows 2 at
        // 2.9.
        return Gliding(
            1, [field] { return glm::vec4(static_cast<float>(*field)); },
            [field](glm::vec4 value) { *field = static_cast<T>(value.x); });
    }
};

Property BindField(const Track& track, Object& object, std::string_view type, std::string_view name) {
    // A component of the right type that lacks the field does not end the search, so a second one
    // of that type may still supply it.
    for (const auto& component : object.Components()) {
        if (component->TypeName() != type) continue;
        Fields fields;
        component->Declare(fields);
        if (const auto field = fields.Find(name)) return std::visit(FieldBinder{track, object}, *field);
    }
    Fail(track, object, fmt::format("unknown property \"{}\"", track.property));
}

std::optional<Property> BindSimple(const Track& track, Object& object) {
    if (track.property == "alpha") {
        return Gliding(
            1, [&object] { return glm::vec4(object.Alpha()); },
            [&object](glm::vec4 value) { object.SetAlpha(value.x); });
    }
    if (track.property == "active") {
        return Switched<bool>(track, object, [&object](bool active) { object.SetActive(active); });
    }
    if (track.property == "collider") {
        auto& collider = Need<BoxCollider>(track, object);
        return Switched<bool>(track, object, [&collider](bool enabled) { collider.SetEnabled(enabled); });
    }
    if (track.property == "sprite") {
        auto& sprite = Need<SpriteRenderer>(track, object);
        return Switched<std::string>(track, object, [&sprite](const auto& name) { sprite.SetSprite(name); });
    }
    // An empty result means that the name is none of these, and BindProperty goes on to the
    // vectors and fields.
    return std::nullopt;
}

Property BindProperty(const Track& track, Object& object) {
    if (auto simple = BindSimple(track, object)) return *simple;

    // A bare "rotation" is the turn about z and takes a single number; the other axes have to be
    // named, as in "rotation.x".
    const std::string name = track.property == "rotation" ? "rotation.z" : track.property;
    // The first dot divides the name: "position.y" gives "position" and "y", which becomes index 1
    // below.
    const auto dot = name.find('.');
    const std::string whole = name.substr(0, dot);
    const std::string part = dot == std::string::npos ? "" : name.substr(dot + 1);
    if (const auto vector = BindVector(track, object, whole)) {
        if (part.empty()) return *vector;
        const auto index = std::string_view(whole == "color" ? "rgba" : "xyz").find(part);
        // The size test is needed because `find` also matches longer runs: "xy" would be found at
        // 0 and taken for x.
        if (part.size() == 1 && index != std::string_view::npos) {
            return OneNumberOf(*vector, static_cast<int>(index));
        }
    }
    // A vector name with an unknown part ends up here too, so "position.w" is sought as the field
    // "w" of a component type "position".
    return BindField(track, object, whole, part);
}

/// Three numbers may be given as x and y alone, or as one number for both.
bool Fits(const KeyValue& value, int width) {
    const auto* numbers = std::get_if<Numbers>(&value);
    // An empty key suits any width, since ValueOf puts the initial numbers in its place.
    if (!numbers) return std::holds_alternative<std::monostate>(value);
    return numbers->count == width || (width == 3 && (numbers->count == 1 || numbers->count == 2));
}

}  // namespace

std::optional<Property> Bind(const Track& track, Object& animated) {
    Object* target = animated.Find(track.path);
    // Only a missing object is forgiven: when it exists, an optional track still fails on an
    // unknown property or a wrong value.
    if (!target && track.optional) return std::nullopt;
    if (!target) Fail(track, animated, fmt::format("there is no object at \"{}\"", track.path));

    Property property = BindProperty(track, *target);
    property.target = target;
    const auto fits = [&](const Key& key) { return Fits(key.value, property.width); };
    // A width of 0 marks a switched property, whose keys Switched has already checked.
    if (property.width > 0 && !std::ranges::all_of(track.keys, fits)) {
        Fail(track, *target, "a key has the wrong kind of value");
    }
    return property;
}

}  // namespace engine
