/*
 * Lays out interface rectangles from anchors, pivots and sizes, and arranges grid cells. Changes
 * to a frame only mark the layout as stale; reading a rectangle brings it up to date first. A
 * frame's rectangle is stored relative to its pivot, while its place lives in the object's local
 * position. The screen is the root and sizes itself from the window instead of a parent.
 */
#include "engine/widgets/Frame.h"

#include "engine/render/Graphics.h"
#include "engine/widgets/Widgets.h"

namespace engine {

REGISTER_COMPONENT(Frame);
REGISTER_COMPONENT(Screen);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(Clip);

void Frame::read(Fields& fields) {
  if (vec2 anchor; fields.read("anchor", anchor)) {
    // Read ahead of the fields below, so that explicit anchors or a pivot can replace what this
    // sets.
    anchors_ = {anchor, anchor};
    pivot_ = anchor;
  }
  fields.read("anchors", anchors_);
  fields.read("pivot", pivot_);
  fields.read("size", size_);
}

void Frame::onEnterWorld() { widgets().invalidateLayout(); }
void Frame::onParentChanged() { widgets().invalidateLayout(); }

Rect Frame::rect() const {
  widgets().layOut();
  return rect_;
}

Rect Frame::screenRect() const {
  widgets().layOut();
  return object().transform()(rect_);
}

void Frame::setSize(vec2 size) {
  if (std::exchange(size_, size) != size) widgets().invalidateLayout();
}

void Frame::setMinInset(vec2 inset) {
  vec2 move = inset - (offset() - size_ * pivot_);
  // The size loses what the lower edges gain, and the offset moves by the share above the pivot,
  // so the upper right corner stays put.
  setSize(size_ - move);
  setOffset(offset() + move * (1.f - pivot_));
}

void Frame::cover(const Frame& other) {
  Rect target = other.screenRect();
  setSize(size_ + target.size() / vec2(object().scale()) - rect().size());
  widgets().layOut();
  object().setPosition(target.at(pivot_));
}

// By the change of the anchor point only, so that a position set by code or a tween holds.
void Frame::fitInto(const Rect& parent) {
  Rect span{parent.at(anchors_.min), parent.at(anchors_.max)};
  setExtent(span.size() + size_);
  // If a right anchor goes from 100 to 150, the object moves by 50 and keeps any offset it had.
  vec2 shift = span.at(pivot_) - std::exchange(anchorPoint_, span.at(pivot_));
  object().setLocalPosition(object().localPosition() + shift);
}

void Screen::read(Fields& fields) {
  fields.read("order", order);
  fields.read("reference", reference_);
}

void Screen::onEnterWorld() { widgets().add(*this); }
void Screen::onLeaveWorld() { widgets().remove(*this); }

void Screen::fitWindow() {
  vec2 ratio = screenSize() / reference_;
  // The smaller ratio makes the whole reference fit. A 1920 by 1080 window with a 1440 by 1080
  // reference has scale 1 and an extent of 1920 by 1080.
  float scale = std::min(ratio.x, ratio.y);
  object().setPosition(screenSize() / 2.f);
  object().setLocalScale(scale);
  setExtent(screenSize() / scale);
}

void Grid::read(Fields& fields) {
  fields.require("cell", cell);
  fields.read("spacing", spacing);
  fields.read("padding", padding);
  fields.read("columns", columns);
  fields.read("fit", fit_);
}

std::vector<Frame*> Grid::items() const {
  std::vector<Frame*> frames;
  for (Object* child : object().children())
    if (auto* frame = child->get<Frame>(); frame && child->isActiveSelf()) frames.push_back(frame);
  return frames;
}

vec2 Grid::extent() const {
  int count = std::max(1, int(items().size()));
  int across = columns > 0 ? std::min(columns, count) : count;
  // Rows are rounded up: 7 items in 3 columns need (7 + 2) / 3 = 3.
  vec2 cells(across, (count + across - 1) / across);
  return cells * cell + (cells - 1.f) * spacing + padding.min + padding.max;
}

void Grid::arrange(const Rect& area) const {
  vec2 topLeft(area.min.x + padding.min.x, area.max.y - padding.max.y);
  int index = 0;
  for (Frame* item : items()) {
    vec2 at = columns > 0 ? vec2(index % columns, -(index / columns)) : vec2(index, 0);
    // The lower left corner of the cell. Rows count downwards, so with 3 columns item 4 is at (1,
    // -1).
    vec2 corner = topLeft + at * (cell + spacing) - vec2(0, cell.y);
    item->anchors_ = {vec2(0), vec2(0)};
    item->anchorPoint_ = area.min;
    item->size_ = cell;
    item->object().setLocalPosition(corner + cell * item->pivot_);
    ++index;
  }
}

}  // namespace engine
