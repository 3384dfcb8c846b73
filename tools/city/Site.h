#pragma once

#include <map>
#include <random>
#include <string>
#include <vector>

#include "city/City.h"

namespace city {

/// Makes a plan's choices, the same on every machine. The names of a choice are dealt like cards,
/// so none comes twice before all have come once.
class Dealer {
 public:
  explicit Dealer(const Library& library) : library_(library) {}

  std::string Deal(const std::string& name);
  bool Toss() { return random_() % 2 == 0; }

 private:
  const Library& library_;
  std::mt19937 random_;
  std::map<std::string, std::vector<std::string>> decks_;
};

/// A place in the city to build at. Parts are drawn around their own origin, and their site moves
/// and mirrors them.
class Site {
 public:
  Site(City& city, const Library& library, Dealer& dealer)
      : library(library), dealer(dealer), city_(city) {}

  Site At(vec2 offset, bool mirrored = false) const;
  Site Named(const std::string& name) const;
  /// Nothing built on the returned site is welded.
  Site Loose() const;

  bool IsFree(const Box& box) const { return city_.IsFree(ToCity(box)); }

  /// Stretches a block to fill `box`, and returns its index.
  size_t Add(const Kind& kind, const Box& box, bool mirrored = false) const;
  /// Stands a block, a vehicle or a person at its own size, and returns a block's index. `room` is
  /// the width, centred on the site, that a person is kept to; a sitter sits on `chair`.
  std::optional<size_t> Stand(const Kind& kind, vec2 foot, bool mirrored = false, float room = 0,
                              std::optional<size_t> chair = {}) const;
  /// Lays blocks end to end, and returns their indices. Both ends are first cut back until they
  /// clear what is already built.
  std::vector<size_t> Beam(const Material& material, vec2 from, vec2 to) const;
  /// Welds two blocks that need not touch.
  void Tie(size_t block, size_t holder, vec2 at) const;

  const Library& library;
  Dealer& dealer;

 private:
  vec2 ToCity(vec2 point) const;
  Box ToCity(const Box& box) const;
  vec2 CutBack(vec2 end, vec2 middle, float thickness) const;

  City& city_;
  vec2 origin_{};
  bool mirrored_ = false;
  bool loose_ = false;
  std::string name_;
};

}  // namespace city
