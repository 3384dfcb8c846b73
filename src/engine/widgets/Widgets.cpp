/*
 * Turns the registered screens into placed, drawn and touchable controls. Layout is lazy: drawing
 * and hit testing both begin with layOut, which works only while the stale flag is set. Screens
 * are walked bottom to top to paint and top to bottom to find what is hit. A press records a grip,
 * and later drags and the release go to the gripped object wherever the finger is, unless a slide
 * hands the grip to a scroll list.
 */
#include "engine/widgets/Widgets.h"

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

constexpr float kSlideDistance = 14;  // Reference pixels.
constexpr float kScrollPerNotch = 90;
constexpr float kPressedScale = 0.95f;
constexpr Color kPressedTint{0.82f, 0.82f, 0.82f};

bool canBeTouched(const Object& object) {
  return object.isActive() && (!gameClock().suspended() || object.runsWhileSuspended());
}

template <class Call>
void tell(Object& object, Call call) {
  // Goes by index and reads the components anew at each step, so a handler that adds one leaves no
  // dangling iterator here.
  for (size_t i = 0; i < object.components().size(); ++i)
    if (auto* touchable = dynamic_cast<Touchable*>(object.components()[i].get()))
      if (touchable->isEnabled()) guarded([&] { call(*touchable); });
}

// Searches in the reverse of drawTree's order: later siblings first, and children before their
// parent. Children may stick out of the frame and still be hit, unless the object has a Clip.
Object* topmostAt(Object& object, vec2 point) {
  if (!object.isActive()) return nullptr;
  auto* frame = object.get<Frame>();
  bool inside = frame && frame->rect().contains(object.toLocal(point));
  if (!inside && object.get<Clip>()) return nullptr;
  for (auto child = object.children().rbegin(); child != object.children().rend(); ++child)
    if (Object* found = topmostAt(**child, point)) return found;
  auto* touchable = object.get<Touchable>();
  return inside && touchable && touchable->isEnabled() ? &object : nullptr;
}

void drawTree(Painter& painter, const Object& object, Affine view, Color tint, Rect clip) {
  if (!object.isActive()) return;
  if (auto* button = object.get<Button>(); button && button->isPressed() && button->interactable) {
    vec2 centre = object.require<Frame>().screenRect().centre();
    // Scales about the button's centre. With the centre at 200, a point at 200 gives 190 + 10 =
    // 200 and stays, while one at 300 moves to 295. The children inherit the view and the tint.
    view = view * Affine{{kPressedScale, 0}, {0, kPressedScale}, centre * (1 - kPressedScale)};
    tint = tint * kPressedTint;
  }
  for (const auto& component : object.components()) {
    if (auto* renderer = dynamic_cast<Renderer*>(component.get());
        renderer && renderer->isEnabled()) {
      painter.setView(view);
      painter.tint = tint;
      painter.clip = clip;
      guarded([&] { renderer->draw(painter); });
    }
  }
  // Narrowed only after the object's own renderers have drawn, so a Clip limits the children and
  // not the object itself.
  if (auto* frame = object.get<Clip>() ? object.get<Frame>() : nullptr)
    clip = clip.clippedTo(frame->screenRect());
  for (const Object* child : object.children()) drawTree(painter, *child, view, tint, clip);
}

}  // namespace

void Widgets::add(Screen& screen) {
  // A screen goes after those of equal order, so the newest of them is on top. The list holds bare
  // pointers, so a screen must be removed before it is destroyed.
  screens_.insert(std::ranges::upper_bound(screens_, screen.order, {}, &Screen::order), &screen);
  invalidateLayout();
}

void Widgets::listenForKey(Touchable& touchable) {
  if (std::ranges::find(keyed_, Handle(touchable)) == keyed_.end()) keyed_.emplace_back(touchable);
}

void Widgets::layOut() {
  // The flag is cleared before the work, so an invalidation made during the layout is kept for the
  // next call.
  if (!std::exchange(layoutIsStale_, false)) return;
  for (Screen* screen : screens_) {
    screen->fitWindow();
    layOutChildren(screen->object(), screen->rect_);
  }
}

void Widgets::layOutChildren(Object& object, const Rect& area) {
  if (auto* grid = object.get<Grid>()) grid->arrange(area);
  for (Object* child : object.children()) {
    auto* frame = child->get<Frame>();
    if (frame) {
      if (auto* grid = child->get<Grid>(); grid && grid->fit_) frame->size_ = grid->extent();
      frame->fitInto(area);
    }
    // A child without a frame passes its parent's area on to its own children.
    layOutChildren(*child, frame ? frame->rect_ : area);
  }
}

