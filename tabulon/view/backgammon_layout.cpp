// Index: draws and timings · points under the mouse · dice poses · slot jitter and turns ·
// slot bases and checker positions · choosing between two targets.
#include "tabulon/view/backgammon_layout.h"

#include "engine/vecmath/ray.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>

namespace {

// Converts between board terms (point, slot, colour) and table coordinates, and tests rays against
// chips and dice. Build draws the random offsets once and stores them, so a chip asked for
// repeatedly stays in the same place; before Build the offsets read as zero. GetCheckerPosition
// adds the regular place from GetSlotBase, the stored offset from GetSlotJitter and a lean for
// upper layers. The own colour decides which side of the bar and tray a stack takes, so it must be
// set before positions are asked for. Dice poses keep no state here: PlaceDie draws anew on each
// call.
constexpr int BG_POINT_SLOTS = 15;
// Twice BG_CHIP_RADIUS, so chips one pitch apart just touch. GetSlotBase casts it to int, so a
// fraction would be lost there but not in Build.
constexpr float SLOT_PITCH = 93.0f;  // a chip's width less a little overlap
constexpr float LAYER_LEAN = 0.22f;  // upper layers lean toward the middle
constexpr float BAR_LIFT = 35.0f;
constexpr float PI = std::numbers::pi_v<float>;

// Face v (1 .. 6) lies up for pitch pi/2 a and roll pi/2 b.
constexpr int FACE_TURNS[6][2] = {{0, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, 0}, {2, 0}};

bool IsOwnColour(int nColour, int nOwnColour) { return nColour == nOwnColour; }

}  // namespace

float LookUniform(const LookDraw& fnDraw, float fLo, float fHi) {
  // The mask keeps r within 0 .. 32767 even for a wider generator, so both ends of the range can
  // be reached. An empty function counts as a draw of 0 and gives fLo.
  const int r = fnDraw ? (fnDraw() & 0x7FFF) : 0;
  return fLo + static_cast<float>(r) * (fHi - fLo) / 32767.0f;
}

int PointAt(float fX, float fZ) {
  if (fZ < 0.0f || fZ > BG_ROWS * BG_CELL) return -1;
  // Truncation widens column 0: x = -150 gives -0.5 and so 0, the tray, while x = -250 gives -1.5
  // and so -1, a miss.
  const int nColumn = static_cast<int>(fX / BG_CELL + 1.0f);  // toward zero
  if (nColumn < 0 || nColumn > BG_COLUMNS || nColumn == 7) return -1;
  if (nColumn == 0) return 0;
  // Columns right of the bar count one less. At (750, 10) the column is 8, n is 7, and the near
  // half makes it point 25 - 7 = 18.
  const int n = nColumn > 7 ? nColumn - 1 : nColumn;
  return fZ >= BG_ROWS * BG_CELL / 2.0f ? n : 25 - n;
}

float GetThrowPower(uint32_t nHoldMs) {
  // The ratio is capped before the power, so longer holds add nothing. The exponent weakens short
  // holds: 350 ms gives 0.5 to the 1.2, about 0.435.
  return std::pow(std::min(static_cast<float>(nHoldMs) / 700.0f, 1.0f), 1.2f);
}

float ChipFlightSeconds(float fDistance) { return std::sqrt(0.0003f * fDistance); }

float DiceThrowSeconds(float fPower, float fRandomPart) {
  return 0.4f * std::pow(fPower, 0.8f) + 0.6f + fRandomPart;
}

