// Hides the room's registered mesh items that the camera cannot see: a frustum test on
// each item's bounding sphere, and, while the camera looks at the board from afar,
// whatever stands right in front of the eye. Items that are not registered are never
// touched; the clipper only writes visible flags.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/base/singleton.h"
#include "engine/camera/camera.h"

class RenderMeshItem;
class RenderResource;

struct Sphere {
  Vec3 centre;
  float fRad = 0;
};

// Measures a mesh's bounding sphere in model space (the Direct3D mesh on Windows).
class MeshSphereSource {
 public:
  virtual ~MeshSphereSource() = default;
  // False when the mesh has no created object to measure.
  virtual bool MeasureSphere(RenderResource& mesh, Sphere& sphere) = 0;
};

constexpr uint32_t CLIP_DETAIL = 2;  // hidden too in low-performance mode
constexpr float CLIP_NEAR_EYE = 200.0f;
constexpr float CLIP_FAR_LOOK_COSINE = 0.25f;
constexpr size_t CLIP_FPS_SAMPLES = 70;

class RenderClipper : public SingletonBase {
 public:
  static RenderClipper* Instance() {
    static RenderClipper s_Instance;
    return &s_Instance;
  }
  RenderClipper() = default;

  struct ClipItem {
    RenderMeshItem* pItem = nullptr;
    Sphere Bound;
    uint32_t nFlags = 0;
  };

  void AddItem(RenderMeshItem* pItem, uint32_t nFlags);
  void PrepareBounds(MeshSphereSource& source);
  // Per frame, after the camera; fFramesPerSecond is the frame timer's rate.
  void Update(Camera& camera, bool bWindowActive, float fFramesPerSecond);

  const std::vector<ClipItem>& GetItems() const { return m_arrClipItems; }
  size_t GetSampleCount() const { return m_arrFrameRates.size(); }

 private:
  static bool IsFarLook(const Camera& camera);
  void SampleFrameRate(bool bWindowActive, float fFramesPerSecond);

  std::map<RenderResource*, Sphere> m_mapSpheres;
  std::vector<ClipItem> m_arrClipItems;
  std::vector<int> m_arrFrameRates;
  bool m_bLowPerformance = false;
};
