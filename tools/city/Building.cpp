/*
 * Turns the written plan of a building into blocks, from the ground up. Texts are first parsed
 * into storeys of walls and bays, and a builder then raises them one by one, placing walls,
 * ceiling and furniture through the site. Between storeys it keeps the current height and the top
 * block of each line of walls, so storeys have to be raised in order from the lowest.
 */
#include "city/Building.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <sstream>

#include "city/Furniture.h"

namespace city {
namespace {

constexpr float kStoreyHeight = 5;
constexpr float kRailHeight = 1.6f;
constexpr float kCornice = 0.3f;  // how far a floor juts out beyond the wall

struct Bay {
  std::string room;  // empty for thin air
  bool roofed = false;
  bool occupied = false;
  bool seated = false;
};

// Holds one more wall than bays, as walls stand on both sides of each bay.
struct Storey {
  float height = kStoreyHeight;
  std::string walls;
  std::vector<Bay> bays;
};

// Marks are removed first, so that they may follow the bracket: "(kitchen)*" is an occupied
// kitchen without a roof of its own.
Bay ParseBay(std::string word) {
  if (word == "-") return {};
  const bool occupied = std::erase(word, '*') > 0;
  const bool seated = std::erase(word, '^') > 0;
  if (occupied && seated) throw ContentError("\"{}\" has room for one person", word);
  const bool open = word.starts_with('(') && word.ends_with(')');
  return {open ? word.substr(1, word.size() - 2) : word, !open, occupied, seated};
}

// Words alternate between walls and bays, after an optional height. For two bays "4 # kitchen | -
// ." gives height 4, walls "#|." and a kitchen beside thin air.
Storey ParseStorey(const std::string& text, size_t bayCount) {
  Storey storey;
  std::istringstream stream(text);
  if (std::isdigit((stream >> std::ws).peek())) stream >> storey.height;
  const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
  if (words.size() != 2 * bayCount + 1) throw ContentError("\"{}\" does not fit the bays", text);
  for (size_t i = 0; i < words.size(); ++i) {
    if (i % 2 == 1)
      storey.bays.push_back(ParseBay(words[i]));
    else if (words[i].size() == 1 && std::string_view("#:|!.").find(words[i]) != std::string::npos)
      storey.walls += words[i];
    else
      throw ContentError("unknown wall \"{}\"", words[i]);
  }
  return storey;
}

// Raises a building storey by storey. Each line of walls is one chain of welds down to the
// ground, and the floors rest on it.
class Builder {
 public:
  Builder(const Site& site, const Style& style, const std::vector<float>& bays)
      : site_(site),
        style_(style),
        floor_(Find(style.floor)),
        lines_(1, 0.f),
        tops_(bays.size() + 1) {
    // Running sums: bays of 4 and 6 put the lines at 0, 4 and 10.
    for (float width : bays) lines_.push_back(lines_.back() + width);
  }

  // All steps measure from the current floor height, so that height may grow only at the end. The
  // storey above is needed because its rooms require a floor even over an open bay.
  void Raise(const Storey& storey, const Storey* above) {
    const float headroom = storey.height - floor_.thickness;
    for (size_t line = 0; line < lines_.size(); ++line) Wall(line, storey.walls[line], headroom);
    Ceiling(storey, above);
    for (size_t i = 0; i < storey.bays.size(); ++i) {
      const Bay& bay = storey.bays[i];
      if (bay.room.empty()) continue;
      // Rooms get the space between the inner faces, half a wall's thickness in from each line.
      const float left = lines_[i] + Thickness(storey.walls[i]) / 2;
      const float right = lines_[i + 1] - Thickness(storey.walls[i + 1]) / 2;
      const std::string name = site_.dealer.Deal(bay.room);
      Furnish(site_.At({(left + right) / 2, y_}).Named(name), site_.library.FindRoom(name),
              {right - left, bay.roofed ? headroom : engine::kInfinity}, bay.occupied, bay.seated);
    }
    y_ += storey.height;
  }

 private:
  Material Find(const std::string& name) const { return site_.library.FindMaterial(name); }

  Material MaterialOf(char wall) const {
    if (wall == '|') return Find(style_.partition);
    if (wall == '!') return Find(style_.rail);
    // A window with a sill counts as wall here, since this is the material of its lower part;
    // without a sill the glass starts at the floor.
    return Find(wall == ':' && style_.sill == 0 ? style_.window : style_.wall);
  }

  float Thickness(char wall) const { return wall == '.' ? 0 : MaterialOf(wall).thickness; }

  void Wall(size_t line, char wall, float headroom) {
    // Takes the block below and clears the entry in one go, so a gap in the wall breaks the chain
    // and the next storey's wall is not tied across it.
    const std::optional<size_t> below = std::exchange(tops_[line], std::nullopt);
    if (wall == '.') return;
    const vec2 foot(lines_[line], y_);
    const bool hasSill = wall == ':' && style_.sill > 0;
    const float height = wall == '!' ? kRailHeight : hasSill ? style_.sill : headroom;
    std::vector<size_t> pieces = site_.Beam(MaterialOf(wall), foot, foot + vec2(0, height));
    if (below) site_.Tie(pieces.front(), *below, foot);
    if (hasSill)
      pieces = site_.Beam(Find(style_.window), foot + vec2(0, height), foot + vec2(0, headroom));
    // Nothing is tied to the top of a rail, which ends below the ceiling.
    if (wall != '!') tops_[line] = pieces.back();
  }

  void Ceiling(const Storey& storey, const Storey* above) {
    // Accepts the index past the last bay and answers no, so the building's right edge needs no
    // special case.
    auto covered = [&](size_t i) {
      return i < storey.bays.size() &&
             (storey.bays[i].roofed || (above && !above->bays[i].room.empty()));
    };
    const float y = y_ + storey.height - floor_.thickness / 2;
    const float jut = Thickness('#') / 2 + kCornice;
    for (size_t i = 0; i < storey.bays.size(); ++i) {
      if (!covered(i)) continue;
      // Floors of covered neighbours meet on the line between them, while a free end juts out past
      // the wall. The test of i comes first because i - 1 would wrap around at 0.
      site_.Beam(floor_, {lines_[i] - (i > 0 && covered(i - 1) ? 0 : jut), y},
                 {lines_[i + 1] + (covered(i + 1) ? 0 : jut), y});
    }
  }

  const Site& site_;
  const Style& style_;
  const Material floor_;
  std::vector<float> lines_;                 // x of each line of walls
  std::vector<std::optional<size_t>> tops_;  // the block that ends each line so far
  float y_ = 0;
};

}  // namespace

void BuildStoreys(const Site& site, Fields& part) {
  const auto bays = Required<std::vector<float>>(part, "bays");
  std::vector<Storey> storeys;
  for (const std::string& text : Required<std::vector<std::string>>(part, "storeys"))
    storeys.push_back(ParseStorey(text, bays.size()));
  // Plans are written with the top storey first, as seen on the page, but building starts at the
  // ground.
  std::ranges::reverse(storeys);

  Builder builder(site, site.library.FindStyle(Required<std::string>(part, "style")), bays);
  for (size_t i = 0; i < storeys.size(); ++i)
    builder.Raise(storeys[i], i + 1 < storeys.size() ? &storeys[i + 1] : nullptr);
}

}  // namespace city
