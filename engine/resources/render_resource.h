// A named Direct3D object (texture, mesh, font, effect, sprite). Getters record the
// name long before a device exists; the resource library creates, drops and restores
// the objects around the device's life. The Direct3D kinds live in the Win32 files;
// this base knows nothing of Direct3D.
#pragma once

#include <cstdint>
#include <string>

class RenderResource {
 public:
  explicit RenderResource(std::string strName) : m_strName(std::move(strName)) {}
  virtual ~RenderResource() = default;
  RenderResource(const RenderResource&) = delete;
  RenderResource& operator=(const RenderResource&) = delete;

  // Brings the object back after a device reset.
  virtual bool Restore() = 0;
  virtual bool Create() = 0;
  // Prepares for a device reset.
  virtual bool OnLost() = 0;
  // Releases the object unconditionally.
  virtual bool Release() = 0;
  virtual bool IsCreated() const = 0;

  const std::string& GetName() const { return m_strName; }
  uint32_t GetCreationWord() const { return m_nCreationWord; }

 protected:
  std::string m_strName;
  // A texture's D3DPOOL, a mesh's D3DXMESH options.
  uint32_t m_nCreationWord = 0;
};
