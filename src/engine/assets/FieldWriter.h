/*
 * Declares the writing side of Fields: the questions a Describe may ask are answered so that it
 * goes through its fields without failing, and the hooks that matter only for loading do nothing.
 * Write is the way in, and it keeps the root alive while the writer points into it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Json.h"

namespace vantor {

/// Turns described fields into JSON, every one of them. References to objects are written as null.
class FieldWriter final : public Fields {
public:
    /// The members that `describe` declares, as one JSON object.
    static Json Write(const std::function<void(Fields&)>& describe);

    bool IsLoading() const override { return false; }
    // True, so that Required passes and a field declared only when present is still written.
    bool Has(std::string_view) const override { return true; }
    bool HasText(std::string_view) const override { return false; }

private:
    explicit FieldWriter(Json& root) : _levels{&root} {}

    bool EnterField(std::string_view name) override;
    void EnterItem(std::size_t index) override;
    void Leave() override { _levels.pop_back(); }
    // A failed Check or InRange does not stop the writing.
    void Reject(std::string_view, std::string_view) override {}

    std::size_t BeginList(std::size_t size) override;
    std::vector<std::string> BeginMap(std::vector<std::string> keys) override;
    int Choice(int value, std::span<const std::string_view> names) override;
    Asset* Link(const Asset* asset, const AssetKind& kind) override;
    void BeginRecord() override;
    void EndRecord() override {}
    void Reference(Binder) override {}
    void Numbers(std::span<float> numbers) override;

    void Transfer(bool& value) override;
    void Transfer(int& value) override;
    void Transfer(float& value) override;
    void Transfer(double& value) override;
    void Transfer(std::string& value) override;
    void Transfer(Color& value) override;

    Json& Node() { return *_levels.back(); }

    // The innermost node is last, and the root stays at the bottom.
    std::vector<Json*> _levels;
};

}  // namespace vantor
