#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "city/Fields.h"

namespace city {

// What the plans need to know of a kind of block.
struct Kind {
  std::string name;
  Point size{};
  Point centre{};  // of its solid part, from its pivot
  bool jointed = false;
  bool vehicle = false;
};

// A kind of block, as cut for walls and beams.
struct Material {
  Kind kind;
  float thickness = 0;
  float length = 0;  // the length that a beam's pieces come closest to
};

// The materials of a building.
struct Style {
  Material wall, partition, window, floor, rail;
  float sill = 0;  // height of the wall under a window
};

struct Room {
  std::vector<std::string> floor;    // piles of furniture; the last go first when room is short
  std::vector<std::string> ceiling;  // what hangs above them
};

// Everything that the plans share and call by name. Each look-up throws on an unknown name.
class Library {
 public:
  using KindSource = std::function<Kind(const std::string& name)>;

  Library(const Json& definitions, KindSource kinds);

  Kind FindKind(const std::string& name) const { return kinds_(name); }
  // A kind's own name stands for that kind at its own size.
  Material FindMaterial(const std::string& name) const;
  const Style& FindStyle(const std::string& name) const;
  const Room& FindRoom(const std::string& name) const;
  const Json& FindStructure(const std::string& name) const;
  Kind FindLetter(char letter) const;
  // The names that `name` may stand for; null when it only stands for itself.
  const std::vector<std::string>* FindChoice(const std::string& name) const;

 private:
  KindSource kinds_;
  std::map<std::string, Material> materials_;
  std::map<std::string, Style> styles_;
  std::map<std::string, Room> rooms_;
  std::map<std::string, Json> structures_;
  std::map<std::string, std::string> letters_;
  std::map<std::string, std::vector<std::string>> choices_;
};

}  // namespace city
