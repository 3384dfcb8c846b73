#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Service.h"

namespace engine {

class Fields;

/// A physics layer: an index into the game's list of layer names.
enum class Layer : uint8_t {};
/// A band of the picture; later ones are drawn over earlier ones.
enum class SortingLayer : uint8_t {};

struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << int(layer)) {}
  static constexpr LayerMask all() {
    LayerMask mask;
    mask.bits = ~0u;
    return mask;
  }
  constexpr bool has(Layer layer) const { return bits >> int(layer) & 1; }
  bool operator==(const LayerMask&) const = default;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
  a.bits |= b.bits;
  return a;
}
constexpr LayerMask operator|(Layer a, Layer b) { return LayerMask(a) | LayerMask(b); }

/// The names of the layers, which pairs of physics layers meet, and the order of the sorting
/// layers.
class Layers : public Service<Layers> {
 public:
  /// At most 32 names; the first is the layer of an object that names none.
  explicit Layers(std::span<const std::string_view> names) : names_(names.begin(), names.end()) {}

  void read(Fields& fields);

  bool meet(Layer a, Layer b) const { return meets_[size_t(a)].has(b); }
  LayerMask metBy(Layer layer) const { return meets_[size_t(layer)]; }

  /// These throw a `ContentError` for an unknown name.
  Layer named(std::string_view name) const;
  SortingLayer sortingNamed(std::string_view name) const;

 private:
  std::vector<std::string> names_, sortingNames_{"default"};
  std::array<LayerMask, 32> meets_{};
};

inline Layers& layers() { return Layers::current(); }

}  // namespace engine
