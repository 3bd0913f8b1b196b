#pragma once

#include <cstdint>
#include <initializer_list>

namespace vantor {

/// What kind of thing an object is to physics queries.
enum class Layer { Default, Ground, Fighter };

/// A set of layers. Data files write a list of names.
struct LayerMask {
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) Add(layer);
    }

    constexpr void Add(Layer layer) { bits |= Bit(layer); }
    constexpr bool Contains(Layer layer) const { return (bits & Bit(layer)) != 0; }
    static constexpr std::uint32_t Bit(Layer layer) { return 1u << static_cast<int>(layer); }

    std::uint32_t bits = 0;
};

}  // namespace vantor
