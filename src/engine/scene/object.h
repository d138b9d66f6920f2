#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace engine {

class Engine;

/// Whether re-parenting keeps an object where it is on screen, or keeps its local transform.
enum class Keep { World, Local };

/// A node of the scene tree: a name, a transform, children and components.
/// x runs right, y up and z away from the camera. Made by World; keep it in a Handle.
class Object final : public Tracked {
public:
    Object(Engine& engine, std::string name);
    ~Object();

    Engine& GetEngine() const { return engine_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// The names from its root down to it, joined by "/".
    std::string Path() const;
    /// The scene file it was described in, for error messages.
    void SetSource(std::string file) { source_ = std::move(file); }

    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Null for a root of the scene.
    Object* Parent() const;
    /// Makes it the last child of `parent`, or a root when that is null.
    void SetParent(Object* parent, Keep keep = Keep::World);
    /// Copy the list before re-parenting or destroying what is in it.
    const std::vector<Object*>& Children() const { return children_; }
    /// Visits it and everything below, parents first.
    void ForEach(const std::function<void(Object&)>& visit);

    /// The object at a path of names below this one. "" is itself, ".." its parent, and a
    /// leading "/" starts among the scene's roots.
    Object* Find(std::string_view path);
    /// Like Find, but a missing object is a ContentError that names the file and the path.
    Object& Require(std::string_view path);

    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The component of that class on the object at `path`, or a ContentError.
    template <class T>
    T& Require(std::string_view path = "") {
        if (T* component = Require(path).Get<T>()) return *component;
        FailMissing(path, typeid(T));
    }

    /// Attaches a component and wakes it at once.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto& component = Attach(std::make_unique<T>(std::forward<Arguments>(arguments)...));
        Wake(component);
        return static_cast<T&>(component);
    }

    /// Attaches a component that is still to be woken, as a scene being loaded needs.
    Component& Attach(std::unique_ptr<Component> component, std::string typeName = {}, int order = 0);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls the exposed method of that name on every component that has it, active or not.
    void SendMessage(std::string_view method, const std::any& argument = {});

    Vec3 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec3 position) { Move(position_, position); }
    /// Degrees about x, y and z; counter-clockwise on screen for z.
    Vec3 LocalEulerAngles() const { return angles_; }
    void SetLocalEulerAngles(Vec3 degrees) { Move(angles_, degrees); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalScale(Vec3 scale) { Move(scale_, scale); }
    /// Added to the local position, so that one clip can slide objects wherever they rest.
    Vec3 Offset() const { return offset_; }
    void SetOffset(Vec3 offset) { Move(offset_, offset); }

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 degrees);
    /// Moves it along its own axes, in world units.
    void Translate(Vec3 distance);
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees);
    Vec3 WorldScale() const;
    const glm::mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    /// The upright world rectangle around a local one.
    Rect TransformRect(const Rect& local) const;

    /// Multiplies the alpha of everything drawn at and below it.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    float WorldAlpha() const;

    /// Has the next frame drawn, if this object can be seen.
    void MarkChanged() const;

    /// Things are drawn by layer, order, render queue, depth and last by their place in the tree.
    /// An object without a layer or order of its own has its parent's.
    int SortingLayer() const;
    void SetSortingLayer(std::string_view layer);
    int SortingOrder() const;
    void SetSortingOrder(int order);

private:
    friend class World;

    void Wake(Component& component);
    void Move(Vec3& part, Vec3 value);
    void SetWorldScale(Vec3 scale);
    void ForgetWorldTransform();
    void RefreshActive();
    [[noreturn]] void FailMissing(std::string_view path, const std::type_info& type) const;

    Engine& engine_;
    std::string name_;
    std::string tag_;
    std::string source_;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;

    Vec3 position_{0};
    Vec3 angles_{0};
    Vec3 scale_{1};
    Vec3 offset_{0};
    mutable std::optional<glm::mat4> localToWorld_;

    float alpha_ = 1;
    std::optional<int> layer_;
    std::optional<int> order_;
};

}  // namespace engine
