#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace vantor {

/// Fills described fields from a document, and throws an `AssetError` at the first thing in it that does not fit.
class FieldReader final : public Fields {
public:
    /// A reference to an object, which can be followed only once all objects exist.
    struct PendingReference {
        std::string name;
        std::string field;
        Binder bind;
    };

    /// Reads `node`, which is the field `field` of the document at `path` (the whole of it when `field` is empty).
    FieldReader(const Json& node, std::string path, std::string field = {});

    /// Reads the node as one record. A member that `describe` does not ask for is a fault.
    void Read(const std::function<void(Fields&)>& describe);

    /// Hands over the present record as it stands, to a type that reads it by other means.
    const Json& TakeRecord();

    /// Hands over one member of the present record in the same way; null when it is absent.
    const Json* TakeObject(std::string_view name);

    std::vector<PendingReference>& References() { return _references; }

    [[noreturn]] static void Throw(std::string_view path, std::string_view field, std::string_view complaint);

    bool IsLoading() const override { return true; }
    bool Has(std::string_view name) const override;
    bool HasText(std::string_view name) const override;

private:
    struct Level {
        const Json* node;
        std::string_view name;  // empty for an item of a list
        std::size_t index;
        std::vector<const Json*> visited;
    };

    bool EnterField(std::string_view name) override;
    void EnterItem(std::size_t index) override;
    void Leave() override { _levels.pop_back(); }
    void Reject(std::string_view name, std::string_view complaint) override;

    std::size_t BeginList(std::size_t size) override;
    std::vector<std::string> BeginMap(std::vector<std::string> keys) override;
    int Choice(int value, std::span<const std::string_view> names) override;
    Asset* Link(const Asset* asset, const AssetKind& kind) override;
    void BeginRecord() override;
    void EndRecord() override;
    void Reference(Binder bind) override;
    void Numbers(std::span<float> numbers) override;

    void Transfer(bool& value) override;
    void Transfer(int& value) override;
    void Transfer(float& value) override;
    void Transfer(double& value) override;
    void Transfer(std::string& value) override;
    void Transfer(Color& value) override;

    const Json& Node() const { return *_levels.back().node; }
    const Json* Member(std::string_view name) const;
    const std::string& Text();
    void Expect(bool holds, std::string_view what);
    std::string FieldPath(std::string_view last = {}) const;

    std::string _path;
    std::string _rootField;
    std::vector<Level> _levels;
    std::vector<PendingReference> _references;
};

}  // namespace vantor
