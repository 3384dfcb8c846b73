#include <vector>

#include "core/Audio.h"
#include "core/Spawn.h"
#include "core/TagAndLayer.h"
#include "engine/render/Lines.h"
#include "skills/SkillManagerBase.h"
#include "world/ObjBase.h"

namespace Vornak::Quenlor {

/// One recorded stretch of a stroke: where the finger was, which way it went, and how far it had
/// come from the stroke's start (at least 30).
struct cuttingInfor {
  cuttingInfor(vec2 startCut, vec2 cutDirection, float cutDistance)
      : startCut(startCut), cutDirection(cutDirection), cutDistance(cutDistance) {}
  vec2 startCut;
  vec2 cutDirection;
  float cutDistance;
};

/// Fast strokes of the finger slash across the map. While the finger moves, a thin line marks the
/// stroke; when it is lifted a blade of light runs along it, and every stretch that it passes
/// hurls what lies on it and throws sparks off the farthest thing it cut. It pushes, and harms
/// nothing by itself.
class LaserSwordManager : public SkillManagerBase<LaserSwordManager> {
 public:
  /// Most stretches in one stroke.
  static constexpr size_t kMostStretches = 100;
  /// Units the finger must move between two moves for the stroke to be recorded.
  static constexpr float kFastMove = 5;
  /// Units a second.
  static constexpr float kSlashSpeed = 1200;
  /// The force, for one physics step, that pushes each object of a stretch along it; one draw a
  /// stretch, the top left out.
  static constexpr int kLeastForce = 35000, kMostForce = 60000;

  void onDisable() override {
    stopAllRoutines();
    if (trailCut) {
      stopTweens(trailCut->object());
      PoolMgr::Despawn(trailCut->object());
    }
    // And the earlier slashes, whose way back to the pool ended with the routines.
    for (Handle<Object>& slash : slashesOut)
      if (slash) PoolMgr::Despawn(*slash);
    slashesOut.clear();
    if (preCutting) preCutting->points.clear();
  }

 private:
  void InitInAwake() override {
    cutingLayer = TagAndLayer::GetBulletHitLayer();
    preCutting = object().child<LineRenderer>("preCutting");
  }

  void StartDragSkillProcess() override {
    lastMousePos = startCuttingPos = Pointer();
    preCutting->points = {startCuttingPos};
  }

  void UpdateDragSkillOnMouseDrag() override {
    currenMousePos = Pointer();
    if (glm::distance(currenMousePos, lastMousePos) > kFastMove &&
        cuttingInfors.size() < kMostStretches) {
      vec2 dir = glm::normalize(currenMousePos - lastMousePos);
      cuttingInfors.emplace_back(currenMousePos, dir,
                                 std::max(glm::distance(startCuttingPos, currenMousePos), 30.f));
      preCutting->points.push_back(currenMousePos);
    }
    lastMousePos = currenMousePos;
  }

  void ReleaseDragSkill() override {
    CuttingAnimation2();
    preCutting->points.clear();
  }

  void CuttingAnimation2() {
    if (cuttingInfors.empty()) return;
    std::vector<cuttingInfor> stretches = std::exchange(cuttingInfors, {});
    std::vector<vec2> path;
    path.reserve(stretches.size() + 1);
    for (const cuttingInfor& stretch : stretches) path.push_back(stretch.startCut);

    Handle<TrailRenderer> slash = trailCut = GetCuttingEffect();
    Object& blade = slash->object();
    blade.setPosition(path.front());
    for (TrailRenderer* trail : blade.getInChildren<TrailRenderer>(Search::All)) trail->clear();
    blade.setActive(true);
    slashesOut.emplace_back(blade);
    std::erase_if(slashesOut, [](const Handle<Object>& out) { return !out || !out->isActive(); });

    tween(Handle<Object>(blade))
        .path(path, kSlashSpeed, PathShape::Straight,
              [this, path, stretches](int i) {
                if (i + 1 >= int(path.size())) return;
                Audio::instance->PlaySound(audioEnum::LaserSword);
                CuttingPhysic(path[i], stretches[i].cutDirection,
                              glm::distance(path[i], path[i + 1]));
              })
        .speedBased()
        .ease(Ease::Linear)
        .then([this, slash] {
          if (slash) start(DespawnTrai(slash->object()));
        });
  }

  /// Inactive, under the skill-object holder.
  Handle<TrailRenderer> GetCuttingEffect() const {
    Object& slash = PoolMgr::SpawnPool(PoolMgr::GetSkillPrefabs(PrefabsSkillName::LaserSwordSlash));
    slash.setParent(PoolMgr::instance->skillObjHolder, Keep::Local);
    return slash.require<TrailRenderer>();
  }

  void CuttingPhysic(vec2 from, vec2 direction, float distance) {
    float force = float(rng().integer(kLeastForce, kMostForce - 1));
    hits = physics().raycastAll(from, direction, distance, {cutingLayer, false});
    for (const RayHit& hit : hits)
      if (auto* target = hit.collider->object().get<ObjBase>())
        target->IAddVelocityForce(direction * force);
    if (!hits.empty()) CuttingSparkEffect(hits.back().point, direction);
  }

  /// It sprays back against the cut, whatever the effects setting.
  static void CuttingSparkEffect(vec2 point, vec2 direction) {
    SpawnEffect(PoolMgr::GetSkillPrefabs(PrefabsSkillName::LaserSwordSpark),
                {point, angleOf(-direction) - 90});
  }

  Routine DespawnTrai(Handle<Object> slash) {
    co_await seconds(0.5f);
    if (slash) PoolMgr::Despawn(*slash);
  }

  std::vector<cuttingInfor> cuttingInfors;
  LayerMask cutingLayer;
  Handle<LineRenderer> preCutting;
  vec2 startCuttingPos{0}, lastMousePos{0}, currenMousePos{0};
  Handle<TrailRenderer> trailCut;
  std::vector<RayHit> hits;
  /// Every slash that has not yet gone back to the pool.
  std::vector<Handle<Object>> slashesOut;
};
REGISTER_COMPONENT(LaserSwordManager);

}  // namespace Vornak::Quenlor
