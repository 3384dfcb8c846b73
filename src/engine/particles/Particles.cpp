/*
 * Simulates and draws the particles of one emitter. Each late frame `advance` moves the living,
 * removes the expired, lets `runEmitter` add new ones and renews the extent that `bounds` reports.
 * `play`, `stop` and `clear` pass to every layer that `getInChildren` finds, while `emit` acts on
 * this one alone. Stopping ends only the emission; the component goes idle once its last particle
 * is gone.
 */
#include "engine/particles/Particles.h"

#include "engine/base/Random.h"
#include "engine/render/Painter.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Further than this in a frame is a jump, which leaves no trail.
constexpr float kLongestStride = 30;

}  // namespace

REGISTER_COMPONENT(Particles);

void Particles::Burst::read(Fields& fields) {
  fields.read("time", time);
  fields.require("count", count);
}

void Particles::read(Fields& fields) {
  Renderer::read(fields);
  fields.read("duration", duration);
  fields.read("delay", delay);
  fields.read("loop", loop);
  fields.read("playOnEnable", playOnEnable);
  fields.read("rate", rate);
  fields.read("ratePerUnit", ratePerUnit);
  fields.read("bursts", bursts);
  // Shorthand for one more burst at time 0, added to those in `bursts`.
  if (Range count; fields.read("burst", count)) bursts.push_back({0, count});
  fields.read("limit", limit);

  fields.read("shape", shape);
  fields.read("shapeSize", shapeSize);
  fields.read("direction", direction);
  fields.read("spread", spread);
  fields.read("outward", outward);
  fields.read("lifetime", lifetime);
  fields.read("speed", speed);
  fields.read("size", size);
  fields.read("angle", angle);
  fields.read("spin", spin);
  fields.require("sprites", sprites);
  fields.read("startColor", startColor);
  fields.read("otherStartColor", otherStartColor);

  fields.read("sizeOverLife", sizeOverLife);
  fields.read("colorOverLife", colorOverLife);
  fields.read("acceleration", acceleration);
  fields.read("drag", drag);
  fields.read("turbulence", turbulence);
  fields.read("aspect", aspect);
  fields.read("stretch", stretch);
  fields.read("local", local);

  // `spawn` picks from this list and `draw` follows the pointer, neither with a check of its own.
  if (sprites.empty() || std::ranges::count(sprites, nullptr) > 0)
    throw ContentError("sprites: needs at least one, and none empty");
  // `draw` divides a particle's age by its lifetime, so the lowest possible one must be above
  // zero.
  if (duration <= 0 || lifetime.min <= 0) throw ContentError("times must be above zero");
}

void Particles::onEnable() {
  if (playOnEnable)
    begin();
  else
    setIdle(!playing_ && particles_.empty());
}

void Particles::onDisable() {
  playing_ = false;
  particles_.clear();
}

// A running loop is left alone, while a single run starts over and keeps the particles it already
// has. The clock starts below zero to count off the delay. `lastPlace_` is forgotten, so the way
// moved since the last run leaves no trail.
void Particles::begin() {
  if (!isActive() || (playing_ && loop)) return;
  playing_ = true;
  clock_ = -delay;
  owed_ = 0;
  lastPlace_.reset();
  setIdle(false);
}

void Particles::play() {
  for (Particles* layer : object().getInChildren<Particles>()) layer->begin();
}

void Particles::stop() {
  for (Particles* layer : object().getInChildren<Particles>()) layer->playing_ = false;
}

void Particles::clear() {
  for (Particles* layer : object().getInChildren<Particles>()) layer->particles_.clear();
}

bool Particles::isAlive() {
  return std::ranges::any_of(object().getInChildren<Particles>(), [](const Particles* layer) {
    return layer->playing_ || !layer->particles_.empty();
  });
}

void Particles::emit(int count) {
  if (!isActive()) return;
  Affine place = birthplace();
  for (int i = 0; i < count; ++i) spawn(place, 0);
  setIdle(false);
}

void Particles::onLateFrame() { advance(deltaTime()); }

