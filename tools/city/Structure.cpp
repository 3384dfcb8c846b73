/*
 * Checks a finished city and decides which block hangs on which. FindOverlaps only reads the city,
 * while Weld writes each block's holder and weld point. Weld first collects the possible holds of
 * every block, then grows outward from the ground, always taking the least strained hold open to
 * it. The holders therefore form trees rooted in the ground, and whatever is never reached has no
 * support.
 */
#include "city/Structure.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <queue>

namespace city {
namespace {

std::string Describe(const Block& block) {
  return fmt::format("{} at {:.1f}, {:.1f} ({})", block.kind.name, block.box.centre.x,
                     block.box.centre.y, block.origin);
}

// With a normal of length one, this means within 60 degrees of straight up.
bool Carries(const Contact& contact) { return contact.normal.y > 0.5f; }

// One way in which a block could be held.
struct Hold {
  float strain;
  size_t block;
  std::optional<size_t> holder;  // without one, the ground
  Contact contact;

  // Reversed, because a priority_queue pops its largest element and the least strain must come
  // first. Equal strains go by index, the ground before any block, so the result does not depend
  // on the queue.
  bool operator<(const Hold& other) const {
    return std::tie(strain, block, holder) > std::tie(other.strain, other.block, other.holder);
  }
};

float Strain(const Block& block, const Contact& contact) {
  // A support 3 units off centre strains 3, while a side contact half a unit off strains 5.5, so
  // the support wins.
  constexpr float kUncarried = 5;
  return std::abs(block.box.centre.x - contact.point.x) + (Carries(contact) ? 0 : kUncarried);
}

std::vector<Hold> FindHolds(const City& city, size_t index) {
  constexpr float kLastResort = 100;
  const Block& block = city.blocks[index];
  // A block tied beforehand has this one hold, but still waits until its holder is itself held.
  if (block.holder) return {{0, index, block.holder, {block.weld, 0, 0, {0, 1}}}};

  std::vector<Hold> holds;
  auto consider = [&](const Box& box, std::optional<size_t> holder, float strain) {
    const std::optional<Contact> contact = Touch(block.box, box);
    // A loose block accepts only what carries it, and even a welded one will not cling sideways to
    // a loose one.
    if (contact && (Carries(*contact) || (block.Welded() && strain < kLastResort)))
      holds.push_back({strain + Strain(block, *contact), index, holder, *contact});
  };
  for (const Box& ground : city.Ground()) consider(ground, std::nullopt, 0);
  for (size_t i = 0; i < city.blocks.size(); ++i)
    if (i != index) consider(city.blocks[i].box, i, city.blocks[i].Welded() ? 0 : kLastResort);
  return holds;
}

// The support may be split between holds: a block centred at 5 balances over 1 to 2 and 8 to 9,
// but not over 1 to 4 alone.
bool Balances(const Block& block, const std::vector<Hold>& holds) {
  const float x = block.box.centre.x;
  return std::ranges::any_of(holds, [&](const Hold& hold) { return hold.contact.left < x; }) &&
         std::ranges::any_of(holds, [&](const Hold& hold) { return hold.contact.right > x; });
}

bool HasFooting(const City& city, const Occupant& occupant) {
  // The strip is centred on the foot, so it reaches 0.05 below it.
  const Box underfoot{occupant.foot, {occupant.kind.size.x, 0.1f}};
  auto overlaps = [&](const Box& box) { return Overlap(underfoot, box); };
  return std::ranges::any_of(city.Ground(), overlaps) ||
         std::ranges::any_of(city.blocks, overlaps, &Block::box);
}

}  // namespace

std::vector<std::string> FindOverlaps(const City& city) {
  std::vector<std::string> faults;
  for (auto block = city.blocks.begin(); block != city.blocks.end(); ++block) {
    auto overlaps = [&](const Box& box) { return Overlap(block->box, box); };
    // Looks only at earlier blocks, so no pair is reported twice, and stops at the first.
    if (auto other = std::ranges::find_if(city.blocks.begin(), block, overlaps, &Block::box);
        other != block)
      faults.push_back(Describe(*block) + " overlaps " + Describe(*other));
    if (std::ranges::any_of(city.Ground(), overlaps))
      faults.push_back(Describe(*block) + " is in the ground");
    const size_t index = size_t(block - city.blocks.begin());
    auto meets = [&](const Occupant& occupant) {
      // A sitter may overlap the chair it sits on.
      return occupant.chair != index && overlaps(occupant.Bounds());
    };
    if (auto other = std::ranges::find_if(city.occupants, meets); other != city.occupants.end())
      faults.push_back(Describe(*block) + " overlaps a " + other->kind.name);
  }
  return faults;
}

std::vector<std::string> Weld(City& city) {
  std::vector<std::string> faults;
  std::vector<std::vector<Hold>> offers(city.blocks.size());  // the holds that each block gives
  std::priority_queue<Hold> open;
  for (size_t i = 0; i < city.blocks.size(); ++i) {
    const std::vector<Hold> holds = FindHolds(city, i);
    // A block without any holds is left to the later check, which reports it as hanging.
    if (!city.blocks[i].Welded() && !holds.empty() && !Balances(city.blocks[i], holds))
      faults.push_back(Describe(city.blocks[i]) + " would topple");
    for (const Hold& hold : holds)
      hold.holder ? offers[*hold.holder].push_back(hold) : open.push(hold);
  }

  std::vector<bool> held(city.blocks.size());
  while (!open.empty()) {
    const Hold hold = open.top();
    open.pop();
    // A block can be queued once for each of its holds; the first one popped is final.
    if (held[hold.block]) continue;
    held[hold.block] = true;
    city.blocks[hold.block].holder = hold.holder;
    city.blocks[hold.block].weld = hold.contact.point;
    for (const Hold& offer : offers[hold.block]) open.push(offer);
  }

  // This also catches blocks that touch only each other, with no way down to the ground.
  for (size_t i = 0; i < city.blocks.size(); ++i)
    if (!held[i]) faults.push_back(Describe(city.blocks[i]) + " hangs in the air");
  for (const Occupant& occupant : city.occupants)
    if (!HasFooting(city, occupant))
      faults.push_back(fmt::format("{} at {:.1f}, {:.1f} hangs in the air", occupant.kind.name,
                                   occupant.foot.x, occupant.foot.y));
  return faults;
}

}  // namespace city
