// Bounding spheres of Direct3D meshes, for the clipper.
#pragma once

#include "engine/clipper/render_clipper.h"

class MeshSphereWin32 : public MeshSphereSource {
 public:
  bool MeasureSphere(RenderResource& mesh, Sphere& sphere) override;
};
