// Waypoint chains round a square: the corners in clockwise order seen from
// above (north-west, north-east, south-east, south-west), each side cut into
// equal steps no longer than the spacing.
#pragma once
#include <vector>

#include "platform/engine/Mathf.h"

std::vector<Vector3> SquareLoop(Vector3 centre, float half, float spacing);
