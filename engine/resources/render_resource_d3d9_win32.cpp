// Index: effect descriptions · textures by name scheme · meshes · fonts, effects,
// sprites · getters.
#include "engine/resources/render_resource_d3d9_win32.h"

#include "engine/adblock/ad_block.h"
#include "engine/base/named_objects.h"
#include "engine/meshbuilder/mesh_builder_win32.h"
#include "engine/render_base/render_device_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/resources/resource_names.h"

namespace {

IDirect3DDevice9* Device() { return RenderDevice::Current()->GetDevice(); }
ResourceLibrary* Library() { return ResourceLibrary::Instance(); }
// The module is null when the path's library is closed or belongs to another game; callers then
// skip the library and try the builder file.
HMODULE ModuleOf(const std::string& strPath) { return HMODULE(Library()->SelectModule(strPath)); }
// Failures of most kinds are excused in low-memory mode so loading goes on without them;
// the library names each one in the trace.
bool Excused(const std::string& strName, const std::string& strSource = "") {
  // A true result means only that the pass goes on. No object was made, so m_Ptr stays null and
  // IsCreated() still answers false.
  return Library()->CreateFailed(strName, strSource);
}

}  // namespace

// The cast is unchecked, so whatever is given to SetCurrentEffect has to be a
// RenderResourceEffect. Null comes back both when no effect is set and when the set one holds no
// interface yet.
ID3DXEffect* CurrentEffect() {
  auto* pEffect = static_cast<RenderResourceEffect*>(Library()->GetCurrentEffect());
  return pEffect ? pEffect->GetEffect() : nullptr;
}

// Looks among the effect's top-level parameters, hence the null parent. The handle belongs to the
// effect interface it came from, so it is fetched anew at each creation and not stored.
D3DXHANDLE GetEffectParameter(const std::string& strName) {
  ID3DXEffect* pEffect = CurrentEffect();
  return pEffect ? pEffect->GetParameterByName(nullptr, strName.c_str()) : nullptr;
}

// A null handle, an absent annotation, a failed read and an empty text all count as "not given"
// and take the default. With a null default the result is false and strValue keeps what it held.
bool GetEffectAnnotationString(D3DXHANDLE hParam, const char* szKey, std::string& strValue,
                               const char* szDefault) {
  ID3DXEffect* pEffect = CurrentEffect();
  D3DXHANDLE hNote = pEffect && hParam ? pEffect->GetAnnotationByName(hParam, szKey) : nullptr;
  const char* szText = nullptr;
  if (hNote && SUCCEEDED(pEffect->GetString(hNote, &szText)) && szText && *szText) {
    // The text is owned by the effect, so it is copied out here.
    strValue = szText;
    return true;
  }
  if (!szDefault) return false;
  strValue = szDefault;
  return true;
}

// The result is true even when the default was used, so callers judge the value itself, as the
// font does with a size of 0.
bool GetEffectAnnotationInt(D3DXHANDLE hParam, const char* szKey, int& nValue, int nDefault) {
  ID3DXEffect* pEffect = CurrentEffect();
  D3DXHANDLE hNote = pEffect && hParam ? pEffect->GetAnnotationByName(hParam, szKey) : nullptr;
  INT n = 0;
  nValue = hNote && SUCCEEDED(pEffect->GetInt(hNote, &n)) ? n : nDefault;
  return true;
}

// Direct3D refuses a reset while default-pool objects are alive, so these go; managed textures
// survive it. With m_Ptr cleared, Restore() runs Create() again.
bool RenderResourceTexture::OnLost() {
  if (m_nCreationWord == D3DPOOL_DEFAULT) ReleasePtr();
  return true;
}

bool RenderResourceTexture::Create() {
  // Set afresh on each creation; CreateRenderTarget overrides it with the default pool, and
  // OnLost() decides by this word.
  m_nCreationWord = D3DPOOL_MANAGED;
  if (!Device()) return false;
  std::string strRest;
  switch (GetTextureSource(m_strName, strRest)) {
    case SOURCE_FILE:
      // The result is not passed on: a file that cannot be loaded leaves the texture without an
      // object, yet the pass over the resources continues.
      CreateFromFile(strRest, 1);
      return true;
    case SOURCE_MEM:
      return CreateFromBlock(strRest);
    case SOURCE_DESCRIBED:
      break;
  }
  D3DXHANDLE hParam = GetEffectParameter(m_strName);
  std::string strFile;
  // A name the effect does not describe, or describes without a file, counts as done with no
  // object. Returning false would stop CreateAll() at this texture.
  if (!hParam || !GetEffectAnnotationString(hParam, "file", strFile, nullptr)) return true;
  if (strFile == RENDER_TARGET_FILE) return CreateRenderTarget(hParam);
  return CreateFromLibrary(strFile, hParam);
}

