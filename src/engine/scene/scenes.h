#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Object;
struct Blueprint;

/// Builds objects from the packaged scene files, which docs/content.md describes.
/// "scenes/index.json" lists the scenes by index and the sorting layers from back to front.
class Scenes {
public:
    explicit Scenes(Engine& engine);
    ~Scenes();

    void ReadIndex();

    /// Replaces everything but the kept objects, at once.
    void Load(int index);
    /// The same at the start of the next frame; the form to use from inside a component.
    void LoadAsync(int index) { pending_ = index; }
    void LoadPending();
    /// The index of the loaded scene, or -1.
    int Current() const { return current_; }

    /// Builds and wakes the object that "scenes/<file>.json" describes.
    Object& Instantiate(std::string_view file, Object* parent = nullptr);

    /// A layer's distance in front of "Default"; a ContentError for an unknown one.
    int LayerIndex(std::string_view name) const;

private:
    Engine& engine_;
    std::vector<std::string> files_;
    std::vector<std::string> layers_;
    std::map<std::string, std::unique_ptr<Blueprint>, std::less<>> prefabs_;
    std::optional<int> pending_;
    int current_ = -1;
};

}  // namespace engine
