/*
 * Builds a tree of blueprints from JSON scene files, expanding templates, parameters and
 * repetitions on the way. Use finds a description and sets up its parameters, One turns it into an
 * object, and Base and AddChildren lead back to Use and One for templates and children. Each level
 * gets its own copy of the scope, so parameters pass down but never to siblings. The Reader's
 * depth, object count and chain of uses bound the recursion over the whole tree.
 */
#include "engine/scene/blueprint.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>

#include "engine/core/data.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kMaxDepth = 64;
constexpr int kMaxCopies = 1000;
constexpr int kMaxObjects = 100'000;

/// Where a description stands, and the parameters it may refer to.
struct Scope {
    std::string file;
    Json parameters = Json::object();
};

const Json& Parameter(const std::string& name, const Scope& scope, const Data& place) {
    const auto found = scope.parameters.find(name);
    // Fail must not return, as the next line reads the entry that was found.
    if (found == scope.parameters.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
    return *found;
}

Json SubstituteText(std::string text, const Scope& scope, const Data& place) {
    // A text that is nothing but "$name" becomes the parameter itself and keeps its type, so with
    // i = 2 "$i" is the number 2, while "row${i}" is the text "row2". "$5" stays as it is, because
    // a letter must follow the sign.
    const bool whole = text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
    if (whole) return Parameter(text.substr(1), scope, place);

    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) place.Fail("\"${\" is not closed");
        const Json& value = Parameter(text.substr(open + 2, close - open - 2), scope, place);
        const std::string piece = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(open, close - open + 1, piece);
        // Goes on behind the inserted text, so a value that itself contains "${" is not expanded
        // again.
        open += piece.size();
    }
    return text;
}

Json Substitute(const Json& value, const Scope& scope, const Data& place, std::size_t depth = 0) {
    if (depth > kMaxDepth) place.Fail("nested too deeply");
    if (value.is_string()) return SubstituteText(value.get<std::string>(), scope, place);
    if (!value.is_structured()) return value;

    // Starting from an empty value of the same type keeps an empty list a list and an empty table
    // a table. Only values are replaced, not keys.
    Json result(value.type());
    for (auto item = value.begin(); item != value.end(); ++item) {
        Json replaced = Substitute(*item, scope, place, depth + 1);
        if (value.is_array()) {
            result.push_back(std::move(replaced));
        } else {
            result[item.key()] = std::move(replaced);
        }
    }
    return result;
}

/// The value of a key with its parameters replaced, or null.
Json Resolve(const Data& node, std::string_view key, const Scope& scope) {
    const auto value = node.Find(key);
    return value ? Substitute(value->Json(), scope, *value) : Json();
}

/// One table of parameters for each copy that "repeat" asks for.
std::vector<Json> Copies(const Data& repeat) {
    std::vector<Json> copies;
    if (repeat.IsNumber()) {
        if (repeat.Int() < 0 || repeat.Int() > kMaxCopies) repeat.Fail("the count is out of range");
        // A plain count gives that many empty tables, and 0 gives no copies at all.
        copies.assign(static_cast<std::size_t>(repeat.Int()), Json::object());
    } else {
        for (const Data& item : repeat.Items()) {
            if (!item.IsTable()) item.Fail("expected a table");
            copies.push_back(item.Json());
        }
    }
    return copies;
}

void Shift(Blueprint& object, Vec3 distance, const Data& place) {
    const auto position = Data(object.keys, place.Place()).Find("position");
    // Works on the finished object, so a position from a template or a parameter is included; a
    // missing one counts as zero.
    const Vec3 shifted = (position ? position->Vector3() : Vec3(0)) + distance;
    object.keys["position"] = {shifted.x, shifted.y, shifted.z};
}

class Reader {
public:
    explicit Reader(const Resources& resources) : resources_(resources) {}

