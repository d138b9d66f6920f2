/*
 * Turns a described node into an action by looking up its class name in a table of creator
 * functions. A creator reads the node's generic lists at fixed positions and hands the values to
 * the Create of one class. Creators of composites and eases call back into ActionTask::Create, so
 * children are complete before their parent is made. The list accessors resize the node's own
 * lists, so reading can change a node, and every creator must ask for as many entries as it still
 * needs. Object references have to be resolved beforehand, since only their objects are read here.
 */
#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "actions/action_task.h"
#include "actions/action_tween.h"
#include "actions/composites.h"
#include "actions/eases.h"
#include "actions/instants.h"
#include "actions/transforms.h"
#include "actions/widgets.h"

namespace actions {
namespace {

using Node = ActionTask::Node;

// Builds the child first and then casts it to what the parent can hold, so a timed wrapper refuses
// an action that has a length but is no ActionInterval. A missing child is reported at the
// parent's place, an unfit one at the child's.
template <class Kind>
std::shared_ptr<Kind> Child(Node& node, std::size_t index = 0) {
    if (index >= node.children.size()) node.Fail(fmt::format("{} needs a child", node.classType));
    Node& child = *node.children[index];
    auto action = std::dynamic_pointer_cast<Kind>(ActionTask::Create(child));
    if (!action) child.Fail(fmt::format("{} cannot hold a {}", node.classType, child.classType));
    return action;
}

/// The end of a To action: its first vector, or what `read` finds on its reference object.
template <class Reader>
Vec3 EndValue(Node& node, bool fromReference, Reader read, Vec3 absent = Vec3(0), int vectors = 1) {
    if (!fromReference) return node.getVector(vectors)[0];
    const Target& reference = node.getSceneObject(1)[0].object;
    // A reference without a live object is no error here: the end becomes `absent`, which is zeros
    // unless the caller says otherwise.
    return reference ? read(*reference, node.coord) : absent;
}

bool Flag(Node& node) {
    return node.getBool(1)[0];
}

bool FirstIntegerSet(Node& node) {
    return node.getInt(1)[0] != 0;
}

Target WidgetRoot(Node& node) {
    return node.getObject(1)[0].object;
}

template <class T>
ActionPtr Wrapping(Node& node) {
    return T::Create(Child<ActionInterval>(node));
}

template <class T>
ActionPtr ShapedEase(Node& node) {
    return T::Create(Child<ActionInterval>(node), node.duration);
}

template <class T>
ActionPtr Group(Node& node) {
    // The first child is demanded outright, so an empty group fails here instead of yielding a
    // null action. After that the size of the list is the index of the next child to build.
    std::vector<FinitePtr> list{Child<FiniteTimeAction>(node)};
    while (list.size() < node.children.size()) list.push_back(Child<FiniteTimeAction>(node, list.size()));
    return T::Create(list);
}

ActionPtr Repeating(Node& node) {
    // A node without integers asks for 0 runs, which Repeat raises to 1.
    return Repeat::Create(Child<FiniteTimeAction>(node), node.getInt(1)[0]);
}

ActionPtr Delay(Node& node) {
    return DelayTime::Create(node.duration);
}

std::any CallValue(Node& node) {
    // String 1 is the kind of the value and string 2 the value itself if it is a string; string 0
    // is left for Call. Asking for fewer than 3 would cut off the later ones.
    const std::string kind = node.getString(3)[1];
    // The result holds the type of the list and not the one named: "long" gives an int and
    // "double" a float, which matters to whoever casts the std::any back.
    if (kind == "int" || kind == "long") return node.getInt(1)[0];
    if (kind == "float" || kind == "double") return node.getFloat(1)[0];
    if (kind == "string") return node.getString(3)[2];
    if (kind == "bool") return Flag(node);
    if (kind == "vector") return node.getVector(1)[0];
    // Any other kind, an empty one included, passes an object handle, which may be absent.
    return node.getObject(1)[0].object;
}

ActionPtr Call(Node& node) {
    const std::any value = CallValue(node);
    return CallFunc::Create(node.target.object, node.getString(3)[0], value);
}

template <class T>
ActionPtr Switching(Node& node) {
    return T::Create(node.target.object, Flag(node));
}

template <class T>
ActionPtr Setting(Node& node) {
    return T::Create(node.target.object, node.getVector(1)[0], node.coord);
}

ActionPtr SettingScale(Node& node) {
    return SetScale::Create(node.target.object, node.getVector(1)[0]);
}

template <class T>
ActionPtr By(Node& node) {
    return T::Create(node.target.object, node.duration, node.getVector(1)[0], node.coord);
}

template <class T, auto kRead>
ActionPtr To(Node& node) {
    // Integer 0 decides whether the end is the first vector or is read from the reference object,
    // in the node's own space.
    return T::Create(node.target.object, node.duration, EndValue(node, FirstIntegerSet(node), kRead),
                     node.coord);
}

ActionPtr ScalingBy(Node& node) {
    return ScaleBy::Create(node.target.object, node.duration, node.getVector(1)[0]);
}

ActionPtr ScalingTo(Node& node) {
    const auto scale = [](const engine::Object& object, Coordinate) { return object.LocalScale(); };
    // Ones stand in for a missing reference object, because a scale of zeros would collapse the
    // target.
    return ScaleTo::Create(node.target.object, node.duration,
                           EndValue(node, FirstIntegerSet(node), scale, Vec3(1)));
}

template <class T>
ActionPtr Jump(Node& node) {
    const std::vector<int>& integers = node.getInt(2);
    // The switch sits at integer 1 here, since integer 0 is itself an argument of Create. Only
    // JumpTo looks at it; a JumpBy always takes its vector.
    const Vec3 end = EndValue(node, std::same_as<T, JumpTo> && integers[1] != 0, PositionIn);
    return T::Create(node.target.object, node.duration, end, node.getFloat(1)[0], integers[0], node.coord);
}

template <class T>
ActionPtr Bezier(Node& node) {
    const std::vector<Vec3>& points = node.getVector(3);
    // `points` refers to the node's list and is no copy. The length of 3 keeps points 1 and 2 in
    // place for the call below, where the default of 1 would cut them away.
    const Vec3 end =
        EndValue(node, std::same_as<T, BezierTo> && FirstIntegerSet(node), PositionIn, Vec3(0), 3);
    auto action = T::Create(node.target.object, node.duration, end, points[1], points[2], node.coord);
    action->lerp = Flag(node);
    return action;
}

ActionPtr Tween(Node& node) {
    const std::vector<float>& ends = node.getFloat(2);
    // The ends are floats, so such a tween delivers one value per update and does not count in
    // whole numbers, even from 0 to 10.
    return ActionTween::Create(node.duration, node.target.object, node.getString(1)[0], ends[0], ends[1]);
}

ActionPtr SettingColor(Node& node) {
    return WidgetSetColor::Create(WidgetRoot(node), node.getColor(1)[0], Flag(node));
}

ActionPtr SettingAlpha(Node& node) {
    return WidgetSetAlpha::Create(WidgetRoot(node), node.getFloat(1)[0], Flag(node));
}

template <class T, auto kEnds>
ActionPtr Fade(Node& node) {
    // `kEnds` is the accessor, and so picks between floats and colours. The end is at position 1
    // even when no start is used; with a single entry stored, the end is the filler, 0 or white.
    const auto& ends = (node.*kEnds)(2);
    if (FirstIntegerSet(node))
        return T::Create(node.duration, WidgetRoot(node), ends[0], ends[1], Flag(node));
    return T::Create(node.duration, WidgetRoot(node), ends[1], Flag(node));
}

struct Creator {
    std::string_view classType;
    ActionPtr (*create)(Node&);
};

// The search takes the first exact match, so the order has no effect as long as the names differ.
// A class without an entry here cannot be used in a schedule.
constexpr Creator kCreators[] = {
    {"ActionTween", Tween},
    {"BezierBy", Bezier<BezierBy>},
    {"BezierTo", Bezier<BezierTo>},
    {"CallFunc", Call},
    {"DelayTime", Delay},
    {"Destroy", Switching<Destroy>},
    {"EaseBackIn", Wrapping<EaseBackIn>},
    {"EaseBackInOut", Wrapping<EaseBackInOut>},
    {"EaseBackOut", Wrapping<EaseBackOut>},
    {"EaseBounceIn", Wrapping<EaseBounceIn>},
    {"EaseBounceInOut", Wrapping<EaseBounceInOut>},
    {"EaseBounceOut", Wrapping<EaseBounceOut>},
    {"EaseElasticIn", ShapedEase<EaseElasticIn>},
    {"EaseElasticInOut", ShapedEase<EaseElasticInOut>},
    {"EaseElasticOut", ShapedEase<EaseElasticOut>},
    {"EaseExponentialIn", Wrapping<EaseExponentialIn>},
    {"EaseExponentialInOut", Wrapping<EaseExponentialInOut>},
    {"EaseExponentialOut", Wrapping<EaseExponentialOut>},
    {"EaseIn", ShapedEase<EaseIn>},
    {"EaseInOut", ShapedEase<EaseInOut>},
    {"EaseOut", ShapedEase<EaseOut>},
    {"EaseSineIn", Wrapping<EaseSineIn>},
    {"EaseSineInOut", Wrapping<EaseSineInOut>},
    {"EaseSineOut", Wrapping<EaseSineOut>},
    {"JumpBy", Jump<JumpBy>},
    {"JumpTo", Jump<JumpTo>},
    {"MoveBy", By<MoveBy>},
    {"MoveTo", To<MoveTo, PositionIn>},
    {"Repeat", Repeating},
    {"RepeatForever", Wrapping<RepeatForever>},
    {"RotateBy", By<RotateBy>},
    {"RotateTo", To<RotateTo, AnglesIn>},
    {"ScaleBy", ScalingBy},
    {"ScaleTo", ScalingTo},
    {"Sequence", Group<Sequence>},
    {"SetActive", Switching<SetActive>},
    {"SetPosition", Setting<SetPosition>},
    {"SetRotation", Setting<SetRotation>},
    {"SetScale", SettingScale},
    {"Spawn", Group<Spawn>},
    {"WidgetAlphaTo", Fade<WidgetAlphaTo, &Node::getFloat>},
    {"WidgetColorTo", Fade<WidgetColorTo, &Node::getColor>},
    {"WidgetSetAlpha", SettingAlpha},
    {"WidgetSetColor", SettingColor},
};

}  // namespace

ActionPtr ActionTask::Create(Node& node) {
    const auto* creator = std::ranges::find(kCreators, node.classType, &Creator::classType);
    if (creator == std::end(kCreators)) node.Fail(fmt::format("unknown action class \"{}\"", node.classType));
    return creator->create(node);
}

}  // namespace actions
