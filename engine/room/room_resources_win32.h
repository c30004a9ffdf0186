// The room's resources as Direct3D resources of the resource library; and the start-up
// seeding of the C library generator that the room's random choices draw from.
#pragma once

#include "engine/room/scene_builder.h"

class RoomResourcesWin32 : public RoomResources {
 public:
  RenderResource* GetMesh(const std::string& strName) override;
  RenderResource* GetTexture(const std::string& strName) override;
  RenderResource* GetEffect(const std::string& strName) override;
  void SetCurrentEffect(RenderResource* pEffect) override;
};

// Seeds rand() from the calendar time plus the tick count and discards a few draws;
// runs once, before the first draw.
void SeedRoomRandom();
