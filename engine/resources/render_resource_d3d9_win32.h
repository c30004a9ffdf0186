// The Direct3D kinds of render resource. Each keeps its interface in m_Ptr and knows
// how to create it from its name (the name scheme), drop it before a device reset and
// bring it back after.
#pragma once

#include <d3dx9.h>

#include <string>

#include "engine/resources/render_resource.h"

enum RESOURCE_KIND { KIND_TEXTURE, KIND_MESH, KIND_FONT, KIND_EFFECT, KIND_SPRITE };

class D3DResource : public RenderResource {
 public:
  using RenderResource::RenderResource;
  virtual RESOURCE_KIND GetKind() const = 0;
  ~D3DResource() override { ReleasePtr(); }
  bool Release() override {
    ReleasePtr();
    return true;
  }
  bool IsCreated() const override { return m_Ptr != nullptr; }
  // The texture to bind, for the kinds that are textures.
  virtual IDirect3DBaseTexture9* GetBaseTexture() const { return nullptr; }

 protected:
  // The pointer is cleared before the release, so nothing sees a dying interface.
  void ReleasePtr() {
    if (IUnknown* p = m_Ptr) {
      m_Ptr = nullptr;
      p->Release();
    }
  }
  IUnknown* m_Ptr = nullptr;
};

class RenderResourceTexture : public D3DResource {
 public:
  static constexpr RESOURCE_KIND KIND = KIND_TEXTURE;
  using D3DResource::D3DResource;
  RESOURCE_KIND GetKind() const override { return KIND; }
  bool Create() override;
  bool Restore() override { return m_Ptr ? true : Create(); }
  bool OnLost() override;
  IDirect3DBaseTexture9* GetBaseTexture() const override {
    return static_cast<IDirect3DTexture9*>(m_Ptr);
  }

 private:
  bool CreateFromFile(const std::string& strPath, UINT nMipLevels);
  bool CreateFromBlock(const std::string& strBlock);
  bool CreateRenderTarget(D3DXHANDLE hParam);
  bool CreateFromLibrary(const std::string& strFile, D3DXHANDLE hParam);
  void Adopt(IDirect3DTexture9* pTexture) { m_Ptr = pTexture; }
};

class RenderResourceMesh : public D3DResource {
 public:
  static constexpr RESOURCE_KIND KIND = KIND_MESH;
  using D3DResource::D3DResource;
  RESOURCE_KIND GetKind() const override { return KIND; }
  bool Create() override;
  bool Restore() override { return m_Ptr ? true : Create(); }
  bool OnLost() override;
  ID3DXMesh* GetMesh() const { return static_cast<ID3DXMesh*>(m_Ptr); }

 private:
  bool LoadFromLibrary(const std::string& strPath, ID3DXMesh*& pMesh);
};

class RenderResourceFont : public D3DResource {
 public:
  static constexpr RESOURCE_KIND KIND = KIND_FONT;
  using D3DResource::D3DResource;
  RESOURCE_KIND GetKind() const override { return KIND; }
  bool Create() override;
  bool Restore() override;
  bool OnLost() override;
  ID3DXFont* GetFont() const { return static_cast<ID3DXFont*>(m_Ptr); }
};

class RenderResourceEffect : public D3DResource {
 public:
  static constexpr RESOURCE_KIND KIND = KIND_EFFECT;
  using D3DResource::D3DResource;
  RESOURCE_KIND GetKind() const override { return KIND; }
  bool Create() override;
  bool Restore() override;
  bool OnLost() override;
  ID3DXEffect* GetEffect() const { return static_cast<ID3DXEffect*>(m_Ptr); }
};

class RenderResourceSprite : public D3DResource {
 public:
  static constexpr RESOURCE_KIND KIND = KIND_SPRITE;
  using D3DResource::D3DResource;
  RESOURCE_KIND GetKind() const override { return KIND; }
  bool Create() override;
  bool Restore() override;
  bool OnLost() override;
  ID3DXSprite* GetSprite() const { return static_cast<ID3DXSprite*>(m_Ptr); }
};

// The current effect's interface, or null.
ID3DXEffect* CurrentEffect();
// Descriptions: annotations of the current effect's parameter named after a resource.
D3DXHANDLE GetEffectParameter(const std::string& strName);
bool GetEffectAnnotationString(D3DXHANDLE hParam, const char* szKey, std::string& strValue,
                               const char* szDefault);
bool GetEffectAnnotationInt(D3DXHANDLE hParam, const char* szKey, int& nValue, int nDefault);

// Getters: the cached resource of that name, made and stored on first use; null for an
// empty name. Effects are stored first so they load before what they describe.
RenderResourceTexture* GetTexture(const std::string& strName);
RenderResourceMesh* GetMesh(const std::string& strName);
RenderResourceFont* GetFont(const std::string& strName);
RenderResourceEffect* GetEffect(const std::string& strName);
RenderResourceSprite* GetSprite(const std::string& strName);
