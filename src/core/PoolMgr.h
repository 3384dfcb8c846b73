#pragma once

#include <map>
#include <vector>

#include "core/PrefabNames.h"
#include "core/Singleton.h"

namespace Vornak::Quenlor {

/// The instances of one template that wait to be used again.
class PoolTemplate {
 public:
  explicit PoolTemplate(const Template& pattern) : poolPattern(&pattern) {}

  Object& GetPool();
  void CreateReadyPool(int count, Object& parent);
  /// However often it is called, the object is in the stack at most once.
  void Despawn(Object& object);

 private:
  Object& Create(Handle<Object> parent);

  std::vector<Handle<Object>> inactive;
  const Template* poolPattern;
};

/// Marks an object as a pool's.
class PoolMember : public Component {
 public:
  PoolTemplate* myPool = nullptr;
  bool isWaiting = false;
};

/// Keeps what comes and goes often (skill objects and effects) for reuse, knows their templates by
/// name, and has the three holders under which they are parked while they are out.
class PoolMgr : public Singleton<PoolMgr, SecondCopy::destroysItself> {
 public:
  Handle<Object> effectHolder, skillObjHolder, breakPartHolder;

  // Each loads its template on first use; null, with a line in the error log, if it has none.
  static const Template* GetSkillPrefabs(PrefabsSkillName name);
  static const Template* GetEffectPrefabs(PrefabsEffectName name);
  static const Template* GetBuildingBreakPartPrefabs(PrefabsBlockName name);

  /// An inactive instance, with whatever parent and transform it had last.
  static Object& SpawnPool(const Template* prefab);
  static void CreateReadyPool(const Template* prefab, int count, Object& parent);
  /// Destroys an object that is no pool's. One that is switched off already is taken back only by
  /// `forceDespawn`.
  static void Despawn(Object& object, bool forceDespawn = false);
  void DespawnAllPool();

  void read(Fields& fields) override;

 protected:
  void InitOnAwakeFuction() override;

 private:
  /// Sheets, named by a sprite of each, that the effects draw from: they are read at start, ahead
  /// of the first effect, which would otherwise wait for them.
  std::vector<const Sprite*> sheetsOfEffects;

  static PoolTemplate& Init(const Template* prefab);
  void CreateDefaultSllPool();

  static inline PerRun<std::map<const Template*, PoolTemplate>> poolParten;
};

}  // namespace Vornak::Quenlor
