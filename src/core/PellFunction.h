#pragma once

#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace engine {
class Button;
}

namespace Vornak::Quenlor {

/// Small helpers that the whole game uses.
struct PellFunction {
  static Object& GetBigestParent(Object& t) {
    return t.parent() ? GetBigestParent(*t.parent()) : t;
  }
  /// A fresh copy of the button's template, with no listeners, over the button on screen.
  static Button& CloneButton(Button& realButton, Object& parent);

  static bool GetRandom(int percent) { return rng().integer(0, 99) < percent; }
  static bool TrueOrFasle() { return rng().coin(); }
  static int GetNegativeOrPositiveNumber() { return rng().coin() ? 1 : -1; }
  template <class T>
  static void ShuffleList(std::vector<T>& list, int times) {
    for (int pass = 0; pass < times; ++pass)
      for (size_t i = 0; i < list.size(); ++i)
        std::swap(list[i], list[i + rng().index(list.size() - i)]);
  }

  static vec2 GetMousePosInWorld();
  /// Whether the first touch is over the interface.
  static bool isClickInUI();

  static quat GetQuaternionFromDirection(vec2 d) { return rotationAboutZ(angleOf(d)); }
  static quat DirectionToQuaternion(vec2 d) { return GetQuaternionFromDirection(d); }
  /// The point of the line through A and B at that y, or that x. It is not finite for a vertical
  /// line, nor, in the y form, for a horizontal one.
  static vec2 GetSpawnPosBaseYPos(vec2 A, vec2 B, float yC);
  static vec2 GetSpawnPosBaseXPos(vec2 A, vec2 B, float xC);

  /// "Sheet,Name", or the path of a single sprite; null if there is none.
  static const Sprite* LoadSprite(std::string_view path);
  static const Sprite* LoadSubSprite(std::string_view imagePath, std::string_view spriteName);
  static void FadeSprite(SpriteRenderer& sprite, float aValue, float duration,
                         Ease ease = Ease::Linear);
  static Color FadeColor(Color color, float aValue) { return color.withAlpha(aValue); }

  // Over the emitters on the object and its active descendants; 0 if there is none.
  static float GetParticleLongestLifeTime(Object& effect);
  static float GetMaxLifeTimeParticle(Object& effect) { return GetParticleLongestLifeTime(effect); }
  static float GetParticleChildrenFromStartToDead(Object& effect);
  static void ChangerAllParticlesColor(Object& effect, Color color);
};

}  // namespace Vornak::Quenlor
