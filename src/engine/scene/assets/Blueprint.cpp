/*
 * Turns a JSON document into a tree of Blueprints. Build starts each object as a copy of its
 * template, if it names one, and Apply then lays the object's own members over that copy, calling
 * Build again for children. Errors gain a prefix at each level on the way out, so a message leads
 * from the file through the object to the member.
 */
#include "engine/scene/assets/Blueprint.h"

#include <algorithm>
#include <set>

#include "engine/scene/assets/ComponentRegistry.h"

namespace Engine {
namespace {

using Platform::Json;
using Platform::JsonTable;

/// The files being read right now, to catch a template that uses itself.
struct OpenFiles : AppState<OpenFiles> {
    std::set<std::string> paths;
};

/// Runs `read`, putting `place` in front of the message of any error.
template <class Read>
void Within(const std::string& place, Read read) {
    try {
        read();
    } catch (const AssetError& error) {
        throw AssetError(place + ": " + error.what());
    }
}

// Breadth first below the root, which is not itself a candidate. The first match for the leading
// name is final: if the rest of the path is missing under it, no other object of that name is
// tried. The result points into a children list and is lost when that list grows.
Blueprint* FindDescendant(Blueprint& root, std::string_view path) {
    const size_t slash = path.find('/');
    std::vector<Blueprint*> queue{&root};
    for (size_t next = 0; next < queue.size(); ++next) {
        for (Blueprint& child : queue[next]->children) {
            if (child.name == path.substr(0, slash)) {
                return slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
            }
            queue.push_back(&child);
        }
    }
    return nullptr;
}

// Merges into a component of the same key, so fields not mentioned keep the template's values.
// Null removes the component, and a new key adds one.
void ApplyComponent(Blueprint& object, const std::string& key, const Json& fields) {
    auto part = std::ranges::find(object.components, key, &Blueprint::Part::key);
    if (fields.IsNull()) {
        if (part == object.components.end()) throw AssetError("there is no such component to remove");
        object.components.erase(part);
        return;
    }
    if (part == object.components.end()) {
        // The type comes from the part before '#', while the whole key stays the identity:
        // "Light#2" is a second Light.
        const ComponentType* type = FindComponentType(key.substr(0, key.find('#')));
        if (!type) throw AssetError("no such component");
        part = object.components.insert(part, {key, type});
    }
    for (const auto& [name, value] : ExpectTable(fields)) {
        if (name == "enabled") {
            ReadField(value, part->enabled, {});
        } else {
            // Stored as it stands, without a check against the class's fields. The table is there
            // because fields starts as one and is only added to.
            part->fields.If<JsonTable>()->Set(name, value);
        }
    }
}

// Declared early because Build and Apply call each other through the children.
void Apply(Blueprint& object, const Json& json);

Blueprint Build(const Json& json, std::string defaultName) {
    Blueprint object{.name = std::move(defaultName)};
    if (const Json* used = json.Find("template")) {
        std::string path;
        ReadField(*used, path, {});
        // Copied by value, as the loaded template may be shared. The copy also replaces the
        // default name.
        object = *LoadAsset<Blueprint>(path);
    }
    Apply(object, json);
    return object;
}

// Adds to the children that came from the template. The name looked up here only labels errors.
void AddChildren(Blueprint& object, const Json& children) {
    for (const Json& child : ExpectList(children)) {
        const Json* name = child.Find("name") ? child.Find("name") : child.Find("template");
        Within(name ? WriteJson(*name) : "an unnamed object",
               [&] { object.children.push_back(Build(child, "Object")); });
    }
}

void ApplyOverrides(Blueprint& object, const Json& overrides) {
    for (const auto& entry : ExpectTable(overrides)) {
        Within(entry.first, [&] {
            Blueprint* target = FindDescendant(object, entry.first);
            // Only Build acts on "template"; Apply would pass over it silently, so it is refused
            // here. The target must exist already, so an override reaches only children added
            // before it.
            if (!target || entry.second.Find("template")) throw AssetError("cannot be overridden like this");
            Apply(*target, entry.second);
        });
    }
}

void ApplyMember(Blueprint& object, const std::string& key, const Json& value) {
    if (key == "name") return ReadField(value, object.name, {});
    if (key == "tag") return ReadField(value, object.tag, {});
    if (key == "layer") return ReadField(value, object.layer, {});
    if (key == "active") return ReadField(value, object.active, {});
    if (key == "position") return ReadField(value, object.position, {});
    if (key == "rotation") return ReadField(value, object.rotation, {});
    if (key == "scale") return ReadField(value, object.scale, {});
    if (key == "overrides") return ApplyOverrides(object, value);
    // Build has already used "template". Any other unknown key is an error, so a misspelt one does
    // not go unnoticed.
    if (key != "template") throw AssetError("no such property");
}

void Apply(Blueprint& object, const Json& json) {
    for (const auto& member : ExpectTable(json)) {
        if (member.first == "children") {
            AddChildren(object, member.second);
        } else if (member.first == "components") {
            for (const auto& part : ExpectTable(member.second)) {
                Within(part.first, [&] { ApplyComponent(object, part.first, part.second); });
            }
        } else {
            Within(member.first, [&] { ApplyMember(object, member.first, member.second); });
        }
    }
}

}  // namespace

std::shared_ptr<Blueprint> Blueprint::Load(const std::string& path) {
    const auto document = Assets::Get().Document(path);
    std::set<std::string>& open = OpenFiles::Get().paths;
    // Thrown outside the try, so the entry stays for the outer load that owns it. If A uses B and
    // B uses A, the second A fails here, then B and A each remove their own entry.
    if (!open.insert(path).second) throw AssetError(path + ".json uses itself");
    try {
        auto blueprint = std::make_shared<Blueprint>(Build(*document, {}));
        // The file's own name wins even over one inherited from a template: "Props/Lamp" gives
        // "Lamp".
        if (!document->Find("name")) blueprint->name = path.substr(path.rfind('/') + 1);
        open.erase(path);
        return blueprint;
    } catch (const AssetError& error) {
        open.erase(path);
        throw AssetError(path + ".json: " + error.what());
    }
}

}  // namespace Engine
