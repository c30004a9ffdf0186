#pragma once

// The board's own items: cells, frame and ornament of each geometry kind, the marks group
// and the view's two cell marks.

#include <vector>

class RenderGroup;
class RenderMeshItem;
class RenderResource;
class RoomResources;

struct BoardSceneItems {
  RenderGroup* pMarksGroup = nullptr;
  RenderMeshItem* pTrackerMark = nullptr;
  RenderMeshItem* pSelectionMark = nullptr;
  // Halma: the normal selection and the one of a piece that must go on jumping.
  std::vector<RenderResource*> arrSelectionTextures;
};

// False, with nothing built, for a geometry kind without board items.
bool BuildBoardItems(int nGeometryKind, RoomResources& resources, RenderGroup* pRoot,
                     BoardSceneItems& items);