DiePose PlaceDie(int i, int nValue, float fPower, int nSeed, const DieSituation& situation,
                 const Vec3& keptAngles, const LookDraw& fnDraw) {
  DiePose pose;
  float fJitterX = 12.5f, fJitterZ = 12.5f;
  // Any value outside 1 .. 6 takes the tray branch, which also keeps the FACE_TURNS index in
  // range.
  if (nValue >= 1 && nValue <= 6) {
    // At full power the dice land at cell 4.5 and 5.5, x = 450 and 550, before the jitter.
    float cx = 4.0f * fPower + (i == 0 ? 0.5f : 1.5f);
    float cz = 5.5f;
    fJitterZ = 30.000002f;
    if (fPower < 0.1f) {  // a weak throw: halfway between its row and the middle row
      cx = 5.0f * fPower + (i == 0 ? 0.4f : 1.25f);
      // The current z is rounded to a row: 940 gives 9, then (9 + 5.5) / 2 = 7.25, so z = 725.
      cz = (std::trunc(situation.fCurrentZ / 100.0f + 0.5f) + 5.5f) / 2.0f;
      fJitterX = 10.0f;
      fJitterZ = 20.0f;
    }
    // Reflects about 6.5, the middle of the bar column: 4.5 becomes 8.5.
    if (situation.bMirror) cx = 13.0f - cx;
    pose.position = {100.0f * cx, 25.0f, 100.0f * cz};
    pose.angles = {PI / 2 * FACE_TURNS[nValue - 1][0], 0.0f, PI / 2 * FACE_TURNS[nValue - 1][1]};
  } else {
    const float cx = situation.bRightTray ? 13.5f : -0.5f;
    // For one seed the two dice differ in parity, so they wait in different rows.
    const float cz = (i + nSeed) % 2 == 0 ? 5.0f : 6.0f;
    pose.position = {100.0f * cx, 55.0f, 100.0f * cz};
    pose.angles = {keptAngles.x, 0.0f, keptAngles.z};
  }
  // Both branches take three draws, in the order x, z, yaw; changing that order changes the looks
  // a given draw sequence produces.
  pose.position.x += LookUniform(fnDraw, -fJitterX, fJitterX);
  pose.position.z += LookUniform(fnDraw, -fJitterZ, fJitterZ);
  pose.angles.y = LookUniform(fnDraw, 0.0f, 2 * PI);
  return pose;
}

// Neighbouring chips of a stack lean sideways by a random step but stay touching: each
// sideways step moves the chip a little along the stack as well.
void BackgammonLayout::Build(const LookDraw& fnDraw) {
  // Slot 0 is not written below, so a point's first chip lies exactly on its base.
  m_arrSlotJitter.assign(24 * BG_POINT_SLOTS, {0.0f, 0.0f});
  for (int nPoint = 1; nPoint <= 24; ++nPoint) {
    float x = 0.0f, z = 0.0f;
    for (int nSlot = 1; nSlot < BG_POINT_SLOTS; ++nSlot) {
      const float r = LookUniform(fnDraw, -1.0f, 6.5f);
      // Moves the draw away from zero, so a step before clamping measures at least 1.5 and at most
      // 8. Flipping odd slots then makes the stack mostly zigzag.
      float fStep = r >= 0.0f ? r + 1.5f : r - 1.5f;
      if (nSlot % 2 == 1) fStep = -fStep;
      const float fPrevious = x;
      x += fStep;
      // These points have the bar or the frame on their high-x side, those of the next line on
      // their low-x side.
      if (nPoint == 6 || nPoint == 12 || nPoint == 13 || nPoint == 19) x = std::min(x, 2.0f);
      if (nPoint == 1 || nPoint == 7 || nPoint == 18 || nPoint == 24) x = std::max(x, -2.0f);
      // Taken after the clamps, so that the step along the stack matches the sideways step really
      // made.
      const float d = x - fPrevious;
      // Keeps the centres 93 apart: a sideways step of 8 leaves 92.66 along the stack, so the chip
      // moves 0.34 back toward the stack's start. The sum in z carries this on to later slots.
      const float fAlong = SLOT_PITCH - std::sqrt(SLOT_PITCH * SLOT_PITCH - d * d);
      z += nPoint < 13 ? fAlong : -fAlong;
      m_arrSlotJitter[(nPoint - 1) * BG_POINT_SLOTS + nSlot] = {x, z};
    }
  }
  m_arrChipYaws.resize(390);
  for (float& fYaw : m_arrChipYaws) fYaw = LookUniform(fnDraw, -PI / 8, PI / 8);
  m_arrBarJitter.resize(2 * BG_POINT_SLOTS);
  for (auto& jitter : m_arrBarJitter) {
    jitter[0] = LookUniform(fnDraw, 2.0f, 7.0f);
    // The remainder by 11 is even for six values of eleven, so the two signs are nearly balanced.
    // With at least 2 units either way, no bar chip lies on the centre line.
    if ((fnDraw ? fnDraw() : 0) % 11 % 2 == 0) jitter[0] = -jitter[0];
    jitter[1] = LookUniform(fnDraw, -1.0f, 1.0f);
  }
}

