// A named resource without a device object, for tests of code that only passes resources
// around (scene building, clipping, the ad link): every operation succeeds.
#pragma once

#include "engine/resources/render_resource.h"

class StubRenderResource : public RenderResource {
 public:
  using RenderResource::RenderResource;
  bool Restore() override { return true; }
  bool Create() override { return true; }
  bool OnLost() override { return true; }
  bool Release() override { return true; }
  bool IsCreated() const override { return true; }
};
