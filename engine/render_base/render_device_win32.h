// The render device as the code that draws, loads and captures sees it: the Direct3D
// device, the render window, the display format and the cursor. The render context
// (engine/render_context) implements it and answers Current(), so scene, resources,
// mesh builder and mouse reach the device without depending on the context's folder.
#pragma once

#include <windows.h>

#include <d3d9.h>

class RenderDevice {
 public:
  // The process's render context, made on first use; its device and window are null
  // until they are created.
  static RenderDevice* Current();

  virtual IDirect3DDevice9* GetDevice() const = 0;
  virtual HWND GetWindow() const = 0;
  // The back buffer's format, else the desktop's.
  virtual D3DFORMAT GetDisplayFormat() = 0;
  virtual void ShowMouseCursor(bool bShow) = 0;

 protected:
  ~RenderDevice() = default;
};
