#include "city/Furniture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace city {
namespace {

constexpr float kClearance = 0.12f;  // the least gap beside and above a piece of furniture
constexpr float kPacing = 1.2f;      // the least floor kept free for a person to walk

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; std::getline(stream, word, separator);) words.push_back(word);
  return words;
}

class Pile {
 public:
  Pile(const Site& site, const std::string& text) {
    for (const std::string& tier : Split(site.dealer.Deal(text), '/')) {
      const size_t first = things_.size();
      Point extent(-kClearance, 0);
      for (std::string name : Split(tier, '+')) {
        const bool mirrored = name.ends_with('<');
        if (mirrored) name.pop_back();
        const Kind kind = site.library.FindKind(site.dealer.Deal(name));
        things_.push_back({kind, {extent.x + kClearance + kind.size.x / 2, size_.y}, mirrored});
        extent = {extent.x + kClearance + kind.size.x, std::max(extent.y, kind.size.y)};
      }
      for (size_t i = first; i < things_.size(); ++i) things_[i].foot.x -= extent.x / 2;
      size_ = {std::max(size_.x, extent.x), size_.y + extent.y};
    }
  }

  Point size() const { return size_; }

  void Stand(const Site& site, float x) const {
    for (const Thing& thing : things_)
      site.Stand(thing.kind, thing.foot + Point(x, 0), thing.mirrored);
  }

 private:
  struct Thing {
    Kind kind;
    Point foot;
    bool mirrored;
  };

  std::vector<Thing> things_;
  Point size_{};
};

// Hangs a thing from the ceiling, as near to the middle as there is room.
void Hang(const Site& site, const Kind& kind, Point space) {
  constexpr float kStep = 0.25f;
  const Point margin(2 * kClearance, kClearance);
  for (float offset = 0; offset < (space.x - kind.size.x) / 2; offset += kStep) {
    for (float x : {offset, -offset}) {
      const Point foot(x, space.y - kind.size.y);
      if (site.IsFree(Box::Standing(foot - Point(0, margin.y), kind.size + margin)))
        return site.Stand(kind, foot);
    }
  }
}

}  // namespace

void StandRow(const Site& site, const std::vector<std::string>& piles, float gap) {
  std::vector<Pile> row;
  float width = -gap;
  for (const std::string& text : piles) width += gap + row.emplace_back(site, text).size().x;
  float x = -width / 2;
  for (const Pile& pile : row) {
    pile.Stand(site, x + pile.size().x / 2);
    x += pile.size().x + gap;
  }
}

void Furnish(const Site& unturned, const Room& room, Point space, bool occupied) {
  const Site site = unturned.At({}, unturned.dealer.Toss());
  const Kind person = site.library.FindKind(std::string(kPerson));
  float spare = space.x - (occupied ? person.size.x + kPacing : kClearance);
  std::vector<Pile> piles;
  for (const std::string& text : room.floor) {
    Pile pile(site, text);
    if (pile.size().x + kClearance > spare || pile.size().y + kClearance > space.y) continue;
    spare -= pile.size().x + kClearance;
    piles.push_back(std::move(pile));
  }

  // The spare floor goes to the person if there is one, and is otherwise shared out.
  const float gap = kClearance + (occupied ? 0 : spare / float(piles.size() + 1));
  float x = -space.x / 2;
  for (const Pile& pile : piles) {
    pile.Stand(site, x + gap + pile.size().x / 2);
    x += gap + pile.size().x;
  }
  if (occupied) site.Stand(person, {(x + space.x / 2) / 2, 0}, false, space.x / 2 - x);

  if (std::isinf(space.y)) return;
  for (const std::string& name : room.ceiling)
    Hang(site, site.library.FindKind(site.dealer.Deal(name)), space);
}

}  // namespace city
