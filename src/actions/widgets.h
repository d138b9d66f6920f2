#pragma once

#include <vector>

#include "actions/action.h"
#include "engine/graphics/renderer.h"

namespace actions {

using engine::Color;
using Graphics = std::vector<engine::Handle<engine::Renderer>>;

/// Colours sprites and texts. Destroyed ones are skipped.
class Widget {
public:
    /// A scene object, given as itself or as one of its graphics.
    struct Root {
        // NOLINTBEGIN(google-explicit-constructor)
        Root(Target target) : object(std::move(target)) {}
        Root(engine::Object* target) : object(target) {}
        Root(engine::Renderer* graphic) : object(graphic ? &graphic->GetObject() : nullptr) {}
        // NOLINTEND(google-explicit-constructor)

        Target object;
    };

    /// The object's own graphic, or every one at and below it, inactive or not, parents first.
    static Graphics Collect(const Root& root, bool recursively);

    static void SetColor(const Graphics& graphics, Color color);
    static void SetAlpha(const Graphics& graphics, float alpha);
    static void SetColor(const Root& root, Color color, bool recursively) {
        SetColor(Collect(root, recursively), color);
    }
    static void SetAlpha(const Root& root, float alpha, bool recursively) {
        SetAlpha(Collect(root, recursively), alpha);
    }
};

// These four collect their graphics, and read any current value, when they are made.

class WidgetSetColor final : public ActionInstant, public Creatable<WidgetSetColor> {
public:
    WidgetSetColor(const Widget::Root& root, Color color, bool recursively)
        : graphics_(Widget::Collect(root, recursively)), color_(color) {}

    void update(float /*progress*/) override { Widget::SetColor(graphics_, color_); }

private:
    Graphics graphics_;
    Color color_;
};

class WidgetSetAlpha final : public ActionInstant, public Creatable<WidgetSetAlpha> {
public:
    WidgetSetAlpha(const Widget::Root& root, float alpha, bool recursively)
        : graphics_(Widget::Collect(root, recursively)), alpha_(alpha) {}

    void update(float /*progress*/) override { Widget::SetAlpha(graphics_, alpha_); }

private:
    Graphics graphics_;
    float alpha_;
};

/// Fades a colour, never beyond its two ends.
class WidgetColorTo final : public ActionInterval, public Creatable<WidgetColorTo> {
public:
    WidgetColorTo(float seconds, const Widget::Root& root, Color from, Color to, bool recursively)
        : ActionInterval(seconds), graphics_(Widget::Collect(root, recursively)), from_(from), to_(to) {}
    /// From the colour of the first graphic.
    WidgetColorTo(float seconds, const Widget::Root& root, Color to, bool recursively);

    void startWithTarget(const Target& on) override;
    void update(float progress) override { Widget::SetColor(graphics_, engine::Lerp(from_, to_, progress)); }

private:
    Graphics graphics_;
    Color from_;
    Color to_;
};

/// Fades an alpha, never beyond its two ends.
class WidgetAlphaTo final : public ActionInterval, public Creatable<WidgetAlphaTo> {
public:
    /// As `from`, the alpha of the first graphic.
    static constexpr float kCurrent = -1;

    WidgetAlphaTo(float seconds, const Widget::Root& root, float from, float to, bool recursively);
    WidgetAlphaTo(float seconds, const Widget::Root& root, float to, bool recursively)
        : WidgetAlphaTo(seconds, root, kCurrent, to, recursively) {}

    void startWithTarget(const Target& on) override;
    void update(float progress) override { Widget::SetAlpha(graphics_, engine::Lerp(from_, to_, progress)); }

private:
    Graphics graphics_;
    float from_;
    float to_;
};

}  // namespace actions
