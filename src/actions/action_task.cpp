/*
 * Reads schedules of action trees from content data and runs them on the component's own object. A
 * schedule holds its nodes twice: as a flat list whose entries name children by position, and as a
 * tree linked through the same node objects. Load fills the list and links the tree, Awake
 * resolves object paths, and Start or Run builds the actions. Paths have to be bound before
 * building, because creation reads the resolved objects. After a change to a tree, Store must
 * rewrite the list.
 */
#include "actions/action_task.h"

#include <algorithm>

#include <fmt/core.h>

#include "actions/action_runner.h"
#include "engine/core/data.h"
#include "engine/core/errors.h"
#include "engine/graphics/choice.h"

namespace actions {
namespace {

using engine::Data;
using Node = ActionTask::Node;

ActionTask::Reference ReadReference(const Data& data) {
    return {.path = data.Text()};
}

template <class T, class Reader>
void ReadList(const Data& node, std::string_view key, std::vector<T>& list, Reader read) {
    // An absent key leaves the list as it was, and found items are appended. The invoke lets
    // `read` be a member function of Data as well as a free function or a lambda.
    if (const auto items = node.Find(key)) {
        for (const Data& item : items->Items()) list.push_back(std::invoke(read, item));
    }
}

ActionTask::NodePtr ReadNode(const Data& data) {
    data.AllowKeys({"classType", "childrenIndexList", "duration", "target", "coord", "vectors", "colors",
                    "integers", "floats", "bools", "strings", "sceneObjects", "objects"});
    auto node = std::make_shared<Node>();
    // Kept so that errors in linking, binding and building can still say where the node came from.
    node->place = data.Place();
    node->classType = data["classType"].Text();
    if (const auto duration = data.Find("duration")) node->duration = duration->Float();
    if (const auto target = data.Find("target")) node->target = ReadReference(*target);
    engine::ReadChoice(data, "coord", {"Local", "World", "Transform"}, node->coord);
    ReadList(data, "childrenIndexList", node->childrenIndexList, &Data::Int);
    ReadList(data, "vectors", node->vectors, [](const Data& item) { return item.Vector3(); });
    ReadList(data, "colors", node->colors, &Data::Colour);
    ReadList(data, "integers", node->integers, &Data::Int);
    ReadList(data, "floats", node->floats, &Data::Float);
    ReadList(data, "bools", node->bools, &Data::Bool);
    ReadList(data, "strings", node->strings, &Data::Text);
    ReadList(data, "sceneObjects", node->sceneObjects, ReadReference);
    ReadList(data, "objects", node->objects, ReadReference);
    return node;
}

ActionTask::Schedule ReadSchedule(const Data& data) {
    data.AllowKeys({"name", "isAutoRun", "allActions"});
    ActionTask::Schedule schedule;
    if (const auto name = data.Find("name")) schedule.name = name->Text();
    if (const auto isAutoRun = data.Find("isAutoRun")) schedule.isAutoRun = isAutoRun->Bool();
    ReadList(data, "allActions", schedule.allActions, ReadNode);
    if (schedule.allActions.empty()) data.Fail("a schedule needs at least one action");
    // The root is at position 0 because the stored form is in preorder. Nodes that the root does
    // not reach raise no error; they stay in the list until Store rebuilds it.
    schedule.action = ActionTask::readFromSerialized(schedule.allActions, 0, nullptr);
    return schedule;
}

/// `taken` marks the nodes that already have their place in the tree.
void LinkChildren(const std::vector<ActionTask::NodePtr>& list, Node& node, std::vector<bool>& taken) {
    node.children.clear();
    for (const int position : node.childrenIndexList) {
        // A negative position wraps to a huge unsigned number, so the one comparison below rejects
        // it too.
        const auto index = static_cast<std::size_t>(position);
        if (index >= list.size()) node.Fail(fmt::format("child {} is out of range", position));
        if (taken[index]) node.Fail(fmt::format("child {} makes a cycle or has two parents", position));
        // Marked before the descent, so that a descendant pointing back here fails instead of
        // recursing without end. If node 0 lists {1, 2} and node 1 lists {2}, node 2 is taken
        // under 1 and fails when 0 comes to it.
        taken[index] = true;
        list[index]->parent = &node;
        node.children.push_back(list[index]);
        LinkChildren(list, *list[index], taken);
    }
}

void BindReferences(Node& node, engine::Object& owner) {
    const auto bind = [&](ActionTask::Reference& reference) {
        // A reference without a path is allowed and keeps its object as it is; only a path that
        // finds nothing is an error.
        if (!reference.path) return;
        reference.object = owner.Find(*reference.path);
        if (!reference.object) node.Fail(fmt::format("there is no object \"{}\"", *reference.path));
    };
    bind(node.target);
    std::ranges::for_each(node.sceneObjects, bind);
    std::ranges::for_each(node.objects, bind);
}

}  // namespace

void Node::Fail(std::string_view problem) const {
    throw engine::ContentError(fmt::format("{}: {}", place, problem));
}

int ActionTask::addToSerialized(const NodePtr& node, std::vector<NodePtr>& list) {
    // Taken before the children append themselves behind the node. A root with children A and B,
    // where A has a child C, is stored as root, A, C, B; the root then lists {1, 3} and A lists
    // {2}.
    const auto index = static_cast<int>(list.size());
    list.push_back(node);
    node->childrenIndexList.clear();
    for (const NodePtr& child : node->children)
        node->childrenIndexList.push_back(addToSerialized(child, list));
    return index;
}

ActionTask::NodePtr ActionTask::readFromSerialized(const std::vector<NodePtr>& list, int index,
                                                   Node* parent) {
    const NodePtr& root = list.at(static_cast<std::size_t>(index));
    std::vector<bool> taken(list.size());
    // The root has no parent to mark it, so it is marked here; otherwise a child could point back
    // to it.
    taken[static_cast<std::size_t>(index)] = true;
    LinkChildren(list, *root, taken);
    root->parent = parent;
    return root;
}

void ActionTask::Load(const Data& data) {
    data.AllowKeys({"schedules"});
    ReadList(data, "schedules", schedules, ReadSchedule);
}

void ActionTask::Store() {
    for (Schedule& schedule : schedules) {
        // The nodes outlive this, since the tree under `action` owns them too.
        schedule.allActions.clear();
        addToSerialized(schedule.action, schedule.allActions);
    }
}

void ActionTask::Run(std::string_view scheduleName) {
    const auto found = std::ranges::find(schedules, scheduleName, &Schedule::name);
    // Each run gets actions of its own, so overlapping runs of one schedule do not share their
    // progress.
    if (found != schedules.end()) ActionRunner::RunAction(GetObject(), Create(*found->action));
}

void ActionTask::Awake() {
    for (const Schedule& schedule : schedules) {
        for (const NodePtr& node : schedule.allActions) BindReferences(*node, GetObject());
        // Built once and dropped, so that a malformed tree fails with its scene and not when it is run.
        Create(*schedule.action);
    }
}

void ActionTask::Start() {
    for (const Schedule& schedule : schedules) {
        if (schedule.isAutoRun) ActionRunner::RunAction(GetObject(), Create(*schedule.action));
    }
}

}  // namespace actions
