#include "engine/cinematograph/cinematograph_win32.h"

#include "engine/mouse/mouse_input.h"
#include "engine/render/frame_update.h"
#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/scene/render_item.h"
#include "engine/trace/trace_log.h"

namespace {

void MakeFireworks(FireworksShow& show) {
  show.CreateHandler(GetSprite("sprite_fireworks"), GetTexture("txtr_sprite_fireworks"),
                     *RenderRoot::Instance());
}

void TraceFlight(const Cinematograph& cinema) {
  Mat4 world;
  MatrixInverse(cinema.GetTrack().GetViewMatrix(), world);
  const bool bLanded = !cinema.IsPlaying(Cinematograph::PLAY_ROOM_ENTER);
  LUDO_TRACE("path %.3f %.2f %.2f %.2f%s", cinema.GetTrack().GetTimePast(), world.At(3, 0),
             world.At(3, 1), world.At(3, 2), bLanded ? " end" : "");
}

// Any button or mapped key held skips the rest of the flight.
void StepCinematograph(float fStep) {
  Cinematograph* pCinema = Cinematograph::Instance();
  const bool bFlying = pCinema->IsPlaying(Cinematograph::PLAY_ROOM_ENTER);
  const bool bShow = pCinema->IsPlaying(Cinematograph::PLAY_FIREWORKS);
  pCinema->Update(fStep, MouseInput::Instance()->GetRawState() != 0);
  if (bFlying) TraceFlight(*pCinema);
  // What the show's item drew in the frame before (the frame's other sprites, an open
  // window's say, are counted with it in the "drawn" line), and the burst's time now.
  if (bShow)
    LUDO_TRACE("fireworks drew %u %.2f", pCinema->GetFireworks().GetSparksDrawn(),
               pCinema->GetFireworks().GetTime());
  if (bShow && !pCinema->IsPlaying(Cinematograph::PLAY_FIREWORKS)) LUDO_TRACE("fireworks end");
}

}  // namespace

void CinematographSetupFlyIn(FLY_IN_PATH nPath, float fCentreX, std::function<void()> fnStartPlay) {
  Cinematograph* pCinema = Cinematograph::Instance();
  pCinema->SetFireworksMaker(MakeFireworks);
  pCinema->SetPlayStarter(std::move(fnStartPlay));
  pCinema->SetupFlyIn(Cinematograph::FLAG_FIREWORKS, nPath, fCentreX);
}

bool CinematographPlayFireworks() {
  if (!Cinematograph::Instance()->Play(Cinematograph::PLAY_FIREWORKS)) return false;
  LUDO_TRACE("fireworks start");
  return true;
}

void CinematographHookFrame(FrameUpdate& frame) {
  frame.SetHook(STEP_CAMERA_PATH, StepCinematograph);
}
