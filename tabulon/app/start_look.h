// A fixed direction for the room camera to start in, for screenshots and end-to-end tests
// that need a part of the room in view which the opening view does not show (the ad
// boards on the walls). The environment variable LUDO_LOOK="yaw,pitch" gives it in
// degrees, in the camera's own sense: yaw 0 looks along +z, 90 along +x; pitch is how
// far the view looks down (the orbit holds it between level and almost straight down).
// Without the variable, or with a value it refuses, the camera starts as always.
#pragma once

#include <optional>

class Camera;

struct StartLook {
  float fYawDegrees = 0;
  float fPitchDegrees = 0;
};

// Two finite numbers separated by a comma, each within +-360; anything else is refused.
std::optional<StartLook> ParseStartLook(const char* szText);

// Turns the orbit towards the direction; the orbit keeps its target and distance.
void ApplyStartLook(Camera& camera, const StartLook& look);
