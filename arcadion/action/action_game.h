#pragma once
// The action client's game object as the rest of the client sees it: the session owns one,
// the frame step drives it, the input hands it every key message.
#include <cstdint>
#include <string>

#include "arcadion/action/key_binding_list.h"

enum ActionGameKind : uint32_t {
  GAME_TYPE_BLOCKS = 21,
  GAME_TYPE_COLUMNS = 22,
  GAME_TYPE_GEMS = 28,
};

// Game buttons 30..34 of the action client, also sent by the games' function keys.
enum ActionCommand : int32_t {
  CMD_NEXT_BLOCK_TEXTURE = 30,
  CMD_NEXT_BACKGROUND = 31,
  CMD_NEXT_CAMERA_PRESET = 32,
  CMD_TOGGLE_INPUT_MODE = 33,
  CMD_TOGGLE_MUTE = 34,
};

class ActionGame {
 public:
  virtual ~ActionGame() = default;
  virtual int32_t GetScore() const = 0;
  virtual uint32_t GetKind() const = 0;
  virtual std::string GetName() const = 0;
  virtual int32_t GetSplashBitmapId() const = 0;
  // Returns the detail lines; strScore receives the score line.
  virtual std::string GetResultText(std::string& strScore) const = 0;
  virtual void BuildScene() = 0;
  virtual void Init() = 0;
  virtual void Stop() = 0;
  virtual void OnKeyMessage() = 0;
  virtual void OnCommand(int32_t nCommand) = 0;
  virtual void Update(float fStep) = 0;
  virtual void GetCameraPreset(float& fX, float& fY, float& fZ) const = 0;
};

// Everything an action game asks of the client around it: the clock, the C library's
// random numbers, the session, sound, interface and settings. The client fills it with
// the real services; tests with a fixed clock and a scripted generator.
class ActionHost {
 public:
  virtual ~ActionHost() = default;
  virtual uint32_t GetTime() = 0;  // timeGetTime milliseconds
  virtual int32_t Random() = 0;    // rand(), 0 .. RAND_MAX
  virtual const KeyStates& GetKeys() = 0;
  virtual void SaveKeyStates() = 0;
  virtual void AddScore(int32_t nPoints) = 0;
  virtual void GameOver(uint32_t nReason) = 0;
  virtual uint32_t GetStartTime() = 0;
  virtual uint32_t GetTimeLimit() = 0;  // seconds of the whole game
  // A delayed sound starts that many milliseconds later; a looping one plays until stopped.
  virtual void PlaySound(int32_t nSound, float fVolume, uint32_t dwDelayMs = 0,
                         bool bLoop = false) = 0;
  virtual void StopSound(int32_t nSound) = 0;
  virtual bool IsSoundPlaying(int32_t nSound) = 0;
  virtual void SetSoundVolume(int32_t nSound, float fVolume) = 0;
  virtual void PopupPane(int32_t nPane) = 0;
  virtual bool IsModalWindowOpen() = 0;
  virtual uint32_t GetSetting(int32_t nId) = 0;
  virtual void SetSetting(int32_t nId, uint32_t nValue) = 0;  // stored at once
  virtual bool IsMuted() = 0;
  virtual void SetMute(bool bMute) = 0;
};

constexpr int32_t PROP_BLOCKS_INPUT_MODE = 24;
constexpr int32_t PROP_SND_MUTE = 25;
constexpr int32_t PANE_NEXT_LEVEL = 17;

// The result lines shared by the three games; the rate is per minute of play, in 64 bits
// so that a long game with many lines cannot wrap.
std::string FormatActionResult(int32_t nLevel, const char* szCountLabel, const char* szRateLabel,
                               int32_t nCount, uint32_t dwElapsedMs);
std::string FormatScoreLine(int32_t nScore);
uint32_t RatePerMinute(int32_t nCount, uint32_t dwElapsedMs);

// Command 34, the same in every game: flip the mute and keep it in the settings.
void ToggleMuteSetting(ActionHost& host);