void Particles::advance(float dt) {
  for (Particle& particle : particles_) move(particle, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  // Emission comes after the moves because `spawn` already moves each newborn by its share of the
  // frame.
  if (playing_ && dt > 0) runEmitter(dt);

  // The extent grows by the largest particle at the highest size key, which saves evaluating the
  // curve for each one. The curve needs at least one key.
  float growth = std::ranges::max(sizeOverLife.keys, {}, &Curve::Key::value).value;
  float reach = 0;
  extent_ = Rect::empty();
  for (const Particle& particle : particles_) {
    extent_.include(particle.position);
    reach = std::max(reach, particle.size);
  }
  extent_ = extent_.grown(reach * growth * std::max(aspect, 1.f));
  if (!playing_ && particles_.empty()) setIdle(true);
}

void Particles::runEmitter(float dt) {
  float from = std::exchange(clock_, clock_ + dt);
  Affine place = birthplace();
  vec2 here = object().drawnPosition();
  vec2 stride = here - lastPlace_.value_or(here);
  // Kept up during the delay too, so the first frame that emits sees only its own stride.
  lastPlace_ = here;
  if (clock_ <= 0) return;
  if (glm::length(stride) > kLongestStride) stride = vec2(0);

  auto burstBetween = [&](float start, float end) {
    for (const Burst& burst : bursts)
      if (emitting && burst.time >= start && burst.time < end)
        emit(int(std::lround(decorationRng().in(burst.count))));
  };
  burstBetween(from, clock_);

  // Only the part of the frame after the delay counts. Fractions carry over: at a rate of 25 and
  // frames of 0.1 s, 2.5 are owed, 2 are born, and the half left makes 3 in the next frame.
  if (emitting) owed_ += rate * std::min(dt, clock_) + ratePerUnit * glm::length(stride);
  int count = int(owed_);
  owed_ -= float(count);
  // Spread over the frame's time and way, or a fast emitter would leave clumps.
  for (int i = 0; i < count; ++i) {
    float back = float(i) / float(count);
    // Of four particles, the last is born three quarters of a frame ago and as far back along the
    // stride. Local ones live in the object's space, where its movement does not show.
    spawn({place.x, place.y, place.origin - (local ? vec2(0) : stride * back)}, dt * back);
  }

  if (clock_ < duration) return;
  playing_ = loop;
  // Subtracting keeps the overshoot: with a duration of 1, a clock at 1.02 goes on from 0.02.
  // Bursts in that stretch fire now, as the next frame looks only from 0.02 on.
  clock_ -= duration;
  if (loop) burstBetween(0, clock_);
}

void Particles::spawn(const Affine& place, float age) {
  // At the limit new particles are dropped; older ones do not make way.
  if (std::ssize(particles_) >= limit) return;
  Random& random = decorationRng();
  vec2 offset = shape == EmitterShape::Disc   ? random.inUnitCircle()
                : shape == EmitterShape::Ring ? random.direction()
                : shape == EmitterShape::Box  ? random.in(Rect{vec2(-1), vec2(1)})
                                              : vec2(0);
  // The offsets run from -1 to 1, so half of `shapeSize` makes it the full width: 4 reaches from
  // -2 to 2.
  offset *= shapeSize / 2.f;
  // `spread` goes to either side: a direction of 90 with a spread of 15 gives 75 to 105.
  float heading = (outward ? angleOf(offset) : direction) + random.between(-spread, spread);
  // Must be set before `move`, which reads it. It belongs to the emitter, so the latest birth sets
  // the scale of the push on all living particles.
  scale_ = place.stretch();

  // Braces, so that the random numbers are drawn in this order on every compiler.
  Particle particle{place(offset),
                    place.vector(directionOf(heading)) * random.in(speed),
                    0,
                    random.in(lifetime),
                    random.in(size)*scale_,
                    random.in(angle),
                    random.in(spin),
                    random.between(0, 2 * kPi),
                    blend(startColor, otherStartColor.value_or(startColor), random.unit()),
                    random.pick(sprites)};
  move(particle, age);
  particles_.push_back(particle);
}

void Particles::move(Particle& particle, float dt) const {
  vec2 push = acceleration;
  if (turbulence != 0) {
    // The random phase keeps particles of the same age from swaying in step.
    float t = particle.age * 3 + particle.phase;
    push += turbulence * vec2(std::sin(t), std::cos(t * 1.3f + particle.phase));
  }
  // Dividing lets drag slow a particle but not reverse it, however long the frame. A drag of 10
  // over 0.2 s leaves a third of the velocity, where subtracting that share would flip it.
  particle.velocity = (particle.velocity + push * scale_ * dt) / (1 + drag * dt);
  particle.position += particle.velocity * dt;
  particle.angle += particle.spin * dt;
  particle.age += dt;
}

Rect Particles::bounds() const {
  // `clear` leaves `extent_` as it was until the next `advance`, so the particles themselves are
  // asked.
  if (particles_.empty()) return Rect::empty();
  return local ? object().transform()(extent_) : extent_;
}

void Particles::draw(Painter& painter) const {
  Affine space = local ? object().drawnTransform() : Affine();
  for (const Particle& particle : particles_) {
    float t = particle.age / particle.lifetime;
    float width = particle.size * sizeOverLife(t);
    float own = particle.sprite->box.size().x;
    // Both axes are divided by the sprite's width, so with an aspect of 1 it keeps its proportions
    // and `size` is its drawn width.
    vec2 scale = vec2(width * aspect, width) / own;
    vec2 axis = directionOf(particle.angle);
    // With `stretch` set, a moving particle points along its velocity instead of its angle, and
    // grows by pace times stretch: 10 times 0.1 adds one unit of length. One at rest keeps its
    // angle, which also avoids dividing by zero.
    if (float pace = stretch ? glm::length(particle.velocity) : 0; pace > 0) {
      axis = particle.velocity / pace;
      scale.x += pace * *stretch / own;
    }
    Affine place{axis * scale.x, perpendicular(axis) * scale.y, particle.position};
    painter.sprite(*particle.sprite, space * place,
                   {color * particle.color * colorOverLife(t), additive});
  }
}

}  // namespace engine