float BackgammonLayout::GetChipYaw(int nIndex) const {
  if (m_arrChipYaws.empty()) return 0.0f;
  const int n = static_cast<int>(m_arrChipYaws.size());
  // The double remainder wraps negative indices too: with 390 yaws, -1 reads entry 389.
  return m_arrChipYaws[((nIndex % n) + n) % n];
}

void BackgammonLayout::GetSlotJitter(int nPoint, int nSlot, int nColour, float& fX,
                                     float& fZ) const {
  // Zeroed first, so the tray, a slot out of range or a layout not yet built yields no offset.
  fX = fZ = 0.0f;
  if (nSlot < 0 || nSlot >= BG_POINT_SLOTS) return;
  if (nPoint >= 1 && nPoint <= 24 && !m_arrSlotJitter.empty()) {
    const auto& jitter = m_arrSlotJitter[(nPoint - 1) * BG_POINT_SLOTS + nSlot];
    fX = jitter[0];
    fZ = jitter[1];
  } else if (nPoint == 25 && !m_arrBarJitter.empty()) {
    const auto& jitter = m_arrBarJitter[(nColour == 2 ? 0 : BG_POINT_SLOTS) + nSlot];
    fX = jitter[0];
    // Spreads the bar stack away from the middle by 1.2 more for each slot, in the direction
    // GetSlotBase stacks that colour.
    fZ = jitter[1] + (IsOwnColour(nColour, m_nOwnColour) ? 1.2f : -1.2f) * nSlot;
  }
}

void BackgammonLayout::GetSlotBase(int nPoint, int k, int nColour, int& nX, int& nZ) const {
  const int nStep = static_cast<int>(SLOT_PITCH) * k;
  nX = nZ = 0;
  if (nPoint >= 1 && nPoint <= 12) {
    nX = (nPoint - 1) * BG_CELL;
    nZ = (BG_ROWS - 1) * BG_CELL - nStep;
  } else if (nPoint >= 13 && nPoint <= 24) {
    nX = (24 - nPoint) * BG_CELL;
    nZ = nStep;
  } else if (nPoint == 25) {
    nX = 6 * BG_CELL;
    // With the half cell added below, the k = 1 chip lies at 743 for the own colour and at 357 for
    // the other.
    nZ = IsOwnColour(nColour, m_nOwnColour) ? 600 + nStep : 400 - nStep;
  }
  if (nPoint >= 7 && nPoint <= 18) nX += BG_CELL;  // right of the bar
  nX += BG_HALF_CELL;
  nZ += BG_HALF_CELL;
}

Vec3 BackgammonLayout::GetCheckerPosition(int nPoint, int nSlot, int nColour) const {
  if (nPoint == 0) {  // on edge in the tray, own colour on the far half
    // Chips on edge take their 16 units of thickness along z: slot 2 gives 37, so z is 913 for the
    // own colour and 187 for the other.
    const float fAlong = 16.0f * nSlot + 5.0f;
    const float fZ = IsOwnColour(nColour, m_nOwnColour) ? 950.0f - fAlong : 150.0f + fAlong;
    return {-50.0f, std::fabs(std::sin(PI / 3)) * BG_CHIP_RADIUS + 2.0f, fZ};
  }
  // Five chips fill a layer: slot 7 is the third chip of layer 1.
  const int nLayer = nSlot / 5;
  int nBaseX = 0, nBaseZ = 0;
  GetSlotBase(nPoint, nSlot % 5, nColour, nBaseX, nBaseZ);
  float fJitterX = 0.0f, fJitterZ = 0.0f;
  GetSlotJitter(nPoint, nSlot, nColour, fJitterX, fJitterZ);
  float fZ = nBaseZ + fJitterZ;
  if (nLayer > 0) fZ += (nPoint < 13 ? -1.0f : 1.0f) * LAYER_LEAN * SLOT_PITCH * nLayer;
  const float fY = BG_CHIP_HEIGHT * nLayer + (nPoint == 25 ? BAR_LIFT : 0.0f);
  return {nBaseX + fJitterX, fY, fZ};
}