// Size and format come from the file, and m_Ptr changes only on success. A mip count of 0 asks for
// the full chain, while 1 makes a single level.
bool RenderResourceTexture::CreateFromFile(const std::string& strPath, UINT nMipLevels) {
  IDirect3DTexture9* pTexture = nullptr;
  if (FAILED(D3DXCreateTextureFromFileExA(
          Device(), strPath.c_str(), D3DX_DEFAULT, D3DX_DEFAULT, nMipLevels, 0, D3DFMT_UNKNOWN,
          D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT, 0, nullptr, nullptr, &pTexture)))
    return false;
  Adopt(pTexture);
  return true;
}

// The block is written by the ad service; its offset and size are checked against the
// mapped view before the image is read.
bool RenderResourceTexture::CreateFromBlock(const std::string& strBlock) {
  HANDLE hMapping = OpenFileMappingA(FILE_MAP_READ, FALSE, strBlock.c_str());
  if (!hMapping) return false;
  bool bCreated = false;
  const void* pView = MapViewOfFile(hMapping, FILE_MAP_READ, 0, 0, 0);
  MEMORY_BASIC_INFORMATION info = {};
  // MapViewOfFile does not report how much it mapped, so the region size, which is in whole pages,
  // serves as the upper bound for decoding.
  if (pView && VirtualQuery(pView, &info, sizeof(info)) == sizeof(info)) {
    AdBlockView block;
    IDirect3DTexture9* pTexture = nullptr;
    if (DecodeAdBlock(static_cast<const uint8_t*>(pView), info.RegionSize, block) == ADBLOCK_OK &&
        block.nContentSize > 0 &&
        SUCCEEDED(D3DXCreateTextureFromFileInMemoryEx(
            Device(), block.pContent, block.nContentSize, D3DX_DEFAULT, D3DX_DEFAULT, 2, 0,
            D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT, 0, nullptr, nullptr,
            &pTexture)) &&
        pTexture) {
      Adopt(pTexture);
      bCreated = true;
    }
  }
  // Reached on success and failure alike. The texture has its own copy of the pixels by now, so
  // the mapping is no longer needed.
  if (pView) UnmapViewOfFile(pView);
  CloseHandle(hMapping);
  return bCreated;
}

bool RenderResourceTexture::CreateRenderTarget(D3DXHANDLE hParam) {
  int nWidth = 0, nHeight = 0;
  GetEffectAnnotationInt(hParam, "size_cx", nWidth, 0);
  GetEffectAnnotationInt(hParam, "size_cy", nHeight, 0);
  // Absent sizes read as 0, so a target without both dimensions is skipped without failing the
  // pass.
  if (nWidth <= 0 || nHeight <= 0) return true;
  // Marks the texture for release in OnLost(). After a reset it is created anew, so its earlier
  // contents are gone and must be drawn again.
  m_nCreationWord = D3DPOOL_DEFAULT;
  D3DFORMAT format = RenderDevice::Current()->GetDisplayFormat();
  IDirect3DTexture9* pTexture = nullptr;
  HRESULT hr = D3DXCreateTexture(Device(), nWidth, nHeight, 1, D3DUSAGE_RENDERTARGET, format,
                                 D3DPOOL_DEFAULT, &pTexture);
  // When the device refuses a render target of this format, a plain texture of the same size,
  // format and pool is tried.
  if (FAILED(hr))
    hr = D3DXCreateTexture(Device(), nWidth, nHeight, 1, 0, format, D3DPOOL_DEFAULT, &pTexture);
  if (SUCCEEDED(hr)) Adopt(pTexture);
  return SUCCEEDED(hr);
}

