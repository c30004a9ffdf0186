#include "engine/clipper/render_clipper.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/render_item.h"

namespace {

Mat4 ToMat4(const Matrix4& matrix) {
  Mat4 result;
  std::copy(std::begin(matrix.m), std::end(matrix.m), result.m);
  return result;
}

float HorizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

void RenderClipper::AddItem(RenderMeshItem* pItem, uint32_t nFlags) {
  m_arrClipItems.push_back({pItem, {}, nFlags});
}

// Bounds are measured once: the room never moves, and a device reset keeps the meshes'
// geometry. A mesh that could not be created leaves its item's bound at the item's origin.
void RenderClipper::PrepareBounds(MeshSphereSource& source) {
  for (ClipItem& clip : m_arrClipItems) {
    if (!clip.pItem || !clip.pItem->m_pMesh) continue;
    RenderResource* pMesh = clip.pItem->m_pMesh;
    auto it = m_mapSpheres.find(pMesh);
    Sphere sphere;
    if (it != m_mapSpheres.end()) {
      sphere = it->second;
    } else if (source.MeasureSphere(*pMesh, sphere)) {
      m_mapSpheres[pMesh] = sphere;
    } else {
      continue;
    }
    clip.Bound.centre = TransformCoord(sphere.centre, ToMat4(clip.pItem->m_matWorld));
    clip.Bound.fRad = sphere.fRad;
  }
}

bool RenderClipper::IsFarLook(const Camera& camera) {
  if (camera.IsNearBoard()) return false;
  const CameraBoard& board = camera.GetBoard();
  Vec3 eye = camera.GetEye(), target = camera.GetTarget();
  Vec3 a = {board.fCentreX - eye.x, 0, board.fCentreZ - eye.z};
  Vec3 b = {target.x - eye.x, 0, target.z - eye.z};
  if ((a.x == 0 && a.z == 0) || (b.x == 0 && b.z == 0)) return false;
  return Dot(Normalize(a), Normalize(b)) > CLIP_FAR_LOOK_COSINE;
}

// The samples are kept for a rule that would switch to low performance; no rule does
// yet, so the flag stays clear and the detail items stay visible.
void RenderClipper::SampleFrameRate(bool bWindowActive, float fFramesPerSecond) {
  if (m_bLowPerformance || m_arrFrameRates.size() >= CLIP_FPS_SAMPLES || !bWindowActive) return;
  int nRate = static_cast<int>(fFramesPerSecond);
  if (nRate <= 1) return;
  m_arrFrameRates.push_back(nRate);
  if (m_arrFrameRates.size() == CLIP_FPS_SAMPLES)
    std::sort(m_arrFrameRates.begin(), m_arrFrameRates.end());
}

void RenderClipper::Update(Camera& camera, bool bWindowActive, float fFramesPerSecond) {
  bool bFarLook = IsFarLook(camera);
  camera.UpdateFrustum();
  SampleFrameRate(bWindowActive, fFramesPerSecond);
  Vec3 eye = camera.GetEye();
  for (ClipItem& clip : m_arrClipItems) {
    if (!clip.pItem) continue;
    bool bVisible = camera.IsSphereInFrustum(clip.Bound.centre, clip.Bound.fRad);
    if (bFarLook && HorizontalDistance(clip.Bound.centre, eye) < CLIP_NEAR_EYE) bVisible = false;
    if (m_bLowPerformance && (clip.nFlags & CLIP_DETAIL)) bVisible = false;
    clip.pItem->m_bVisible = bVisible;
  }
}
