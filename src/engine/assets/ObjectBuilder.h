#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"

namespace vantor {

/// Makes objects, outside the world, from one template or scene document. Any fault throws an `AssetError`.
class ObjectBuilder {
public:
    explicit ObjectBuilder(std::string path) : _path(std::move(path)) {}

    /// The object that `node`, the field `field` of the document, describes, with its references still empty.
    std::unique_ptr<SceneObject> Build(std::string name, const Json& node, const std::string& field);

    /// Fills in the references of all that has been built, which must by now hang together as it is going to.
    void ResolveReferences();

private:
    struct Reference {
        SceneObject* from;
        FieldReader::PendingReference pending;
    };

    void AddComponent(SceneObject& object, const std::string& type, const Json& node, const std::string& field);
    SceneObject& FindTarget(const Reference& reference) const;

    std::string _path;
    std::vector<Reference> _references;
};

}  // namespace vantor