int BackgammonLayout::ChooseTarget(int nTarget1, int nTarget2, int nFrom, int nX, int nZ,
                                   int nColour) const {
  auto Distance = [&](int nTarget, float fBeyond) {
    // A missing target loses to a real one. The comparison below is strict, so ties go to the
    // second target.
    if (nTarget < 0) return FLT_MAX;
    int nTX = 0, nTZ = 0, nFX = 0, nFZ = 0;
    GetSlotBase(nTarget, 0, nColour, nTX, nTZ);
    GetSlotBase(nFrom, 0, nColour, nFX, nFZ);
    const float dx = static_cast<float>(nX - nTX), dz = static_cast<float>(nZ - nTZ);
    float fDistance = std::sqrt(dx * dx + dz * dz);
    const Vec3 back =
        Normalize({static_cast<float>(nFX - nTX), 0.0f, static_cast<float>(nFZ - nTZ)});
    // A negative dot product means the drop lies past the target as seen from nFrom. A drop 40
    // past the first target counts as 120, past the second as 60.
    if (back.x * dx + back.z * dz < 0.0f) fDistance *= fBeyond;
    return fDistance;
  };
  return Distance(nTarget1, 3.0f) < Distance(nTarget2, 1.5f) ? nTarget1 : nTarget2;
}

float RayHitsChip(Vec3 origin, Vec3 direction, Vec3 base) {
  // -1 stands for no hit yet; Take keeps the smallest positive t, so hits behind the origin are
  // ignored.
  float fBest = -1.0f;
  auto Take = [&](float t) {
    if (t > 0.0f && (fBest < 0.0f || t < fBest)) fBest = t;
  };
  const float ox = origin.x - base.x, oz = origin.z - base.z;
  const float a = direction.x * direction.x + direction.z * direction.z;
  const float b = 2.0f * (ox * direction.x + oz * direction.z);
  const float c = ox * ox + oz * oz - BG_CHIP_RADIUS * BG_CHIP_RADIUS;
  auto InHeight = [&](float t) {
    const float y = origin.y + direction.y * t;
    return y >= base.y && y <= base.y + BG_CHIP_HEIGHT;
  };
  // A vertical ray has a = 0 and would divide by zero here; only the faces can stop it.
  if (a > 0.0f && b * b - 4 * a * c >= 0.0f) {  // the side
    const float fRoot = std::sqrt(b * b - 4 * a * c);
    for (float t : {(-b - fRoot) / (2 * a), (-b + fRoot) / (2 * a)}) {
      if (InHeight(t)) Take(t);
    }
  }
  if (direction.y != 0.0f) {  // the two faces
    // Both faces are tried and Take settles the nearer: straight down from 500 above the base they
    // give 484 and 500, and 484 stays.
    for (float y : {base.y, base.y + BG_CHIP_HEIGHT}) {
      const float t = (y - origin.y) / direction.y;
      const float x = ox + direction.x * t, z = oz + direction.z * t;
      if (x * x + z * z <= BG_CHIP_RADIUS * BG_CHIP_RADIUS) Take(t);
    }
  }
  return fBest;
}

float RayHitsDie(Vec3 origin, Vec3 direction, Vec3 position, float fYaw) {
  constexpr float DIE_SPHERE = 34.0f, DIE_HALF = 25.0f;
  const Vec3 toCentre = position - origin;
  const float fLength2 = Dot(direction, direction);
  // A zero direction would divide by zero in the next step.
  if (fLength2 <= 0.0f) return -1.0f;
  const float tClosest = Dot(toCentre, direction) / fLength2;
  const Vec3 closest = origin + direction * tClosest - position;
  if (Dot(closest, closest) > DIE_SPHERE * DIE_SPHERE) return -1.0f;
  // Into the die's frame: a turn by -yaw about y.
  const float c = std::cos(-fYaw), s = std::sin(-fYaw);
  auto Turn = [&](Vec3 v) { return Vec3{v.x * c + v.z * s, v.y, -v.x * s + v.z * c}; };
  // In this frame the die is an axis-aligned box about the origin. Yaw is enough, because the
  // pitch and roll of a die showing a value are quarter turns, which leave a cube's outline
  // unchanged.
  const Ray ray(Turn(origin - position), Turn(direction));
  float t = -1.0f;
  if (!ray.IntersectBox({-DIE_HALF, -DIE_HALF, -DIE_HALF}, {DIE_HALF, DIE_HALF, DIE_HALF}, t))
    return -1.0f;
  return t;
}
