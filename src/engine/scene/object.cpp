/*
 * Keeps the tree of objects, with their activity, lookup by path, components and inherited
 * appearance. Root objects hang below the world's hidden top_ object, which Parent reports as null
 * while the code here often follows parent_ directly. Activity is cached per object and pushed
 * down by RefreshActive, whereas alpha, layer and order are worked out on demand by climbing the
 * parents. Changes that affect drawing mark the world changed.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <cstdlib>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

std::string ClassName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it. It is null on failure,
    // and the raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const {
    return Parent() ? Parent()->Path() + "/" + name_ : name_;
}

void Object::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    RefreshActive();
}

void Object::RefreshActive() {
    std::vector<Handle<Component>> affected;
    // Parents are visited before their children, so each child reads a parent state that is
    // already up to date. The return below ends just this visit, and the children are still
    // walked.
    ForEach([&](Object& object) {
        const bool active = object.active_ && (!object.parent_ || object.parent_->activeInHierarchy_);
        if (active == std::exchange(object.activeInHierarchy_, active)) return;
        engine_.GetWorld().MarkChanged();
        for (const auto& component : object.components_) affected.emplace_back(*component);
    });
    // Callbacks wait until the walk is over, because they may change the tree or destroy
    // components gathered above.
    for (const auto& component : affected) {
        if (component) engine_.GetLifecycle().Refresh(*component);
    }
}

Object* Object::Parent() const {
    return parent_ == &engine_.GetWorld().top_ ? nullptr : parent_;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!IsAlive() || (parent && !parent->IsAlive())) throw std::logic_error("A destroyed object was moved");
    for (const Object* above = parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("An object cannot be put below itself: " + Path());
    }
    // Read before the move, since the new parent changes what these return.
    const Vec3 position = Position();
    const Vec3 angles = EulerAngles();
    const Vec3 scale = WorldScale();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent ? parent : &engine_.GetWorld().top_;
    parent_->children_.push_back(this);
    ForgetWorldTransform();
    // RefreshActive marks the world only when activity flips, so a move between two active parents
    // has to be marked here.
    if (activeInHierarchy_) engine_.GetWorld().MarkChanged();

    if (keep == Keep::World) {
        SetPosition(position);
        SetEulerAngles(angles);
        SetWorldScale(scale);
    }
    // Comes last, so that OnEnable and OnDisable already see the final parent and transform.
    RefreshActive();
}

void Object::ForEach(const std::function<void(Object&)>& visit) {
    visit(*this);
    // By index, because a visit may add children.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit);
}

// Takes one step per call: "a/b" finds the child "a" and asks it for "b", and the empty rest ends
// the search. Among children of the same name the first is taken, without trying the others if the
// rest fails.
Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    if (path.front() == '/') return engine_.GetWorld().Find(path.substr(1));

    const auto slash = path.find('/');
    const auto name = path.substr(0, slash);
    const auto rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Uses parent_ rather than Parent(), so "../x" from a root object searches the other roots.
    if (name == "..") return parent_ ? parent_->Find(rest) : nullptr;
    const auto child = std::ranges::find(children_, name, &Object::name_);
    return child == children_.end() ? nullptr : (*child)->Find(rest);
}

Object& Object::Require(std::string_view path) {
    if (Object* found = Find(path)) return *found;
    throw ContentError(fmt::format(R"({}: "{}" has no object at "{}")", source_, Path(), path));
}

void Object::FailMissing(std::string_view path, const std::type_info& type) const {
    throw ContentError(fmt::format(R"({}: "{}" has no {} at "{}")", source_, Path(), ClassName(type), path));
}

// Takes ownership but does not wake the component; the caller does that once its fields are
// loaded. Until here object_ is null, so constructors cannot use it.
Component& Object::Attach(std::unique_ptr<Component> component, std::string typeName, int order) {
    component->object_ = this;
    component->typeName_ = std::move(typeName);
    component->order_ = order;
    return *components_.emplace_back(std::move(component));
}

void Object::Wake(Component& component) {
    engine_.GetWorld().MarkChanged();
    engine_.GetLifecycle().Wake({component});
}

void Object::SendMessage(std::string_view method, const std::any& argument) {
    // By index, because a method may add components.
    for (std::size_t i = 0; i < components_.size() && IsAlive(); ++i) components_[i]->Call(method, argument);
}

void Object::SetAlpha(float alpha) {
    if (std::exchange(alpha_, alpha) != alpha) MarkChanged();
}

float Object::WorldAlpha() const {
    // Factors multiply up the tree, each clamped first: 0.5 below a parent of 0.5 gives 0.25, and
    // a stored 3 counts as 1.
    return std::clamp(alpha_, 0.0F, 1.0F) * (parent_ ? parent_->WorldAlpha() : 1);
}

int Object::SortingLayer() const {
    // The nearest layer set at or above the object wins, and 0 stands in when none is.
    return layer_ ? *layer_ : parent_ ? parent_->SortingLayer() : 0;
}

void Object::SetSortingLayer(std::string_view layer) {
    const int index = engine_.GetScenes().LayerIndex(layer);
    if (std::exchange(layer_, index) != index) MarkChanged();
}

int Object::SortingOrder() const {
    return order_ ? *order_ : parent_ ? parent_->SortingOrder() : 0;
}

void Object::SetSortingOrder(int order) {
    if (std::exchange(order_, order) != order) MarkChanged();
}

void Object::MarkChanged() const {
    // Changes to an inactive object are left unmarked; RefreshActive marks the world when it
    // becomes active.
    if (activeInHierarchy_) engine_.GetWorld().MarkChanged();
}

}  // namespace engine