// Tries the open library first, then the builder file, and only then reports the failure through
// Excused().
bool RenderResourceTexture::CreateFromLibrary(const std::string& strFile, D3DXHANDLE hParam) {
  const std::string strPath = Library()->GetBuilderFolder() + strFile;
  const std::string strEntry = LibraryEntryName(strPath);
  int nMipLevels = 0;
  GetEffectAnnotationInt(hParam, "miplevels", nMipLevels, 0);
  IDirect3DTexture9* pTexture = nullptr;
  if (HMODULE hModule = ModuleOf(strPath)) {
    D3DXIMAGE_INFO info = {};
    UINT nWidth = D3DX_DEFAULT, nHeight = D3DX_DEFAULT;
    DWORD dwFilter = D3DX_FILTER_NONE;
    // The image header is read only in low-memory mode. A 1024 by 512 image chosen for halving
    // loads as 512 by 256, a quarter of the pixels; the box filter averages the source, where no
    // filter would just crop it.
    if (Library()->IsLowMemory() &&
        SUCCEEDED(D3DXGetImageInfoFromResourceA(hModule, strEntry.c_str(), &info)) &&
        HalveInLowMemory(true, strEntry, info.Width, info.Height)) {
      nWidth = info.Width >> 1, nHeight = info.Height >> 1, dwFilter = D3DX_FILTER_BOX;
    }
    if (FAILED(D3DXCreateTextureFromResourceExA(
            Device(), hModule, strEntry.c_str(), nWidth, nHeight, nMipLevels, 0, D3DFMT_UNKNOWN,
            D3DPOOL_MANAGED, dwFilter, D3DX_DEFAULT, 0, nullptr, nullptr, &pTexture)))
      pTexture = nullptr;
  }
  // A texture found only as a builder file is queued for its library, so a later start can read it
  // from there.
  if (pTexture)
    Adopt(pTexture);
  else if (CreateFromFile(strPath, nMipLevels))
    Library()->AddFile(strPath);
  else
    return Excused(m_strName, strPath);
  int nAutoUse = 0;
  GetEffectAnnotationInt(hParam, "autouse", nAutoUse, 0);
  // Binds the texture to the effect parameter of its own name, so drawing code need not set it.
  // This happens only on creation; a texture that Restore() finds intact is not bound again.
  if (nAutoUse && CurrentEffect()) CurrentEffect()->SetTexture(m_strName.c_str(), GetBaseTexture());
  return true;
}

// A mesh with neither bit of the mask in its creation word is dropped here and rebuilt by
// Restore(); the others are kept across the reset.
bool RenderResourceMesh::OnLost() {
  if (!(m_nCreationWord & 0x110)) ReleasePtr();
  return true;
}

bool RenderResourceMesh::LoadFromLibrary(const std::string& strPath, ID3DXMesh*& pMesh) {
  HMODULE hModule = ModuleOf(strPath);
  if (!hModule) return false;
  const std::string strEntry = LibraryEntryName(strPath);
  // The lambda reads m_nCreationWord at each call, so the second attempt uses the changed options.
  auto load = [&] {
    return D3DXLoadMeshFromXResource(hModule, strEntry.c_str(), MAKEINTRESOURCEA(10),
                                     m_nCreationWord, Device(), nullptr, nullptr, nullptr, nullptr,
                                     &pMesh);
  };
  HRESULT hr = load();
  if (hr == E_OUTOFMEMORY) {
    // The system-memory option outlives this method: if the second load fails too, Create() passes
    // it on to LoadFromFile, and OnLost() tests it later.
    m_nCreationWord = D3DXMESH_SYSTEMMEM;
    hr = load();
  }
  if (FAILED(hr)) return false;
  if (Library()->IsLowGraphics()) MeshBuilder::Instance()->Simplify(&pMesh, m_strName);
  return true;
}

bool RenderResourceMesh::Create() {
  m_nCreationWord = D3DXMESH_MANAGED;
  if (!Device()) return false;
  std::string strFile;
  // The mesh's own name is the default, so a mesh without a description is looked up by that name
  // and the result needs no check.
  GetEffectAnnotationString(GetEffectParameter(m_strName), "file", strFile, m_strName.c_str());
  const std::string strPath = MeshSourcePath(Library()->GetBuilderFolder(), strFile);
  ID3DXMesh* pMesh = nullptr;
  if (!LoadFromLibrary(strPath, pMesh)) {
    pMesh = nullptr;
    if (!MeshBuilder::Instance()->LoadFromFile(&pMesh, m_nCreationWord, strPath))
      return Excused(m_strName, strPath);
    Library()->AddFile(strPath);
  }
  // The pointer is stored before Optimize and not read back afterwards, so optimizing has to work
  // on this same mesh object.
  m_Ptr = pMesh;
  MeshBuilder::Instance()->Optimize(pMesh);
  return true;
}

bool RenderResourceFont::Create() {
  D3DXHANDLE hParam = GetEffectParameter(m_strName);
  int nSize = 0, nWeight = 0;
  std::string strFace;
  GetEffectAnnotationInt(hParam, "size", nSize, 0);
  // Unlike a texture, a font without a description or size fails outright and is not offered to
  // Excused().
  if (!hParam || nSize == 0 || !Device()) return false;
  GetEffectAnnotationInt(hParam, "weight", nWeight, 0);
  GetEffectAnnotationString(hParam, "typeface", strFace, "Arial");
  ID3DXFont* pFont = nullptr;
  if (FAILED(D3DXCreateFontA(Device(), nSize, 0, FontWeight(nWeight), 1, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, strFace.c_str(),
                             &pFont)))
    return Excused(m_strName);
  m_Ptr = pFont;
  return true;
}

