// Waypoint chains round a square: the corners in clockwise order seen from
// above (north-west, north-east, south-east, south-west), each side cut into
// equal steps no longer than the spacing.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

std::vector<Vector3> SquareLoop(Vector3 centre, float half, float spacing);

// A point of a square loop round `centre` moved `metres` away from it (toward
// it when negative), square to the side it lies on and both ways at a corner,
// so a moved loop is still a square.
Vector3 PushedOut(Vector3 point, Vector3 centre, float metres);
