#pragma once

#include <variant>
#include <vector>

#include "engine/widgets/Controls.h"

namespace engine {

class Painter;

/// Lays the interface out, draws it, and hands it the touches.
class Widgets : public Service<Widgets> {
 public:
  void invalidateLayout() { layoutIsStale_ = true; }
  /// Does nothing unless something has changed. Hidden objects are laid out too.
  void layOut();

  /// The topmost object that would take a touch at this screen point, or null.
  Object* touchableAt(vec2 point);
  void dispatchInput();
  /// Scrolls the list at `point`; false if the interface is not there at all.
  bool turnWheel(vec2 point, float notches);
  void draw(Painter& painter);

  void add(Screen& screen);
  void remove(Screen& screen) { std::erase(screens_, &screen); }
  void listenForKey(Touchable& touchable);

 private:
  /// A finger or a key, and the object that it holds.
  struct Grip {
    std::variant<int64_t, Key> by;
    Handle<Object> object;
    vec2 start;
  };

  void layOutChildren(Object& object, const Rect& area);
  void dispatch(const Touch& touch);
  void dispatchKeys();
  void press(std::variant<int64_t, Key> by, Object& object, vec2 point);
  void release(std::variant<int64_t, Key> by, bool click);
  void drag(const Touch& touch, const Grip& grip);
  Grip* gripOf(std::variant<int64_t, Key> by);

  std::vector<Screen*> screens_;  ///< Bottom first.
  std::vector<Grip> grips_;
  std::vector<Handle<Touchable>> keyed_;
  bool layoutIsStale_ = true;
};

inline Widgets& widgets() { return Widgets::current(); }

}  // namespace engine
