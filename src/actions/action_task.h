#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "actions/action.h"
#include "actions/coordinate.h"
#include "engine/scene/component.h"

namespace actions {

/// Runs trees of actions that a scene file describes (docs/content.md) on its own object.
class ActionTask final : public engine::Component {
public:
    struct Node;
    using NodePtr = std::shared_ptr<Node>;

    /// An object that a node names by its path from the task's own.
    struct Reference {
        std::optional<std::string> path;
        Target object;
    };

    /// One action: its class and that class's arguments.
    struct Node {
        // Each accessor first cuts or fills its list to `length`: with white for colours, else zeros.
        std::vector<Vec3>& getVector(int length) { return Sized(vectors, length, Vec3(0)); }
        std::vector<engine::Color>& getColor(int length) { return Sized(colors, length, engine::kWhite); }
        std::vector<int>& getInt(int length) { return Sized(integers, length); }
        std::vector<float>& getFloat(int length) { return Sized(floats, length); }
        std::vector<bool>& getBool(int length) { return Sized(bools, length); }
        std::vector<std::string>& getString(int length) { return Sized(strings, length); }
        std::vector<Reference>& getSceneObject(int length) { return Sized(sceneObjects, length); }
        std::vector<Reference>& getObject(int length) { return Sized(objects, length); }

        /// Throws a ContentError that names its place.
        [[noreturn]] void Fail(std::string_view problem) const;

        std::string place;
        std::string classType;
        std::vector<NodePtr> children;
        std::vector<int> childrenIndexList;
        Node* parent = nullptr;
        /// Also the rate or the period of an ease.
        float duration = 0;
        Reference target;
        Coordinate coord = Coordinate::Local;
        std::vector<Vec3> vectors;
        std::vector<engine::Color> colors;
        std::vector<int> integers;
        std::vector<float> floats;
        std::vector<bool> bools;
        std::vector<std::string> strings;
        std::vector<Reference> sceneObjects;
        std::vector<Reference> objects;
    };

    struct Schedule {
        bool isAutoRun = false;
        std::string name;
        NodePtr action;
        /// The stored form of the tree: its nodes in preorder.
        std::vector<NodePtr> allActions;
    };

    /// Builds new actions from a tree; a ContentError for an unknown class or unfit children.
    static ActionPtr Create(Node& node);

    /// Appends a tree to `list` in preorder and returns the position of its root.
    static int addToSerialized(const NodePtr& node, std::vector<NodePtr>& list);
    /// Links up the tree whose root is at `index`; a ContentError unless the positions make a tree.
    static NodePtr readFromSerialized(const std::vector<NodePtr>& list, int index, Node* parent);

    void Load(const engine::Data& data) override;
    /// Brings the stored form of every schedule up to date with its tree.
    void Store();
    /// Runs the first schedule of that name, if there is one.
    void Run(std::string_view scheduleName);

    std::vector<Schedule> schedules;

protected:
    void Awake() override;
    void Start() override;

private:
    template <class T>
    static std::vector<T>& Sized(std::vector<T>& list, int length, const T& filler = {}) {
        list.resize(static_cast<std::size_t>(length), filler);
        return list;
    }
};

}  // namespace actions
