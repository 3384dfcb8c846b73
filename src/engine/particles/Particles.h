#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

NAMED_ENUM(EmitterShape, Point, Disc, Ring, Box);

/// An emitter of sprites that fly, grow, turn and fade. Lengths and speeds are multiplied by its
/// object's scale. It costs nothing while it is stopped and empty. An effect of several layers is
/// a tree of these; `play`, `stop`, `clear` and `isAlive` take in the active ones below.
class Particles : public Renderer {
 public:
  struct Burst {
    float time = 0;
    Range count;
    void read(Fields& fields);
  };

  // Emission
  float duration = 1, delay = 0;
  bool loop = false, playOnEnable = true;
  bool emitting = true;   ///< Off, it runs on but makes nothing.
  float rate = 0;         ///< A second.
  float ratePerUnit = 0;  ///< For each unit that the object moves.
  std::vector<Burst> bursts;
  int limit = 300;

  // Birth
  EmitterShape shape = EmitterShape::Point;
  vec2 shapeSize{0};  ///< The full width and height.
  /// Particles leave within `spread` degrees either side of `direction`, or of straight `outward`.
  float direction = 90, spread = 180;
  bool outward = false;
  Range lifetime{1, 1}, speed, size{1, 1}, angle, spin;
  std::vector<const Sprite*> sprites;
  Color startColor;
  std::optional<Color> otherStartColor;  ///< If given, each particle gets a mix of the two.

  // Life; curves run from 0 at birth to 1 at death
  Curve sizeOverLife;
  Gradient colorOverLife;
  vec2 acceleration{0};  ///< In the world's axes.
  float drag = 0;        ///< The share of speed lost a second.
  float turbulence = 0;  ///< A wandering acceleration.
  float aspect = 1;      ///< Width over height, on top of the sprite's own.
  /// Points along its flight, longer by this many seconds of it.
  std::optional<float> stretch;
  bool local = false;  ///< Particles move with the object.

  void play();
  /// Makes no more; those in flight live out their time.
  void stop();
  void clear();
  bool isAlive();
  bool isPlaying() const { return playing_; }
  /// At once, from this emitter alone.
  void emit(int count);
  /// What a frame of that length does to this emitter.
  void advance(float dt);
  size_t count() const { return particles_.size(); }

  Rect bounds() const override;
  void draw(Painter& painter) const override;
  void read(Fields& fields) override;
  void onEnable() override;
  void onDisable() override;
  void onLateFrame() override;

 private:
  struct Particle {
    vec2 position, velocity;
    float age, lifetime, size, angle, spin, phase;
    Color color;
    const Sprite* sprite;
  };

  void begin();
  void runEmitter(float dt);
  void spawn(const Affine& place, float age);
  void move(Particle& particle, float dt) const;
  Affine birthplace() const { return local ? Affine() : object().drawnTransform(); }

  std::vector<Particle> particles_;
  Rect extent_ = Rect::empty();
  bool playing_ = false;
  float clock_ = 0, owed_ = 0;
  float scale_ = 1;  ///< Of the object when it last emitted.
  std::optional<vec2> lastPlace_;
};

}  // namespace engine