    /// The object that a file, or "#name" within `file`, describes.
    Blueprint Use(const std::string& name, const std::string& file, const Json& with, const Data& place) {
        const bool local = name.starts_with('#');
        // A "#name" stays in the file that mentions it, so a template's own local names are looked
        // up in the template's file.
        Scope scope{local ? file : fmt::format("scenes/{}.json", name)};
        const Data top(File(scope.file, place), scope.file + ": top");
        const Data node = local ? top["templates"][name.substr(1)] : top;

        // Nodes are compared by address, which needs files_ to keep its entries in place while
        // others are added, as a std::map does. Since children are read before the node leaves the
        // chain, a template among its own descendants is caught too, while using one twice side by
        // side is fine.
        if (std::ranges::find(using_, &node.Json()) != using_.end()) {
            place.Fail(fmt::format("\"{}\" uses itself", name));
        }
        if (const auto defaults = node.Find("params")) {
            if (!defaults->IsTable()) defaults->Fail("expected a table");
            scope.parameters = defaults->Json();
        }
        // What the user passes replaces the defaults key by key; a table is replaced whole, not
        // merged.
        scope.parameters.update(with);

        using_.push_back(&node.Json());
        Blueprint object = One(node, scope, Json::object());
        using_.pop_back();
        return object;
    }

private:
    const Json& File(const std::string& file, const Data& place) {
        if (!files_.contains(file)) {
            if (!resources_.Locate(file)) place.Fail(fmt::format("there is no {}", file));
            // Kept for the Reader's lifetime, so a template used in a thousand copies is read
            // once.
            files_[file] = resources_.ReadJson(file);
        }
        return files_[file];
    }

    /// `copy` holds the parameters of one repetition, which its template sees too.
    Blueprint One(const Data& node, Scope scope, const Json& copy) {
        // An object that uses a template comes through here again for the template, so it counts
        // at least twice towards both limits.
        if (++depth_ > kMaxDepth) node.Fail("nested too deeply");
        if (++objects_ > kMaxObjects) node.Fail("too many objects");
        scope.parameters.update(copy);

        Blueprint object = Base(node, scope, copy);
        for (auto key = node.Json().begin(); key != node.Json().end(); ++key) {
            if (IsStructure(key.key())) continue;
            // The node's keys are laid over its template's as a JSON merge patch: tables merge,
            // lists are replaced and a null removes the key.
            object.keys.merge_patch({{key.key(), Substitute(*key, scope, node)}});
        }
        // The template's children are already in the object, so the node's own come after them.
        AddChildren(object, node, scope);
        --depth_;
        return object;
    }

    static bool IsStructure(const std::string& key) {
        return key == "children" || key == "use" || key == "with" || key == "repeat" || key == "step" ||
               key == "params" || key == "templates";
    }

    Blueprint Base(const Data& node, const Scope& scope, const Json& copy) {
        const Json name = Resolve(node, "use", scope);
        if (name.is_null()) return {scope.file, Json::object()};

        // Resolved in the user's scope. The template sees only this table and the values of the
        // current copy, which win over it, not the user's other parameters.
        Json with = Resolve(node, "with", scope);
        if (with.is_null()) with = Json::object();
        if (!with.is_object()) node["with"].Fail("expected a table");
        with.update(copy);
        return Use(Data(name, node["use"].Place()).Text(), scope.file, with, node);
    }

    void AddChildren(Blueprint& object, const Data& node, const Scope& scope) {
        const auto children = node.Find("children");
        if (!children) return;
        for (const Data& child : children->Items()) {
            if (child.Find("repeat")) {
                AddCopies(object, child, scope);
            } else {
                object.children.push_back(One(child, scope, Json::object()));
            }
        }
    }

    void AddCopies(Blueprint& parent, const Data& node, const Scope& scope) {
        // The count and the step are resolved before any copy exists, so they can use outer
        // parameters but not this repetition's own "i" or "n".
        const Json repeat = Resolve(node, "repeat", scope);
        const Json step = Resolve(node, "step", scope);
        int index = 0;
        for (Json& copy : Copies(Data(repeat, node["repeat"].Place()))) {
            // These overwrite entries of the same name in the copy's table. In nested repetitions
            // the inner pair hides the outer one.
            copy["i"] = index;
            copy["n"] = index + 1;
            Blueprint& object = parent.children.emplace_back(One(node, scope, copy));
            if (!step.is_null()) {
                // The first copy stays put: a position of 5 with a step of 10 along x gives 5, 15
                // and 25.
                Shift(object, Data(step, node["step"].Place()).Vector3() * static_cast<float>(index), node);
            }
            ++index;
        }
    }

    const Resources& resources_;
    std::map<std::string, Json> files_;
    std::vector<const Json*> using_;
    std::size_t depth_ = 0;
    int objects_ = 0;
};

}  // namespace

Blueprint ReadBlueprint(const Resources& resources, std::string_view name) {
    const Json none = Json::object();
    // A new Reader for each call starts with no files kept and its limits at zero.
    return Reader(resources).Use(std::string(name), "", none, Data(none, "scenes"));
}

}  // namespace engine
