/*
 * Turns blueprints into objects in the world. BuildObjects drives one Builder: Build creates an
 * object, applies its transform and appearance, attaches and loads its components, then recurses
 * into the children. The loaded components gather as handles in components_, parents before
 * children, and Wake hands them to the lifecycle once the last tree is built. A Builder serves a
 * single batch, since waking gives its list away.
 */
#include "engine/scene/builder.h"

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/clips/animation.h"
#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/collider.h"
#include "engine/scene/component_types.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/mask.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Absent keys leave the object's values as they were. A plain number is a shorthand: scale 2
// becomes (2, 2, 1), and rotation 90 becomes (0, 0, 90), a turn about z.
void LoadTransform(Object& object, const Data& data) {
    if (const auto position = data.Find("position")) object.SetLocalPosition(position->Vector3());
    if (const auto scale = data.Find("scale")) {
        object.SetLocalScale(scale->IsNumber() ? Vec3(Vec2(scale->Float()), 1) : scale->Vector3(1));
    }
    if (const auto rotation = data.Find("rotation")) {
        object.SetLocalEulerAngles(rotation->IsNumber() ? Vec3(0, 0, rotation->Float())
                                                        : rotation->Vector3());
    }
}

void LoadAppearance(Object& object, const Data& data) {
    if (const auto active = data.Find("active")) object.SetActive(active->Bool());
    if (const auto alpha = data.Find("alpha")) object.SetAlpha(alpha->Float());
    if (const auto order = data.Find("order")) object.SetSortingOrder(order->Int());
    if (const auto layer = data.Find("layer")) {
        const std::string name = layer->Text();
        // Fail reports a refused name against this entry, instead of letting the bare message out
        // of SetSortingLayer.
        try {
            object.SetSortingLayer(name);
        } catch (const ContentError& error) {
            layer->Fail(error.what());
        }
    }
}

class Builder {
public:
    explicit Builder(Engine& engine) : engine_(engine) {}

    Object& Build(const Blueprint& blueprint, Object* parent) {
        // The name is read first, with just the file for error messages, because the fuller label
        // below needs the path of an object that already exists.
        const auto name = Data(blueprint.keys, blueprint.file).Find("name");
        Object& object = engine_.GetWorld().Create(name ? name->Text() : "", parent);
        object.SetSource(blueprint.file);

        const Data data(blueprint.keys, fmt::format("{}: \"{}\"", blueprint.file, object.Path()));
        data.AllowKeys({"name", "tag", "active", "position", "scale", "rotation", "layer", "order", "alpha",
                        "sprite", "text", "collider", "mask", "clips", "audio", "components"});
        if (const auto tag = data.Find("tag")) object.SetTag(tag->Text());
        LoadTransform(object, data);
        // Comes before AddComponents, so a change of the active state finds none of this object's
        // components to notify.
        LoadAppearance(object, data);
        AddComponents(object, data);
        for (const Blueprint& child : blueprint.children) Build(child, &object);
        return object;
    }

    void Wake() { engine_.GetLifecycle().Wake(std::move(components_)); }

private:
    void AddComponents(Object& object, const Data& data) {
        AddBuiltIn<SpriteRenderer>(object, data, "sprite");
        AddBuiltIn<TextMesh>(object, data, "text");
        AddBuiltIn<BoxCollider>(object, data, "collider");
        AddBuiltIn<Mask>(object, data, "mask");
        AddBuiltIn<Animation>(object, data, "clips");
        AddBuiltIn<AudioSource>(object, data, "audio");

        const auto components = data.Find("components");
        if (!components) return;
        for (const auto& [name, fields] : components->Entries()) {
            const auto* type = engine_.GetComponentTypes().Find(name);
            if (!type) fields.Fail("unknown component class");
            // The type's order travels with the component, and the lifecycle sorts by it when
            // waking.
            Load(object.Attach(type->make(), name, type->order), fields);
        }
    }

    template <class T>
    void AddBuiltIn(Object& object, const Data& data, const char* key) {
        // The key doubles as the component's type name, under which logged exceptions report it.
        if (const auto entry = data.Find(key)) Load(object.Attach(std::make_unique<T>(), key), *entry);
    }

    void Load(Component& component, const Data& data) {
        // Fields are filled here, ahead of the Awake that Wake triggers later, so Awake can
        // already read them.
        component.Load(data);
        // A handle rather than a pointer, because one component's Awake may destroy another that
        // is still waiting in the list.
        components_.emplace_back(component);
    }

    Engine& engine_;
    std::vector<Handle<Component>> components_;
};

}  // namespace

std::vector<Object*> BuildObjects(Engine& engine, std::span<const Blueprint> blueprints, Object* parent) {
    Builder builder(engine);
    std::vector<Object*> objects;
    for (const Blueprint& blueprint : blueprints) objects.push_back(&builder.Build(blueprint, parent));
    engine.GetWorld().MarkChanged();
    // Comes after the whole loop, so a component of the first blueprint can find objects of the
    // last.
    builder.Wake();
    return objects;
}

}  // namespace engine
