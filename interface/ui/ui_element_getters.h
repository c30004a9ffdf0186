// Getters of interface elements: each call makes a new element under the render group
// (the root when none), and registers a non-empty name in the element caches.
#pragma once

#include <string>

class RenderGroup;
class UIElement;
class UIElementAnimated;
class UIElementGroup;
class UIElementNeedle;

UIElement* GetUIElement(RenderGroup* pParent, const std::string& strName);
UIElementGroup* CreateElementGroup(RenderGroup* pParent, const std::string& strName);
// The animated element (UIElement::CreateCached of the element family).
UIElementAnimated* CreateCachedElement(RenderGroup* pParent, const std::string& strName);
UIElementNeedle* CreateNeedleElement(RenderGroup* pParent, const std::string& strName);
