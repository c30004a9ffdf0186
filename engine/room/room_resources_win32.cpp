/*
 * Forwards the room's requests for meshes, textures and effects to the global functions of the
 * same names, and seeds rand() once during static initialisation.
 */
#include "engine/room/room_resources_win32.h"

#include <windows.h>

#include <cstdlib>
#include <ctime>

#include "engine/resources/render_resource_d3d9_win32.h"
#include "engine/resources/resource_library.h"

RenderResource* RoomResourcesWin32::GetMesh(const std::string& strName) {
  // The leading :: reaches the global function; without it the method would call itself without
  // end.
  return ::GetMesh(strName);
}
RenderResource* RoomResourcesWin32::GetTexture(const std::string& strName) {
  return ::GetTexture(strName);
}
RenderResource* RoomResourcesWin32::GetEffect(const std::string& strName) {
  return ::GetEffect(strName);
}

void RoomResourcesWin32::SetCurrentEffect(RenderResource* pEffect) {
  ResourceLibrary::Instance()->SetCurrentEffect(pEffect);
}

void SeedRoomRandom() {
  static bool s_bSeeded = false;
  if (s_bSeeded) return;
  s_bSeeded = true;
  std::srand(static_cast<unsigned>(static_cast<uint32_t>(std::time(nullptr)) + GetTickCount()));
  // The first draw sets how many more are thrown away, 0 to 9: a draw of 57 discards 7 more.
  for (int n = std::rand() % 10; n > 0; --n) std::rand();
}

namespace {
// At program start, as the C library's own static initialisation allows.
struct RandomSeeder {
  RandomSeeder() { SeedRoomRandom(); }
} s_RandomSeeder;
}  // namespace
