// The sky round the camera: a dome from the zenith down through a pale haze
// at the horizon to the level ground (or sea) beyond the world, with a band
// of far hills and towers on the horizon (lit windows at night). It follows
// the camera, so it never comes nearer, and is drawn behind everything.
#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Mathf.h"
#include "platform/render/RenderSettings.h"

class ColorTriangles;

struct SkyLook {
    Color zenith;    // the sky's own colour
    Color haze;      // where the sky meets the ground; fog takes it too
    float daylight;  // 1 by day, 0 at night
};

// The look of a sky colour at a daylight.
SkyLook LookOfSky(Color sky, float daylight);

// Adds the dome (and, when the horizon is on, the ground and the far band)
// centred on `eye` with the given radius.
void AddSkyDome(ColorTriangles& out, Vector3 eye, float radius, const SkyLook& look, const HorizonSettings& horizon);
