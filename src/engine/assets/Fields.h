#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetKind.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Handle.h"
#include "engine/core/Layer.h"
#include "engine/core/Math.h"

namespace vantor {

class Fields;
class SceneObject;

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// What a type's `Describe` declares its fields to. Loading, checking and writing all come from that one list:
///
///     void Describe(Fields& fields) override {
///         fields("_maxHealth", _maxHealth)("_animator", _animator);
///         fields.Check(_maxHealth > 0, "_maxHealth", "must be positive");
///     }
///
/// | field | in a file |
/// | --- | --- |
/// | `bool`, `int`, `float`, `double`, `std::string` | as in JSON |
/// | `Vec2`, `Vec3`, `Vec4`; `Quat` | a list of numbers; Euler angles in degrees |
/// | `Color`; `LayerMask`; an `enum class` | "#RRGGBB"; a list of layer names; the enumerator's name |
/// | `std::vector`, `std::array`, `std::optional`, `std::map` by text | a list; a list; the value; an object |
/// | a record with a `Describe(Fields&)` | an object |
/// | `const SomeAsset*` | the asset's path, or the asset itself written as an object |
/// | `Handle<SceneObject>`, `Handle<SomeComponent>` | an object's name: see `Template` |
///
/// A field that the file leaves out keeps its default. Handles are filled in only after `Describe` has returned.
class Fields {
public:
    virtual ~Fields() = default;

    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        if (EnterField(name)) {
            Transfer(value);
            Leave();
        }
        return *this;
    }

    /// A field that a file must give.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        Check(Has(name), name, "is missing");
        return (*this)(name, value);
    }

    /// A number that a file must keep within limits.
    template <class T>
    Fields& InRange(std::string_view name, T& value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        (*this)(name, value);
        if (value < min || value > max) RejectRange(name, min, max);
        return *this;
    }

    /// While loading, throws an `AssetError` that names the file and the field unless `holds`.
    void Check(bool holds, std::string_view name, std::string_view complaint) {
        if (!holds) Reject(name, complaint);
    }

    /// False while the fields are being written out, when nothing need be derived from them.
    virtual bool IsLoading() const = 0;

    /// Whether the file gives the field. True while writing.
    virtual bool Has(std::string_view name) const = 0;

    /// Whether the file gives the field as a text, for a field that may be of more than one kind.
    virtual bool HasText(std::string_view name) const = 0;

protected:
    /// Points a handle at the object, or at one of its components; false when it has none that fits.
    using Binder = std::function<bool(SceneObject&)>;

    virtual bool EnterField(std::string_view name) = 0;
    virtual void EnterItem(std::size_t index) = 0;
    virtual void Leave() = 0;
    virtual void Reject(std::string_view name, std::string_view complaint) = 0;

    /// Each takes what the value holds now and returns what it is to hold.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual std::vector<std::string> BeginMap(std::vector<std::string> keys) = 0;
    virtual int Choice(int value, std::span<const std::string_view> names) = 0;
    virtual Asset* Link(const Asset* asset, const AssetKind& kind) = 0;

    virtual void BeginRecord() = 0;
    virtual void EndRecord() = 0;
    virtual void Reference(Binder bind) = 0;
    virtual void Numbers(std::span<float> numbers) = 0;

    virtual void Transfer(bool& value) = 0;
    virtual void Transfer(int& value) = 0;
    virtual void Transfer(float& value) = 0;
    virtual void Transfer(double& value) = 0;
    virtual void Transfer(std::string& value) = 0;
    virtual void Transfer(Color& value) = 0;

private:
    void RejectRange(std::string_view name, double min, double max);

    void Transfer(Vec2& value);
    void Transfer(Vec3& value);
    void Transfer(Vec4& value);
    void Transfer(Quat& value);
    void Transfer(LayerMask& value);

    template <Enumeration E>
    void Transfer(E& value) {
        value = static_cast<E>(Choice(static_cast<int>(value), NamesOf<E>()));
    }

    template <Described Record>
    void Transfer(Record& record) {
        BeginRecord();
        record.Describe(*this);
        EndRecord();
    }

    template <std::derived_from<Asset> T>
    void Transfer(T*& asset) {
        Asset* linked = Link(asset, AssetKind::Of<std::remove_const_t<T>>());
        if (IsLoading()) asset = static_cast<T*>(linked);
    }

    template <class T>
    void Transfer(Handle<T>& handle) {
        Reference([&handle](auto& object) {
            if constexpr (std::same_as<T, SceneObject>) {
                handle = &object;
            } else {
                handle = object.template Get<T>();
            }
            return static_cast<bool>(handle);
        });
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (IsLoading()) value.emplace();
        if (value) Transfer(*value);
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        list.resize(BeginList(list.size()));
        TransferItems(list);
    }

    template <class T, std::size_t SIZE>
    void Transfer(std::array<T, SIZE>& list) {
        if (BeginList(SIZE) != SIZE) Reject({}, "must have " + std::to_string(SIZE) + " items");
        TransferItems(list);
    }

    template <class T, class Order>
    void Transfer(std::map<std::string, T, Order>& map) {
        std::vector<std::string> keys;
        for (const auto& entry : map) keys.push_back(entry.first);
        for (const std::string& key : BeginMap(std::move(keys))) (*this)(key, map[key]);
    }

    template <class List>
    void TransferItems(List& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            EnterItem(i);
            Transfer(list[i]);
            Leave();
        }
    }
};

}  // namespace vantor
