#pragma once

#include "core/Prelude.h"

namespace Vornak::Quenlor {

/// The edges of a view, in world units: the x of its left and right edges and the y of its top.
struct ViewEdges {
  float left, right, top;
};

/// Where something sent along the line from `pointA` toward `pointB` comes in: on the top edge
/// when the line goes down, unless that point lies more than 1 beyond a side; else on the left
/// edge when it goes right, or the right edge when it goes left.
///
/// `pointA` is nudged by up to 0.2 in x and y after every try, and the caller goes on with the
/// nudged point. A line that never meets the edge (a vertical one, or two equal points) is tried
/// again; the search gives a finite point for any two points, finite or not.
vec2 GetSpawnPosAtEdgeOfScreen(vec2& pointA, vec2 pointB, const ViewEdges& edges);
/// The same, at the edges of a view of the start size.
vec2 GetSpawnPosAtEdgeOfScreen(vec2& pointA, vec2 pointB);

}  // namespace Vornak::Quenlor
