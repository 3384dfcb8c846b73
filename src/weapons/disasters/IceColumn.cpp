/*
 * Raises one ice piece, picked at random, to the pillar's own position, lets it stand and shiver,
 * then gives the whole pillar back to the pool. The pieces and their resting places are kept in
 * two lists that share an index, which RiseUp relies on. Switching the pillar off hides the pieces
 * and stops the tweens of the last one raised, so that a later rise can begin again from below.
 */
#include "weapons/disasters/IceColumn.h"

#include "core/Audio.h"
#include "core/PoolMgr.h"
#include "core/Spawn.h"
#include "weapons/Shove.h"

namespace Vornak::Quenlor {

REGISTER_COMPONENT(IceColumn);

void IceColumn::onCreate() {
  for (Object* piece : object().child("IceHolder").children()) {
    fewIceRb2.emplace_back(&piece->require<Body>());
    fewIceOriginalPos.push_back(piece->localPosition3());
  }
}

void IceColumn::RiseUp() {
  size_t chosen = rng().index(fewIceRb2.size());
  iceActive = fewIceRb2[chosen];
  Object& piece = iceActive->object();
  piece.child<SpriteRenderer>("mainSprite").order = (*iceColumnIndex)++;

  piece.setLocalScale(rng().between(2, 4.2f));
  // An earlier rise left this piece at the top, so it goes back down before it is shown.
  piece.setLocalPosition(fewIceOriginalPos[chosen]);
  piece.setActive(true);

  start(RiseAndBreak(piece));
  Audio::instance->PlaySound(audioEnum::IceRise);
}

Routine IceColumn::RiseAndBreak(Handle<Object> piece) {
  co_await Shove(tween(piece).move(object().position(), timeIceRise).ease(Ease::OutSine),
                 *iceActive);
  iceActive->setVelocity(vec2(0));
  IceSparkEffect(object().position());

  // The shiver: up 0.2, then between 0.2 over and 0.2 under its size, and it breaks.
  float size = piece->localScale().x;
  // The delay is the standing time. A piece of size 3 then goes to 3.2, 2.8, 3.2 and 2.8.
  co_await tween(piece).scale(size + 0.2f, 0.01f).delay(rng().between(2, 3)).ease(Ease::Linear);
  co_await tween(piece).scale(size - 0.2f, 0.01f).ease(Ease::Linear);
  co_await tween(piece).scale(size + 0.2f, 0.01f).ease(Ease::Linear);
  co_await tween(piece).scale(size - 0.2f, 0.01f).ease(Ease::Linear);

  Audio::instance->PlaySound(audioEnum::IceIceBroken);
  IceSparkEffect(object().position());
  PoolMgr::Despawn(object());
}

void IceColumn::IceSparkEffect(vec2 point) { SpawnEffect(effectName, point); }

void IceColumn::onDisable() {
  for (Handle<Body>& piece : fewIceRb2) piece->object().setActive(false);
  if (iceActive) stopTweens(iceActive->object());
  // Only taken back while it is still switched on in itself.
  PoolMgr::Despawn(object());
}

}  // namespace Vornak::Quenlor
