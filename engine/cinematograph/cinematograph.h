// The scripted moments of the room: the fly-in at start-up (a key-framed camera path
// from the room's edge to the seat at the game table) and the fireworks after a win.
// The engine knows no game kinds: the client chooses the path and says how play starts
// when the flight lands.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>

#include "engine/base/singleton.h"
#include "engine/cinematograph/fireworks.h"
#include "engine/cinematograph/key_animation.h"

// The fly-in paths: A when side 0 moves first, B when the other side does, C for a
// backgammon table.
enum FLY_IN_PATH { FLY_IN_SIDE_0, FLY_IN_OTHER_SIDE, FLY_IN_BACKGAMMON };

// The C library's generator kept to 0..32767, the fireworks' range: Windows' maximum is
// that already, the GNU library's is 2^31 - 1, so both builds draw alike.
int32_t LibraryRand();

// Writes the path's keys, placed on the board centre's x.
void WriteFlyInPath(KeyAnimation& track, FLY_IN_PATH nPath, float fCentreX);

class Cinematograph : public SingletonBase {
 public:
  enum PLAY_MODE : uint32_t { PLAY_IDLE, PLAY_ROOM_ENTER, PLAY_FIREWORKS };
  static constexpr uint32_t FLAG_FIREWORKS = 1;
  // A slow frame (a first start builds its libraries) must not swallow the flight.
  static constexpr float MAX_FRAME_STEP = 0.1f;

  static Cinematograph* Instance() {
    static Cinematograph s_Instance(&LibraryRand);
    return &s_Instance;
  }
  explicit Cinematograph(FireworksShow::Generator fnRand) : m_Fireworks(std::move(fnRand)) {}

  // Runs when a flight with the start-play flag set lands.
  void SetPlayStarter(std::function<void()> fnStart) { m_fnStartPlay = std::move(fnStart); }
  // Makes the fireworks' item (it needs the renderer's resources).
  void SetFireworksMaker(std::function<void(FireworksShow&)> fn) {
    m_fnMakeFireworks = std::move(fn);
  }

  bool SetupFlyIn(uint32_t nFlags, FLY_IN_PATH nPath, float fCentreX);
  // Set: play starts when the flight lands; cleared: play has started already.
  void SetFlag(bool bStartPlayAtEnd) { m_bStartPlayAtEnd = bStartPlayAtEnd; }
  bool IsPlaying(uint32_t nMode) const { return m_nMode == nMode; }
  // Only the fireworks start this way, and only when enabled and made.
  bool Play(uint32_t nMode);
  void StopIf(uint32_t nMode);
  // The flight's view while it plays.
  bool GetViewMatrix(Mat4* pView) const;
  // One frame; bInputHeld (any button or mapped key down) skips the rest of a flight.
  void Update(float fStep, bool bInputHeld);

  uint32_t GetMode() const { return m_nMode; }
  const KeyAnimation& GetTrack() const { return m_Track; }
  const FireworksShow& GetFireworks() const { return m_Fireworks; }

 private:
  void UpdateFlight(float fStep, bool bInputHeld);
  bool IsFireworksEnabled() const { return (m_nFlags & FLAG_FIREWORKS) != 0; }

  uint32_t m_nFlags = 0;
  uint32_t m_nMode = PLAY_IDLE;
  KeyAnimation m_Track;
  bool m_bStartPlayAtEnd = false;
  FireworksShow m_Fireworks;
  std::function<void()> m_fnStartPlay;
  std::function<void(FireworksShow&)> m_fnMakeFireworks;
};