void Widgets::draw(Painter& painter) {
  layOut();
  // Taken before drawTree overwrites the painter's clip, so that each screen starts from the full
  // area.
  Rect whole = painter.clip;
  for (const Screen* screen : screens_) drawTree(painter, screen->object(), {}, {}, whole);
}

Object* Widgets::touchableAt(vec2 point) {
  layOut();
  // Only the screen's own object is tested against the suspended clock. A screen that fails lets
  // the point through to those below it.
  for (auto screen = screens_.rbegin(); screen != screens_.rend(); ++screen)
    if (canBeTouched((*screen)->object()))
      if (Object* found = topmostAt((*screen)->object(), point)) return found;
  return nullptr;
}

bool Widgets::turnWheel(vec2 point, float notches) {
  Object* object = touchableAt(point);
  if (auto* list = object ? object->getInParents<ScrollList>() : nullptr)
    guarded([&] { list->scroll(vec2(notches, -notches) * kScrollPerNotch); });
  return object != nullptr;
}

void Widgets::dispatchInput() {
  // Walks a copy, because release erases from grips_.
  for (const Grip& grip : std::vector(grips_))
    if (!grip.object || !canBeTouched(*grip.object)) release(grip.by, false);
  // All of them first: a press may hide the very thing that was pressed.
  for (Touch& touch : input().touches_) {
    touch.overInterface = !touch.isWheel && touchableAt(touch.position);
    if (touch.phase == TouchPhase::Began) touch.beganOverInterface = touch.overInterface;
  }
  for (const Touch& touch : input().touches())
    if (!touch.isWheel) guarded([&] { dispatch(touch); });
  dispatchKeys();
}

void Widgets::dispatch(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    if (Object* object = touchableAt(touch.position)) press(touch.id, *object, touch.position);
    return;
  }
  // A touch that moved in the very frame it was lifted still gets that last drag before its
  // release.
  if (Grip* grip = gripOf(touch.id); grip && (!touch.isLifted() || touch.delta != vec2(0)))
    drag(touch, *grip);
  // Looked up again: drag may have moved the grip to a list, and its handlers may have changed
  // grips_. A cancelled touch, or one lifted elsewhere, releases without a click.
  if (Grip* grip = gripOf(touch.id); grip && touch.isLifted())
    release(touch.id,
            touch.phase == TouchPhase::Ended && grip->object == touchableAt(touch.position));
}

void Widgets::dispatchKeys() {
  std::erase(keyed_, nullptr);
  for (Handle<Touchable> touchable : std::vector(keyed_)) {
    Key key = *touchable->key;
    // Letting go of a key never clicks. A key that is already held presses its touchable as soon
    // as that can be touched.
    if (!input().isHeld(key))
      release(key, false);
    else if (!gripOf(key) && canBeTouched(touchable->object()))
      press(key, touchable->object(), touchable->object().position());
  }
}

Widgets::Grip* Widgets::gripOf(std::variant<int64_t, Key> by) {
  auto found = std::ranges::find(grips_, by, &Grip::by);
  return found == grips_.end() ? nullptr : &*found;
}

void Widgets::press(std::variant<int64_t, Key> by, Object& object, vec2 point) {
  // An object has one grip at a time. A second finger or key on it gets none.
  if (std::ranges::find(grips_, Handle(object), &Grip::object) != grips_.end()) return;
  grips_.push_back({by, object, point});
  tell(object, [&](Touchable& touchable) {
    touchable.pressed_ = true;
    touchable.onPointerDown(point);
  });
}

void Widgets::release(std::variant<int64_t, Key> by, bool click) {
  Grip* grip = gripOf(by);
  if (!grip) return;
  // Copied out because the erase destroys the grip, which is gone before any handler runs.
  Handle<Object> object = grip->object;
  grips_.erase(grips_.begin() + (grip - grips_.data()));
  if (!object) return;
  tell(*object, [](Touchable& touchable) {
    touchable.pressed_ = false;
    touchable.onPointerUp();
  });
  if (click) tell(*object, [](Touchable& touchable) { touchable.onPointerClick(); });
}

void Widgets::drag(const Touch& touch, const Grip& grip) {
  Object& object = *grip.object;
  // The limit grows with the object's scale: at scale 2 the finger must go more than 28 pixels
  // from where it pressed.
  bool slid = glm::distance(touch.position, grip.start) > kSlideDistance * object.scale().y;
  auto* list = slid && !object.require<Touchable>().wantsDrags() ? object.getInParents<ScrollList>()
                                                                 : nullptr;
  if (list && list->canScroll()) {
    // Released without a click, so that scrolling from a button does not trigger it. From here on
    // `grip` must not be used, as its entry has been erased.
    release(touch.id, false);
    press(touch.id, list->object(), touch.position);
  } else {
    tell(object, [&](Touchable& touchable) { touchable.onPointerDrag(touch.position); });
  }
}

}  // namespace engine
