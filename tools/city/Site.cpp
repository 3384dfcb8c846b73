/*
 * Turns parts drawn around their own origin into blocks and occupants of one shared city. At,
 * Named and Loose each return a changed copy of the site, so a part can be moved, mirrored or
 * labelled without touching its caller's site. The copies share the city, the library and the
 * dealer, so what one site builds is what the next one's IsFree and Beam must avoid. Add and Stand
 * convert to city coordinates last, just before storing.
 */
#include "city/Site.h"

#include <algorithm>
#include <cmath>

namespace city {

// A name that the library has no choice for is dealt back as it is. Otherwise a random card swaps
// with the last one and is popped; an empty deck is refilled first.
std::string Dealer::Deal(const std::string& name) {
  const std::vector<std::string>* choice = library_.FindChoice(name);
  if (!choice) return name;
  std::vector<std::string>& deck = decks_[name];
  if (deck.empty()) deck = *choice;
  // The plain remainder keeps the deal equal everywhere, since the standard distributions may
  // differ between libraries.
  std::swap(deck[random_() % deck.size()], deck.back());
  std::string card = std::move(deck.back());
  deck.pop_back();
  return card;
}

Site Site::At(vec2 offset, bool mirrored) const {
  Site site = *this;
  site.origin_ = ToCity(offset);
  // Two mirrorings cancel out.
  site.mirrored_ = mirrored_ != mirrored;
  return site;
}

Site Site::Named(const std::string& name) const {
  Site site = *this;
  site.name_ = name_.empty() ? name : name_ + ", " + name;
  return site;
}

Site Site::Loose() const {
  Site site = *this;
  site.loose_ = true;
  return site;
}

size_t Site::Add(const Kind& kind, const Box& box, bool mirrored) const {
  // Walls look the same from both sides, and are left lit from the left.
  const bool turnsRound =
      mirrored_ && !(kind.nature == Kind::Nature::Jointed && kind.size.x < kind.size.y / 2);
  Block& block = city_.blocks.emplace_back();
  block.kind = kind;
  block.box = ToCity(box);
  block.mirrored = mirrored != turnsRound;
  block.loose = loose_;
  block.origin = name_;
  return city_.blocks.size() - 1;
}

std::optional<size_t> Site::Stand(const Kind& kind, vec2 foot, bool mirrored, float room,
                                  std::optional<size_t> chair) const {
  if (kind.nature != Kind::Nature::Vehicle && kind.nature != Kind::Nature::Person)
    return Add(kind, Box::Standing(foot, kind.size), mirrored);
  city_.occupants.push_back({kind, ToCity(foot), mirrored != mirrored_, origin_.x, room, chair});
  return {};
}

std::vector<size_t> Site::Beam(const Material& material, vec2 from, vec2 to) const {
  const vec2 middle = (from + to) / 2.f;
  from = CutBack(from, middle, material.thickness);
  to = CutBack(to, middle, material.thickness);
  // Pieces stretch to fill the beam: 10 units of a material 3 long become 3 pieces of 3.33.
  const int count = std::max(1, int(std::lround(glm::distance(from, to) / material.length)));
  const vec2 step = (to - from) / float(count);
  std::vector<size_t> pieces;
  for (int i = 0; i < count; ++i) {
    const vec2 start = from + step * float(i);
    pieces.push_back(Add(material.kind, Box::Between(start, start + step, material.thickness)));
  }
  return pieces;
}

void Site::Tie(size_t block, size_t holder, vec2 at) const {
  city_.blocks[block].holder = holder;
  city_.blocks[block].weld = ToCity(at);
}

vec2 Site::ToCity(vec2 point) const {
  return origin_ + vec2(mirrored_ ? -point.x : point.x, point.y);
}

Box Site::ToCity(const Box& box) const {
  // An upright box covers the same area at 90 and -90 degrees, so mirroring leaves its angle
  // alone.
  const bool level = std::abs(std::abs(box.angle) - 90) < 0.01f;
  return {ToCity(box.centre), box.size, mirrored_ && !level ? -box.angle : box.angle};
}

vec2 Site::CutBack(vec2 end, vec2 middle, float thickness) const {
  auto clears = [&](vec2 point) { return IsFree(Box::Between(point, middle, thickness)); };
  if (clears(end)) return end;
  constexpr float kLongestCut = 4;
  // The cap keeps the trial point short of the middle on beams with halves under about 4 units.
  vec2 clear = glm::mix(end, middle, std::min(0.95f, kLongestCut / glm::distance(end, middle)));
  if (!clears(clear)) {
    const vec2 at = ToCity(middle);
    throw ContentError("a beam runs through something at {:.1f}, {:.1f}", at.x, at.y);
  }
  constexpr float kPrecision = 0.002f, kPlay = 0.005f;
  // Bisects with `clear` always free and `end` always blocked; a gap of 4 takes 11 halvings.
  while (glm::distance(clear, end) > kPrecision) {
    const vec2 between = (clear + end) / 2.f;
    (clears(between) ? clear : end) = between;
  }
  return clear + glm::normalize(middle - clear) * kPlay;
}

}  // namespace city
