/*
 * Recolours graphics that an action collects once, when it is made, so ones added later stay
 * untouched. The fades show their first value as soon as they start, and each update then blends
 * between the two stored ends.
 */
#include "actions/widgets.h"

namespace actions {

Graphics Widget::Collect(const Root& root, bool recursively) {
    Graphics graphics;
    const auto take = [&](engine::Object& object) {
        if (auto* graphic = object.Get<engine::Renderer>()) graphics.emplace_back(graphic);
    };
    // An absent root gives an empty list, on which the setters do nothing.
    if (root.object) recursively ? root.object->ForEach(take) : take(*root.object);
    return graphics;
}

void Widget::SetColor(const Graphics& graphics, Color color) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetColor(color);
    }
}

void Widget::SetAlpha(const Graphics& graphics, float alpha) {
    for (const auto& graphic : graphics) {
        if (graphic) graphic->SetAlpha(alpha);
    }
}

WidgetColorTo::WidgetColorTo(float seconds, const Widget::Root& root, Color to, bool recursively)
    : WidgetColorTo(seconds, root, engine::kWhite, to, recursively) {
    // All the graphics fade from the first one's colour, whatever their own.
    if (!graphics_.empty()) from_ = graphics_.front()->GetColor();
}

void WidgetColorTo::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    update(0);
}

WidgetAlphaTo::WidgetAlphaTo(float seconds, const Widget::Root& root, float from, float to, bool recursively)
    : ActionInterval(seconds), graphics_(Widget::Collect(root, recursively)), from_(from), to_(to) {
    // Here -1 is a marker, not an alpha. Without graphics 0 takes its place, and there is nothing
    // to show it on.
    if (from == kCurrent) from_ = graphics_.empty() ? 0 : graphics_.front()->GetColor().a;
}

void WidgetAlphaTo::startWithTarget(const Target& on) {
    ActionInterval::startWithTarget(on);
    update(0);
}

}  // namespace actions
