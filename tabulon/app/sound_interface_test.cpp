#include "tabulon/app/sound_interface.h"

#include <gtest/gtest.h>

#include "engine/sound/fake_sound_library.h"
#include "engine/sound/fake_sound_port.h"
#include "engine/sound/sound_test_data.h"
#include "tabulon/session/session_types.h"

// The session stops the fly-in's sound through its interface port when play begins; until
// the interface lands, the port Tabulon gives the session hands that to the sound player.
TEST(SoundInterface, SessionStopsTheFlyInSoundOfTheProcessPlayer) {
  FakeSoundSystem system;
  FakeSoundLibrary library;
  library.AddBuilderFolder(ENGINE_SOUND_SET, MakeTestWaves());
  SoundDevice::Instance()->UseSystem(&system);
  SoundPlayer* pPlayer = SoundPlayer::Instance();
  pPlayer->Load(library);
  pPlayer->Start(1);
  pPlayer->PlayEvent(SOUND_EVENT_FLY_IN, 1.0f);
  ASSERT_TRUE(pPlayer->IsEventPlaying(SOUND_EVENT_FLY_IN));
  SoundInterface port;
  static_cast<InterfacePort&>(port).StopSoundEvent(SOUND_EVENT_FLY_IN);
  EXPECT_FALSE(pPlayer->IsEventPlaying(SOUND_EVENT_FLY_IN));
  pPlayer->Shutdown();
}
