/*
 * Builds a tree of scene objects from JSON in two stages. Build reads an object's own fields, adds
 * its components and then calls itself for the children, while AddComponent gathers the references
 * that the components make. ResolveReferences must run after the whole tree is built, because a
 * reference may name an object that comes later or lies higher up. It needs the objects alive,
 * since the gathered references point to them.
 */
#include "engine/assets/ObjectBuilder.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TypeRegistry.h"

namespace vantor {
namespace {

/// The objects from `scope` on that `path` ("Shop/CloseButton") leads to.
void Collect(SceneObject& scope, std::string_view path, std::vector<SceneObject*>& found) {
    // "Shop/CloseButton" splits at 4: objects named "Shop" are sought first, then "CloseButton"
    // from each of their children on, so it need not be a direct child.
    const std::size_t slash = path.find('/');
    scope.Walk(Search::IncludeInactive, [&](SceneObject& object) {
        if (object.Name() != path.substr(0, slash)) return;
        if (slash == std::string_view::npos) {
            found.push_back(&object);
        } else {
            for (const auto& child : object.Children()) Collect(*child, path.substr(slash + 1), found);
        }
    });
}

}  // namespace

std::unique_ptr<SceneObject> ObjectBuilder::Build(std::string name, const Json& node, const std::string& field) {
    Transform local;
    Layer layer = Layer::Default;
    bool active = true;
    const Json* components = nullptr;
    const Json* children = nullptr;

    FieldReader reader(node, _path, field);
    reader.Read([&](Fields& fields) {
        fields("active", active)("layer", layer);
        fields("position", local.position)("rotation", local.rotation)("scale", local.scale);
        // These two are only picked up here and point into the node. Their members are read below,
        // once the object exists, by readers of their own.
        components = reader.TakeObject("components");
        children = reader.TakeObject("children");
    });

    auto object = std::make_unique<SceneObject>(std::move(name));
    object->SetActive(active);
    object->SetLayer(layer);
    object->SetLocalTransform(local);

    const auto forEach = [&](const Json* members, const char* group, auto build) {
        if (!members) return;
        for (auto member = members->begin(); member != members->end(); ++member) {
            // The path handed on names the member in messages: "children.Shop" with the component
            // "Button" gives "children.Shop.components.Button", and an empty field gives
            // "components.Button".
            if (!member->is_null())
                build(member.key(), *member, field + (field.empty() ? "" : ".") + group + member.key());
        }
    };
    forEach(components, "components.", [&](const auto&... member) { AddComponent(*object, member...); });
    forEach(children, "children.", [&](const auto&... member) { object->Adopt(Build(member...)); });
    return object;
}

void ObjectBuilder::AddComponent(SceneObject& object, const std::string& type, const Json& node,
                                 const std::string& field) {
    std::unique_ptr<Component> created = Resources::Current().Types().CreateComponent(type);
    if (!created) FieldReader::Throw(_path, field, "unknown component type");
    Component& component = object.Add(std::move(created));

    FieldReader reader(node, _path, field);
    reader.Read([&](Fields& fields) {
        // Starts from the component's own state, which therefore stands when the file does not
        // give the field.
        bool enabled = component.IsEnabled();
        fields("enabled", enabled);
        component.SetEnabled(enabled);
        component.Describe(fields);
    });
    // The owning object is kept with each reference, because the search for the name starts from
    // it.
    for (auto& pending : reader.References()) _references.push_back({&object, std::move(pending)});
}

void ObjectBuilder::ResolveReferences() {
    for (const Reference& reference : _references) {
        const auto& [name, field, bind] = reference.pending;
        if (!bind(FindTarget(reference))) FieldReader::Throw(_path, field, "'" + name + "' has no component that fits");
    }
    _references.clear();
}

SceneObject& ObjectBuilder::FindTarget(const Reference& reference) const {
    const auto& [name, field, bind] = reference.pending;
    if (name == ".") return *reference.from;
    std::vector<SceneObject*> found;
    // The search widens from the object's own subtree to that of its parent, and so on up,
    // stopping at the first scope with a match. If two fighters each have a "Head", a reference on
    // one of them finds its own. Two matches within that scope are a fault, not a choice.
    for (SceneObject* scope = reference.from; scope && found.empty(); scope = scope->Parent()) {
        Collect(*scope, name, found);
    }
    if (found.empty()) FieldReader::Throw(_path, field, "there is no object '" + name + "'");
    if (found.size() > 1) FieldReader::Throw(_path, field, "there is more than one object '" + name + "'");
    return *found.front();
}

}  // namespace vantor
