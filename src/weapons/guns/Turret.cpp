/*
 * Turns a gun toward a world point, using the handles that Find must have stored first.
 */
#include "weapons/guns/Turret.h"

#include "core/PellFunction.h"

namespace Vornak::Quenlor {

void Turret::Find(Object& self) {
  gun = &self;
  stand = self.find("stand");
  mirror = self.find("mirror");
}

void Turret::LookAt(vec2 point) {
  vec2 way = point - gun->position();
  float degrees = glm::degrees(std::atan2(way.y, way.x));
  gun->setAngle(degrees);
  if (stand) stand->setAngle(0);
  // Aimed at 135 degrees the barrel flips; at exactly 90 it does not.
  if (mirror) mirror->setLocalScale(vec3(1, std::abs(degrees) > 90 ? -1 : 1, 1));
}

void Turret::LookAtMousePosition() { LookAt(PellFunction::GetMousePosInWorld()); }

}  // namespace Vornak::Quenlor
