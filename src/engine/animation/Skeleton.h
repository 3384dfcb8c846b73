#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class SpriteRenderer;

/// Poses a tree of sprite bones from named clips. A bone is a descendant object, found by name;
/// a clip moves, turns and scales bones away from the pose that the template gives them:
///
/// ```json
/// "Skeleton": {"clips": {"fly": {"length": 0.8, "bones": {
///   "wing": {"angle": [[0, 20], [0.4, -35], [0.8, 20]], "move": [[0, 0, 0], [0.4, 0, -0.3]],
///            "scale": [[0, 1, 1], [0.4, 1, 0.6]]}}}}}
/// ```
///
/// Keys are [seconds, degrees], [seconds, x, y] (added to the bone's place) and [seconds, x, y]
/// (times its scale), in ascending time, eased in and out between each other and level outside
/// them. A clip loops unless it is played once; a clip that is changed mid-way blends into the
/// next over `blend` seconds.
class Skeleton : public Component {
 public:
  /// How fast the clips run: 1 is as written.
  float timeScale = 1;
  /// Seconds over which one clip hands its pose to the next.
  float blend = 0.12f;

  /// Starts the clip from its beginning, even if it is the current one. An empty name, or one
  /// that the template does not have, stops the bones where they are.
  void play(std::string_view clip, bool loop = true);
  /// The clip playing, or empty.
  const std::string& current() const { return current_; }
  bool hasClip(std::string_view clip) const { return clips_.contains(std::string(clip)); }
  /// Seconds into the current clip, as it has run.
  float time() const { return time_; }
  /// A clip played once has reached its end.
  bool finished() const;
  /// Draws the bones from `order` up, keeping their order among themselves.
  void setOrder(int order);

  void read(Fields& fields) override;
  void onCreate() override;
  void onFrame() override;

  struct Pose {
    vec2 move{0};
    float angle = 0;
    vec2 scale{1};
  };
  struct Track {
    std::vector<std::vector<float>> angle, move, scale;
    Pose at(float time) const;
    void read(Fields& fields);
  };
  struct Clip {
    float length = 1;
    std::map<std::string, Track> bones;
    void read(Fields& fields);
  };

 private:
  struct Bone {
    std::string name;
    Handle<Object> object;
    vec2 place{0};
    float angle = 0;
    vec3 scale{1};
    Pose now, from;
  };

  void pose();

  std::map<std::string, Clip> clips_;
  std::vector<Bone> bones_;
  std::vector<Handle<SpriteRenderer>> sprites_;
  std::vector<int> orders_;
  std::string current_;
  bool loop_ = true;
  float time_ = 0, blendLeft_ = 0;
};

}  // namespace engine
