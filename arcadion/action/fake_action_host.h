#pragma once
// The action host of the games' tests: a hand-driven clock, a scripted random generator and
// a record of every sound, score, pane and game over the game asked for.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "arcadion/action/action_game.h"

struct SoundCall {
  int32_t nSound = 0;
  float fVolume = 0.0f;
  uint32_t dwDelayMs = 0;
  bool bLoop = false;
  bool operator==(const SoundCall&) const = default;
};

class FakeActionHost : public ActionHost {
 public:
  uint32_t GetTime() override { return m_dwNow; }
  // The script first, then m_fnRandom when it is set, else 0.
  int32_t Random() override {
    ++m_nRandomDraws;
    if (m_arrRandom.empty()) return m_fnRandom ? m_fnRandom() : 0;
    const int32_t n = m_arrRandom.front();
    m_arrRandom.pop_front();
    return n;
  }
  const KeyStates& GetKeys() override { return m_Keys; }
  void SaveKeyStates() override { m_Keys.Save(); }
  void AddScore(int32_t nPoints) override { m_nScore += nPoints; }
  // Like the session, a game over stops the game when one is attached.
  void GameOver(uint32_t nReason) override {
    m_arrGameOvers.push_back(nReason);
    if (m_pStopOnGameOver) m_pStopOnGameOver->Stop();
  }
  uint32_t GetStartTime() override { return m_dwStart; }
  uint32_t GetTimeLimit() override { return m_nTimeLimit; }
  void PlaySound(int32_t nSound, float fVolume, uint32_t dwDelayMs, bool bLoop) override {
    m_arrSounds.push_back(nSound);
    m_arrSoundCalls.push_back({nSound, fVolume, dwDelayMs, bLoop});
    if (bLoop) m_setPlaying.insert(nSound);
  }
  void StopSound(int32_t nSound) override {
    m_arrStopped.push_back(nSound);
    m_setPlaying.erase(nSound);
  }
  bool IsSoundPlaying(int32_t nSound) override { return m_setPlaying.count(nSound) != 0; }
  void SetSoundVolume(int32_t nSound, float fVolume) override { m_mapVolumes[nSound] = fVolume; }
  void PopupPane(int32_t nPane) override { m_arrPopups.push_back(nPane); }
  bool IsModalWindowOpen() override { return false; }
  uint32_t GetSetting(int32_t nId) override { return m_mapSettings[nId]; }
  void SetSetting(int32_t nId, uint32_t nValue) override { m_mapSettings[nId] = nValue; }
  bool IsMuted() override { return m_bMuted; }
  void SetMute(bool bMute) override { m_bMuted = bMute; }

  uint32_t m_dwNow = 1000000;
  uint32_t m_dwStart = 1000000;
  uint32_t m_nTimeLimit = 1200;
  std::deque<int32_t> m_arrRandom;
  std::function<int32_t()> m_fnRandom;
  int32_t m_nRandomDraws = 0;
  KeyStates m_Keys;
  int32_t m_nScore = 0;
  std::vector<uint32_t> m_arrGameOvers;
  ActionGame* m_pStopOnGameOver = nullptr;
  std::vector<int32_t> m_arrSounds;
  std::vector<SoundCall> m_arrSoundCalls;
  std::vector<int32_t> m_arrStopped;
  std::set<int32_t> m_setPlaying;
  std::map<int32_t, float> m_mapVolumes;
  std::vector<int32_t> m_arrPopups;
  std::map<int32_t, uint32_t> m_mapSettings;
  bool m_bMuted = false;
};