// An existing font only reloads its device-side state, which must follow the reset; one that was
// never created gets its first try here.
bool RenderResourceFont::Restore() {
  return m_Ptr ? SUCCEEDED(GetFont()->OnResetDevice()) : Create();
}

bool RenderResourceFont::OnLost() {
  // The font object stays, but its default-pool resources must be let go before the device is
  // reset.
  if (m_Ptr) GetFont()->OnLostDevice();
  return true;
}

// The macro lets effect source declare font and mesh descriptions as parameters;
// compiled effects ignore it.
bool RenderResourceEffect::Create() {
  if (!Device()) return false;
  static const D3DXMACRO s_arrMacros[] = {
      {"_DEFINITIONS", "typedef const int font;\\\ntypedef const int mesh;\\\n"},
      {nullptr, nullptr}};
  const std::string strPath = Library()->GetBuilderFolder() + m_strName;
  ID3DXEffect* pEffect = nullptr;
  HMODULE hModule = ModuleOf(strPath);
  if (!hModule || FAILED(D3DXCreateEffectFromResourceA(
                      Device(), hModule, LibraryEntryName(strPath).c_str(), s_arrMacros, nullptr,
                      D3DXFX_NOT_CLONEABLE, nullptr, &pEffect, nullptr))) {
    // Clears whatever the failed library attempt left before the builder file is compiled into the
    // same pointer.
    pEffect = nullptr;
    if (FAILED(D3DXCreateEffectFromFileA(Device(), strPath.c_str(), s_arrMacros, nullptr,
                                         D3DXFX_NOT_CLONEABLE, nullptr, &pEffect, nullptr)))
      return Library()->CreateFailed(m_strName, strPath, false);  // every item needs it
    Library()->AddFile(strPath);
  }
  m_Ptr = pEffect;
  return true;
}

// Wine's D3DX answers E_NOTIMPL here: its effects keep no device-dependent state, so
// there is nothing to restore and the effect stays usable.
bool RenderResourceEffect::Restore() {
  if (!m_Ptr) return Create();
  HRESULT hr = GetEffect()->OnResetDevice();
  return SUCCEEDED(hr) || hr == E_NOTIMPL;
}

bool RenderResourceEffect::OnLost() {
  if (m_Ptr) GetEffect()->OnLostDevice();
  return true;
}

bool RenderResourceSprite::Create() {
  ID3DXSprite* pSprite = nullptr;
  // A missing device takes the same path as a failed creation, so low-memory mode excuses both.
  if (!Device() || FAILED(D3DXCreateSprite(Device(), &pSprite))) return Excused(m_strName);
  m_Ptr = pSprite;
  return true;
}

bool RenderResourceSprite::Restore() {
  return m_Ptr ? SUCCEEDED(GetSprite()->OnResetDevice()) : Create();
}

bool RenderResourceSprite::OnLost() {
  if (m_Ptr) GetSprite()->OnLostDevice();
  return true;
}

namespace {

// A name already cached under another kind gives null rather than an object of the
// wrong kind.
template <class T>
T* GetResource(const std::string& strName, bool bAtFront) {
  // The kind is compared before the downcast, because the cache is keyed by name alone. The first
  // cast relies on every cached resource being a D3DResource.
  RenderResource* pFound = GetNamedResource<RenderResource, T>(strName, bAtFront);
  return pFound && static_cast<D3DResource*>(pFound)->GetKind() == T::KIND ? static_cast<T*>(pFound)
                                                                           : nullptr;
}

}  // namespace

RenderResourceTexture* GetTexture(const std::string& strName) {
  return GetResource<RenderResourceTexture>(strName, false);
}
RenderResourceMesh* GetMesh(const std::string& strName) {
  return GetResource<RenderResourceMesh>(strName, false);
}
RenderResourceFont* GetFont(const std::string& strName) {
  return GetResource<RenderResourceFont>(strName, false);
}
RenderResourceEffect* GetEffect(const std::string& strName) {
  // Stored at the front because the other kinds read their annotations through the effect's
  // interface, which has to exist when their Create() runs.
  return GetResource<RenderResourceEffect>(strName, true);
}
RenderResourceSprite* GetSprite(const std::string& strName) {
  return GetResource<RenderResourceSprite>(strName, false);
}
