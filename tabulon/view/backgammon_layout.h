#pragma once

// Where backgammon's checkers (chips) and dice lie on the table, and which point lies under
// a table point. The table is a grid of 13 columns by 11 rows of 100 units in x and z;
// column 7 is the bar, points 1 to 12 run left to right along the far edge (high z), 13
// to 24 right to left along the near edge, and the tray (point 0) lies left of the board.
//
// The jitter that makes the stacks look hand-placed, the chips' turns and the dice's rest
// poses come from a draw of 0 to 32767 the caller hands in (the program's C library
// generator): only the game's dice values must agree between two clients, not their looks.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/vecmath/vec_math.h"

constexpr int BG_CELL = 100;
constexpr int BG_COLUMNS = 13;
constexpr int BG_ROWS = 11;
constexpr int BG_HALF_CELL = 50;
constexpr float BG_CHIP_RADIUS = 46.5f;
constexpr float BG_CHIP_HEIGHT = 16.0f;
constexpr float BG_BOARD_CENTRE_X = 650.0f;
constexpr float BG_BOARD_CENTRE_Z = 550.0f;

using LookDraw = std::function<int()>;

// lo + r (hi - lo) / 32767 for a draw r.
float LookUniform(const LookDraw& fnDraw, float fLo, float fHi);

// The point under a table point (x, z): 0 the tray, 1 .. 24, or -1 (the bar column,
// beyond the board).
int PointAt(float fX, float fZ);

// How hard the dice are thrown after being held for nHoldMs: full after 0.7 s.
float GetThrowPower(uint32_t nHoldMs);

// The seconds a chip takes over a distance, and a throw with power fPower plus a random
// part of 0.1 to 0.2 s.
float ChipFlightSeconds(float fDistance);
float DiceThrowSeconds(float fPower, float fRandomPart);

// The pose of a die: position and angles (x pitch, y yaw, z roll).
struct DiePose {
  Vec3 position;
  Vec3 angles;
};

// How the game stands for a die's rest place.
struct DieSituation {
  bool bMirror = false;     // the active side is 1 before the opening is shown: right half
  bool bRightTray = false;  // side 1 to move in a later turn: waiting dice lie right
  float fCurrentZ = 0;      // the die's z before it is placed (a weak throw keeps its row)
};

// The rest pose of die i showing value (0: waiting in the tray), thrown with fPower; the
// seed picks one of the tray's two rows. fnDraw gives the jitter and the yaw.
DiePose PlaceDie(int i, int nValue, float fPower, int nSeed, const DieSituation& situation,
                 const Vec3& keptAngles, const LookDraw& fnDraw);

class BackgammonLayout {
 public:
  // The slot jitter of every board point and the chips' turns; and the bar's jitter.
  void Build(const LookDraw& fnDraw);
  // The colour of this client's seat: its bar stack and tray half lie on the far side.
  void SetOwnColour(int nColour) { m_nOwnColour = nColour; }
  int GetOwnColour() const { return m_nOwnColour; }

  // The place of the k-th chip (0 .. 4) of a point's bottom layer, with the half cell.
  void GetSlotBase(int nPoint, int k, int nColour, int& nX, int& nZ) const;
  Vec3 GetCheckerPosition(int nPoint, int nSlot, int nColour) const;
  void GetSlotJitter(int nPoint, int nSlot, int nColour, float& fX, float& fZ) const;
  float GetChipYaw(int nIndex) const;
  // Of two targets (-1: none) the one a chip dropped at (nX, nZ) was meant for; a drop
  // beyond a target, seen from where the chip came, counts as farther.
  int ChooseTarget(int nTarget1, int nTarget2, int nFrom, int nX, int nZ, int nColour) const;

 private:
  std::vector<std::array<float, 2>> m_arrSlotJitter;  // (point - 1) * 15 + slot
  std::vector<std::array<float, 2>> m_arrBarJitter;   // slot for white, 15 + slot for red
  std::vector<float> m_arrChipYaws;
  int m_nOwnColour = 2;
};

// The ray parameter at which origin + t direction first meets an upright chip standing at
// base (its bottom face's centre), or -1.
float RayHitsChip(Vec3 origin, Vec3 direction, Vec3 base);
// The same for a die's cube of 50 units centred at position and turned by yaw about y;
// only tried when the ray passes within the die's bounding sphere.
float RayHitsDie(Vec3 origin, Vec3 direction, Vec3 position, float fYaw);
