/*
 * Spreads vines from block to block and wears down what they cover, by two endless routines that
 * start when the manager is enabled. SpreadAuto takes a carrier off the waiting list and calls
 * VineSpear around its vines; a block newly covered there joins the waiting list in turn and is
 * offered to the damage list, which DameAuto walks with a cursor. Handles in both lists can go
 * empty while they wait, so they are tested when used. Clearing the map empties both lists.
 */
#include "weapons/creatures/Vines.h"

#include "core/MainMap.h"
#include "core/RubblexData.h"
#include "world/BlockBase.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(VinesSpearManager);
REGISTER_COMPONENT(NutOfVines);

namespace {
ICanGrowVines* CarrierOf(Handle<Component>& held) {
  return held ? dynamic_cast<ICanGrowVines*>(held.get()) : nullptr;
}
}  // namespace

void VinesSpearManager::InitOnStartFuction() {
  MainMap::onClearMapAction.add(*this, [this] { ReSetDameByVinesList(); });
}

void VinesSpearManager::onEnable() {
  start(SpreadAuto());
  start(DameAuto());
}

void VinesSpearManager::onDisable() { vinesWailSpear = {}; }

void VinesSpearManager::ReSetDameByVinesList() {
  dameByVines = {};
  vinesWailSpear = {};
}

void VinesSpearManager::AddToListDameByVines(Object& block) {
  auto* listed = block.get<BlockBase>();
  if (!listed || listed->IsCantBrokenSteel()) return;
  dameByVines.emplace_back(listed);
}

void VinesSpearManager::AddWaitingToSpread(ICanGrowVines& carrier) {
  if (auto* component = dynamic_cast<Component*>(&carrier)) vinesWailSpear.emplace_back(component);
}

void VinesSpearManager::VineSpear(vec2 point) {
  std::vector<Collider*> near = physics().overlapCircle(point, vinesSpearRadius, vineGrowOnLayer);
  // The min lets resize only shorten the list, never pad it with null colliders. The cut comes
  // before the test for vines, so blocks already covered count toward the limit.
  near.resize(std::min(near.size(), kMostPerSpread));
  for (Collider* collider : near) {
    Object& block = collider->object();
    auto* carrier = block.get<ICanGrowVines>();
    if (!carrier || carrier->IIsHolderVines()) continue;
    carrier->ICreateVines();
    AddWaitingToSpread(*carrier);
    AddToListDameByVines(block);
  }
}

Routine VinesSpearManager::SpreadAuto() {
  while (true) {
    if (vinesWailSpear.empty()) {
      co_await seconds(0.5f);
      co_await seconds(0.2f);
      continue;
    }
    // Mostly the newest, so that the vines creep on from where they last arrived.
    size_t picked =
        rng().integer(0, 4) < 3 ? vinesWailSpear.size() - 1 : rng().index(vinesWailSpear.size());
    if (ICanGrowVines* carrier = CarrierOf(vinesWailSpear[picked]))
      if (Object* vines = carrier->IGetVinesTransform()) VineSpear(vines->position());
    // VineSpear appends to this list, so the picked index still names the same carrier. A carrier
    // gets one turn, whether or not anything was in reach.
    vinesWailSpear.erase(vinesWailSpear.begin() + std::ptrdiff_t(picked));
    if (!vinesWailSpear.empty() && rng().coin())
      vinesWailSpear.erase(vinesWailSpear.begin() +
                           std::ptrdiff_t(rng().index(vinesWailSpear.size())));
    co_await seconds(vinesSpearDelay * rng().between(0.9f, 1.1f));
    co_await seconds(0.2f);
  }
}

Routine VinesSpearManager::DameAuto() {
  size_t next = 0;
  co_await nextFrame();
  while (true) {
    if (dameByVines.empty()) {
      dameByVinesListEmptyInLastTime = true;
      co_await seconds(kIdleLook);
    } else if (std::exchange(dameByVinesListEmptyInLastTime, false)) {
      co_await seconds(kIdleLook);
    }
    // Also catches a list emptied by ReSetDameByVinesList during a wait, when the cursor could
    // point past its end.
    if (next >= dameByVines.size()) {
      next = 0;
      co_await nextFrame();
      continue;
    }
    Handle<BlockBase> block = dameByVines[next];
    // A block taken off the list leaves its place to the next one.
    auto drop = [&] { dameByVines.erase(dameByVines.begin() + std::ptrdiff_t(next)); };
    if (!block || !block->object().isActive()) {
      drop();
      co_await nextFrame();
      continue;
    }
    block->Damage(DataNature::vinesDame);
    if (block->IsDead())
      drop();
    else
      ++next;
    // Two blocks make the wait 1.75 s and five make it 0.7 s; ten would give 0.35 s and are held
    // to 0.4 s. A list just emptied counts as one block, so nothing is divided by zero.
    float share = dameByVines.size() < 2 ? 1.f : float(dameByVines.size());
    co_await seconds(std::max(vinesDameDelay / share, kLeastDameDelay));
    co_await nextFrame();
  }
}

void NutOfVines::onCreate() {
  for (Object* root : object().child("rootParent").children()) roots.emplace_back(root);
}

void NutOfVines::RootSpearAround(Object&) {
  for (Handle<Object>& root : roots) {
    root->setLocalAngle(root->localAngle() + rng().between(0, 360));
    root->setLocalScale(rng().between(0.9f, 1.75f));
  }
}

}  // namespace Vornak::Quenlor
