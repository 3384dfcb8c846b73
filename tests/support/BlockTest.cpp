/*
 * Hangs blocks and dummies in a running game for block tests, and reads tallies of sounds,
 * fragments and effects from the game's own singletons.
 */
#include "support/BlockTest.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/RubblexData.h"
#include "engine/storage/Preferences.h"

namespace Vornak::Quenlor {

BlockBase& BlockTest::Hang(NodeID kind, vec2 position) {
  auto& block = Spawn(RubblexData::blocksPrefabsPath(kind), position).require<BlockBase>();
  // Has to come before the frame below, in which the block would otherwise begin to fall.
  block.rb2->setGravityScale(0);
  player().frame();
  return block;
}

ObjBase& BlockTest::Dummy(vec2 position, float health) {
  Object& made = Make(R"({
    "layer": "decorate",
    "components": {"Body": {"gravityScale": 0}, "CircleCollider": {"radius": 0.05}, "ObjBase": {}},
    "children": [{"name": "mainSprite", "components": {"SpriteRenderer": {}}}]
  })");
  made.setPosition(position);
  auto& dummy = made.require<ObjBase>();
  dummy.health = dummy.maxHealth = health;
  return dummy;
}

// The switch is stored before the restart, because the new game starts from the same data folder.
// Blocks obtained before this call belong to the old game and must not be used after it.
void BlockTest::SwitchOff(std::string_view preference) {
  preferences().setInt(preference, 0);
  Restart();
  player().wait(6);
}

int BlockTest::TimesHeard(audioEnum sound) {
  return Audio::instance->soundList.at(sound).TimesStarted();
}

std::vector<std::string> BlockTest::Fragments() {
  std::vector<std::string> names;
  for (Object* part : PoolMgr::instance->breakPartHolder->children()) names.push_back(part->name);
  return names;
}

int BlockTest::ActiveEffects() {
  return int(std::ranges::count_if(PoolMgr::instance->effectHolder->children(), &Object::isActive));
}

}  // namespace Vornak::Quenlor
