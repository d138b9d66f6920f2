#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Ways to adjust how things are drawn. The components are for scene files: each acts on its own object.
namespace game {

/// Keeps its text mesh showing `UnwrappedText`, broken into lines.
class SmartTextMesh final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

    std::string UnwrappedText;
    /// Half the width of the longest line allowed, in world units; 0 for no wrapping.
    float MaxWidth = 0;
    bool NeedsLayout = true;
    /// Whether a backslash and "n" in the scene's text stand for a line break.
    bool ConvertNewLines = false;

private:
    void Awake() override;
    void Update() override;
};

/// Gives `alphaValue`, which clips drive, to its sprite and to an optional text.
class TransparencyAnimation final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

    float alphaValue = 1;

private:
    void LateUpdate() override;

    /// The text's path from this object; empty for none.
    std::string textMesh_;
};

/// Draws its object and everything below it in one render queue.
class SetRenderQueue final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override { fields.Add("m_queues", queue_); }

private:
    void Awake() override { Apply(); }
    void OnSpawned() override { Apply(); }
    void Apply();

    int queue_ = 3000;
};

/// Puts its text into a sorting layer, just in front of the objects below it.
/// Scene files also know it as "ChangeTextRenderer", as all texts are drawn alike.
class ChangeTextOrder final : public engine::Component {
public:
    void Declare(engine::Fields& fields) override;

private:
    void Awake() override;

    int sortingOrder_ = 0;
    /// "Text" when empty.
    std::string layerName_;
};

/// Gives every object below `root` a sorting layer, passing over those named in `spared` and all below them.
void ChangeLayer(engine::Object& root, std::string_view layer,
                 std::initializer_list<std::string_view> spared = {});

}  // namespace game
