#include "city/Furniture.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace city {
namespace {

constexpr float kClearance = 0.12f;  // the least gap beside and above a piece of furniture
constexpr float kElbowRoom = 0.5f;   // the least floor left free around a person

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
      vec2 extent(-kClearance, 0);
      for (std::string name : Split(tier, '+')) {
        const bool mirrored = name.ends_with('<');
        if (mirrored) name.pop_back();
        const Kind kind = FindKind(site.dealer.Deal(name));
        things_.push_back({kind, {extent.x + kClearance + kind.size.x / 2, size_.y}, mirrored});
        extent = {extent.x + kClearance + kind.size.x, std::max(extent.y, kind.size.y)};
      }
      for (size_t i = first; i < things_.size(); ++i) things_[i].foot.x -= extent.x / 2;
      size_ = {std::max(size_.x, extent.x), size_.y + extent.y};
    }
  }

  vec2 size() const { return size_; }

  /// A chair by itself, which a sitter faces the same way as.
  bool IsChair() const { return things_.size() == 1 && things_[0].kind.name == kChair; }

  /// Makes room in front of the chair for the legs of `sitter`.
  void Seat(const Kind& sitter) {
    Thing& chair = things_[0];
    const float legroom = sitter.size.x - chair.kind.size.x;
    chair.foot.x += (chair.mirrored ? legroom : -legroom) / 2;
    size_.x += legroom;
    sitter_ = sitter;
  }

  void Stand(const Site& site, float x, float room) const {
    std::optional<size_t> chair;
    for (const Thing& thing : things_)
      chair = site.Stand(thing.kind, thing.foot + vec2(x, 0), thing.mirrored);
    if (!sitter_) return;
    // A sitter is drawn facing left, and a chair facing right.
    site.Stand(*sitter_, {x, 0}, !things_[0].mirrored, room, chair);
  }

 private:
  struct Thing {
    Kind kind;
    vec2 foot;
    bool mirrored;
  };

  std::vector<Thing> things_;
  vec2 size_{};
  std::optional<Kind> sitter_;
};

// Hangs a thing from the ceiling, as near to the middle as there is room.
void Hang(const Site& site, const Kind& kind, vec2 space) {
  constexpr float kStep = 0.25f;
  const vec2 margin(2 * kClearance, kClearance);
  for (float offset = 0; offset < (space.x - kind.size.x) / 2; offset += kStep) {
    for (float x : {offset, -offset}) {
      const vec2 foot(x, space.y - kind.size.y);
      if (site.IsFree(Box::Standing(foot - vec2(0, margin.y), kind.size + margin))) {
        site.Stand(kind, foot);
        return;
      }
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
    pile.Stand(site, x + pile.size().x / 2, 0);
    x += pile.size().x + gap;
  }
}

void Furnish(const Site& unturned, const Room& room, vec2 space, bool occupied, bool seated) {
  const Site site = unturned.At({}, unturned.dealer.Toss());
  const Kind person = FindKind(kPerson);
  float spare = space.x - (occupied ? person.size.x + kElbowRoom : kClearance);
  std::vector<Pile> piles;
  for (const std::string& text : room.floor) {
    Pile pile(site, text);
    auto fits = [&](vec2 size) {
      return size.x + kClearance <= spare && size.y + kClearance <= space.y;
    };
    // The first chair that has room for a sitter gets one.
    if (seated && pile.IsChair()) {
      const Kind sitter = FindKind(kSitter);
      Pile seat = pile;
      seat.Seat(sitter);
      if (fits(seat.size()) && fits(sitter.size)) {
        pile = std::move(seat);
        seated = false;
      }
    }
    if (!fits(pile.size())) continue;
    spare -= pile.size().x + kClearance;
    piles.push_back(std::move(pile));
  }

  // The spare floor goes to the person if there is one, and is otherwise shared out.
  const float gap = kClearance + (occupied ? 0 : spare / float(piles.size() + 1));
  float x = -space.x / 2;
  for (const Pile& pile : piles) {
    pile.Stand(site, x + gap + pile.size().x / 2, space.x);
    x += gap + pile.size().x;
  }
  if (occupied) site.Stand(person, {(x + space.x / 2) / 2, 0}, false, space.x);

  if (std::isinf(space.y)) return;
  for (const std::string& name : room.ceiling) Hang(site, FindKind(site.dealer.Deal(name)), space);
}

}  // namespace city
