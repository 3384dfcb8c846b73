#pragma once

#include <map>
#include <string>
#include <vector>

#include "city/Kinds.h"
#include "city/Reading.h"

namespace city {

/// A kind of block, as cut for walls and beams.
struct Material {
  Kind kind;
  float thickness = 0;
  float length = 0;  ///< The length that a beam's pieces come closest to.

  void read(Fields& fields);
};

/// The names of a building's materials.
struct Style {
  std::string wall, partition, window, floor, rail;
  float sill = 0;  ///< The height of the wall under a window.

  void read(Fields& fields);
};

struct Room {
  std::vector<std::string> floor;    ///< Piles of furniture, in the order of their claim to room.
  std::vector<std::string> ceiling;  ///< What hangs above them.

  void read(Fields& fields);
};

/// Everything that the plans share and call by name. Each look-up throws on an unknown name.
class Library {
 public:
  /// Adds to what is already there.
  void Add(const Json& definitions);

  /// A kind's own name stands for that kind at its own size.
  Material FindMaterial(const std::string& name) const;
  const Style& FindStyle(const std::string& name) const;
  const Room& FindRoom(const std::string& name) const;
  const Json& FindStructure(const std::string& name) const;
  Kind FindLetter(char letter) const;
  /// The names that `name` may stand for; null when it only stands for itself.
  const std::vector<std::string>* FindChoice(const std::string& name) const;

 private:
  std::map<std::string, Material> materials_;
  std::map<std::string, Style> styles_;
  std::map<std::string, Room> rooms_;
  std::map<std::string, Json> structures_;
  std::map<std::string, std::string> letters_;
  std::map<std::string, std::vector<std::string>> choices_;
};

}  // namespace city
