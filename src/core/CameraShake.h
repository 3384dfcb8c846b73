#pragma once

#include "core/Singleton.h"
#include "engine/render/Camera.h"

namespace Vornak::Quenlor {

/// Sits on the camera's holder. It remembers the view that the game starts with, answers where the
/// edges of the screen lie in the world, and shakes the camera. A shake only tilts the camera
/// inside its holder, so it never moves the position that the view's limits see.
class CameraShake : public Singleton<CameraShake> {
 public:
  static inline Handle<Camera> mainCam;
  /// Units; 0 until the first map is set up.
  static inline PerRun<float> cameraHalfWidth, cameraHalfHeight;

  vec2 originalCameraBottomPos{0};

  void SaveOriginalCameraPos();
  static void SetCameraOthographicSize(float size);
  void ResetCamera();

  // The middles of the edges of the view as it is now.
  vec2 GetCameraTopEdgePos() const { return ViewPoint({0.5f, 1}); }
  vec2 GetCameraLeftEdgePos() const { return ViewPoint({0, 0.5f}); }
  vec2 GetCameraRightEdgePos() const { return ViewPoint({1, 0.5f}); }

  // The same of a view of the start size, however far the player has zoomed in.
  vec2 GetTopPosInOriginalSize() const { return CameraPos() + vec2(0, originalCameraTopPos.y); }
  vec2 GetLeftPosButOriginalSize() const { return CameraPos() + vec2(originalCameraLeftPos.x, 0); }
  vec2 GetRightPosButOriginalSize() const { return CameraPos() - vec2(originalCameraLeftPos.x, 0); }

  bool CheckPointIsOverCamera(float screenX, float screenY) const;

  // A normal shake gives way to any that is running; a hard one cuts a normal one off.
  void ShakeByBombingC130() { ShakeNormally({4, 0.6f, 3}); }
  void ShakeByTimeBomb() { ShakeNormally({3, 0.19f, 12}); }
  void ShakeByCruiseMissile() { ShakeNormally({1.6f, 0.7f, 15}); }
  void ShakeByArtilleryMissile() { ShakeNormally({1.6f, 0.4f, 8}); }
  void ShakeByGBU_57Bomb() { ShakeNormally({3, 1, 5}); }
  void ShakeByThunder() { ShakeNormally({2.4f, 0.5f, 7, 3}); }
  void ShakeHard() { ShakeNormally({7, 0.8f, 10}); }
  void ShakeByMiniLoudSpeakerBomb() { ShakeNormally({1.5f, 1, 5}); }
  void ShakeByAtomBomb();
  /// Cuts off any other shake.
  void ShakeByEarthquake(float duration) { ShakeOverAll({6, duration, 20}); }

  bool IsShaking() const { return isCameraShaking || isCameraShakingHard; }

  void onFrame() override;

 private:
  struct Shake {
    float degrees, duration;
    int vibrato;
    float elasticity = 1;
  };

  void InitOnAwakeFuction() override { SaveOriginalCameraPos(); }
  static vec2 ViewPoint(vec2 fraction);
  vec2 CameraPos() const { return cameraT->position(); }
  void ShakeNormally(Shake shake);
  void ShakeOverAll(Shake shake);
  void Punch(Shake shake, bool& flag);
  void StopShaking();

  Handle<Object> cameraT;
  bool isCameraShaking = false, isCameraShakingHard = false;
  vec3 cameraHolderStartPos{0};
  quat cameraHolderStartRot;
  float originalCameraSize = 0;
  vec2 originalCameraTopPos{0}, originalCameraLeftPos{0};
  float knownAspect = 0;
};

}  // namespace Vornak::Quenlor
