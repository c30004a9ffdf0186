// Getters of render items: each call makes a new item, hangs it under the parent (or the
// root) and registers it under a non-empty name. A name already taken leaves the item
// in the tree, unregistered.
#pragma once

#include <string>

#include "engine/scene/render_item.h"

RenderGroup* GetRenderItem(RenderGroup* pParent, const std::string& strName);
RenderMeshItem* GetMeshItem(RenderGroup* pParent, const std::string& strName);
