/*
 * Finds the height of the ground, digs holes in it and dresses it for a map. Digging and dressing
 * both work on the one collider that `DigInGround` looks up as it awakes, so a `GroundStyle` must
 * be created after that.
 */
#include "core/Ground.h"

#include "core/TagAndLayer.h"
#include "engine/render/Scenery.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(GroundLayer);
REGISTER_COMPONENT(DigInGround);

float GroundLayer::GetGroundYpos(float xPos) const {
  float y = object().position().y;
  // The ray starts 50 above the object's height and ends 1 below it; if it meets no ground, that
  // height is the answer.
  auto hit = physics().raycast({xPos, y + 50}, {0, -1}, 51, TagAndLayer::groundLayerMask);
  return hit ? hit->point.y : y;
}

void DigInGround::read(Fields& fields) {
  Singleton::read(fields);
  fields.require("Shape", Shape);
}

void DigInGround::InitOnAwakeFuction() {
  destructibleScript = object().child<GroundCollider>("destructibleScript");
}

void DigInGround::DigAHole(vec2 pos, float size) {
  Polygon hole;
  // The points so far give the angle: with 8 entries in `Shape`, the third point lies at 360 * 2 /
  // 8 = 90 degrees. A reach of 0.5 at size 4 puts it 1 unit out.
  for (float reach : Shape)
    hole.push_back(pos + directionOf(360 * float(hole.size()) / float(Shape.size())) *
                             (reach * size / 2));
  destructibleScript->dig(hole);
  // Raised after the cut, so listeners find the ground already open.
  onHoleDug(boundsOf(hole));
}

/// In a map's terrain: gives the ground that map's look, and cuts out the beds of its waters.
class GroundStyle : public Component {
 public:
  void read(Fields& fields) override {
    fields.require("surface", surface);
    fields.require("earth", earth);
    fields.read("basins", basins);
  }

  void onCreate() override {
    GroundCollider& ground = DigInGround::instance->Ground();
    auto& picture = ground.object().require<GroundRenderer>();
    picture.surface = surface;
    picture.earth = earth;
    // With the surface at 0 and a depth of 3 the cut runs from -3 to 1, its top edge clear of the
    // surface.
    for (const Basin& basin : basins)
      ground.carveBasin(cornersOf(
          {{basin.left, ground.surface() - basin.depth}, {basin.right, ground.surface() + 1}}));
  }

 private:
  struct Basin {
    /// In world units: the sides of the basin, and its depth below the surface.
    float left = 0, right = 0, depth = 0;

    void read(Fields& fields) {
      fields.require("left", left);
      fields.require("right", right);
      fields.require("depth", depth);
    }
  };

  const Sprite *surface = nullptr, *earth = nullptr;
  std::vector<Basin> basins;
};
REGISTER_COMPONENT(GroundStyle);

}  // namespace Vornak::Quenlor
