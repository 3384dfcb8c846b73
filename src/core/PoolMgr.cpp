/*
 * Hands out reusable instances of templates and takes them back. A name is resolved to a cached
 * template, the template selects its PoolTemplate, and that one reuses a parked instance or
 * creates a dormant one. The PoolMember put on each instance leads back to its pool, so Despawn
 * needs only the object. Its isWaiting flag has to agree with the stack of parked instances, or
 * one object could be handed to two users.
 */
#include "core/PoolMgr.h"

#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Vornak::Quenlor {

namespace {

// The search goes down through the children, so an empty root above a child with a component still
// passes.
bool DoesSomething(const Template& prefab) {
  return !prefab.components.empty() || std::ranges::any_of(prefab.children, DoesSomething);
}

// What the pool hands out is put in the world and left to itself: one without a single
// component would stay there, doing nothing, for the rest of the run.
template <auto PathOf, class Name>
const Template* PrefabOf(Name name) {
  // Each pair of path function and name type gets its own map, so skills, effects and block parts
  // do not share entries.
  static PerRun<std::map<Name, const Template*>> loaded;
  auto [entry, isNew] = loaded->try_emplace(name);
  // The entry starts as null and is filled only when the template loads and passes the check.
  // After a failure it stays null, so later calls return null without another try.
  if (isNew) {
    guarded([&, entry = entry] {
      const Template& prefab = resources().requireTemplate(PathOf(name));
      if (!DoesSomething(prefab))
        throw ContentError("{}.json: an empty template, which the pool cannot use", PathOf(name));
      entry->second = &prefab;
    });
  }
  return entry->second;
}

}  // namespace

REGISTER_COMPONENT(PoolMgr);

Object& PoolTemplate::Create(Handle<Object> parent) {
  Object& object = scene().instantiateDormant(*poolPattern, parent);
  // Despawn finds its way back through this pointer, so it must be set before the object is handed
  // out or parked.
  object.add<PoolMember>().myPool = this;
  return object;
}

Object& PoolTemplate::GetPool() {
  // The instance parked last is tried first. A handle whose object has been destroyed meanwhile is
  // dropped, and a new instance is created only when the stack runs out.
  while (!inactive.empty()) {
    Object* object = inactive.back().get();
    inactive.pop_back();
    if (!object) continue;
    // Cleared on leaving the stack; if it stayed true, the next Despawn would switch the object
    // off without parking it.
    object->require<PoolMember>().isWaiting = false;
    // One that was left under a block of the map being cleared would vanish in its new user's
    // hands.
    if (!object->isAboutToBeDestroyed()) return *object;
  }
  return Create(nullptr);
}

void PoolTemplate::CreateReadyPool(int count, Object& parent) {
  for (int i = 0; i < count; ++i) Despawn(Create(parent));
}

void PoolTemplate::Despawn(Object& object) {
  object.setActive(false);
  // The exchange sets the flag and returns its old value, so a second Despawn in a row adds no
  // second handle.
  if (!std::exchange(object.require<PoolMember>().isWaiting, true)) inactive.emplace_back(object);
}

void PoolMgr::read(Fields& fields) {
  Singleton::read(fields);
  fields.read("sheetsOfEffects", sheetsOfEffects);
}

void PoolMgr::InitOnAwakeFuction() {
  for (const Sprite* sprite : sheetsOfEffects) graphics().bringInSoon(*sprite->sheet);
  effectHolder = object().child("effectHolder");
  skillObjHolder = object().child("skillObjHolder");
  breakPartHolder = object().child("breakPartHolder");
  // This comes after the holders are found, because the ready instances are created under
  // effectHolder.
  CreateDefaultSllPool();
}

void PoolMgr::CreateDefaultSllPool() {
  CreateReadyPool(GetEffectPrefabs(PrefabsEffectName::DirtFromBuildingBreak1), 20, *effectHolder);
  CreateReadyPool(GetEffectPrefabs(PrefabsEffectName::DirtFromBuildingBreak2), 20, *effectHolder);
  CreateReadyPool(GetEffectPrefabs(PrefabsEffectName::DirtFromBuildingBreak3), 10, *effectHolder);
}

const Template* PoolMgr::GetSkillPrefabs(PrefabsSkillName name) {
  return PrefabOf<PrefabConfig::skillPath>(name);
}

const Template* PoolMgr::GetEffectPrefabs(PrefabsEffectName name) {
  return PrefabOf<PrefabConfig::effectPath>(name);
}

const Template* PoolMgr::GetBuildingBreakPartPrefabs(PrefabsBlockName name) {
  return PrefabOf<PrefabConfig::blockPath>(name);
}

PoolTemplate& PoolMgr::Init(const Template* prefab) {
  if (!prefab) throw std::invalid_argument("the pool was asked for an object that has no template");
  // A map does not move its elements when it grows, so the myPool pointers in the instances stay
  // valid as more pools are added.
  return poolParten->try_emplace(prefab, *prefab).first->second;
}

Object& PoolMgr::SpawnPool(const Template* prefab) { return Init(prefab).GetPool(); }

void PoolMgr::CreateReadyPool(const Template* prefab, int count, Object& parent) {
  Init(prefab).CreateReadyPool(count, parent);
}

void PoolMgr::Despawn(Object& object, bool forceDespawn) {
  // An instance fresh from SpawnPool is still switched off, so giving it back before it was
  // activated takes forceDespawn.
  auto* member = object.get<PoolMember>();
  if (!member)
    object.destroy();
  else if (object.isActiveSelf() || forceDespawn)
    member->myPool->Despawn(object);
}

void PoolMgr::DespawnAllPool() {
  // The children are copied first, because Despawn may destroy one and change the list during the
  // walk. Those already parked are inactive and are passed over.
  for (Handle<Object> holder : {effectHolder, breakPartHolder, skillObjHolder})
    for (Object* child : std::vector(holder->children())) Despawn(*child);
}

}  // namespace Vornak::Quenlor
