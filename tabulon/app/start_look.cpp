#include "tabulon/app/start_look.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/camera/camera.h"

namespace {

constexpr float MAX_LOOK_DEGREES = 360.0f;

bool ReadDegrees(const char* szText, char cEnd, float& fValue, const char*& pNext) {
  char* pEnd = nullptr;
  fValue = std::strtof(szText, &pEnd);
  if (pEnd == szText || *pEnd != cEnd || !std::isfinite(fValue)) return false;
  pNext = pEnd + 1;
  return std::fabs(fValue) <= MAX_LOOK_DEGREES;
}

}  // namespace

std::optional<StartLook> ParseStartLook(const char* szText) {
  StartLook look;
  const char* pNext = nullptr;
  if (!szText || !ReadDegrees(szText, ',', look.fYawDegrees, pNext) ||
      !ReadDegrees(pNext, '\0', look.fPitchDegrees, pNext))
    return std::nullopt;
  return look;
}

// The camera reads its orbit's yaw and pitch back from the view it is given; any eye on
// the line of sight will do, the first update puts it at the orbit's distance.
void ApplyStartLook(Camera& camera, const StartLook& look) {
  const float fRadians = std::numbers::pi_v<float> / 180.0f;
  const float fYaw = look.fYawDegrees * fRadians, fPitch = look.fPitchDegrees * fRadians;
  const Vec3 forward = {std::sin(fYaw) * std::cos(fPitch), -std::sin(fPitch),
                        std::cos(fYaw) * std::cos(fPitch)};
  const Vec3 target = camera.GetTarget();
  camera.SetView(target - forward * 1000.0f, target);
}
