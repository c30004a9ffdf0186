// The DDS textures of the data build against the images they were made from: D3DX must
// make the same texture from either, loaded as the client loads a library texture, or the
// room would look different from what its images say. Every DDS file of the builder data
// is held against the PNG kept for it in texture_sources/: format, level count and every
// texel of every level, at full size and at the half size of the low-memory mode.
#include <windows.h>

#include <d3d9.h>
#include <d3dx9.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/library_store_win32.h"
#include "tools/databuild/test_device_win32.h"

namespace {

const std::string BUILDER = std::string("Z:") + LUDO_BUILDER_DATA + "/";
const std::string SOURCES = std::string("Z:") + LUDO_TEXTURE_SOURCES + "/";

struct Level {
  D3DFORMAT format;
  UINT nWidth, nHeight;
  std::vector<uint8_t> arrTexels;
};

class DdsTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    m_pDevice = m_Device.Get();
    ASSERT_NE(m_pDevice, nullptr);
  }

  // Every level's texels as the client's call leaves them: full chain, managed, no filter
  // at the given size (D3DX_DEFAULT: the file's), the box filter when it is halved.
  std::vector<Level> Load(const std::string& strPath, UINT nWidth, UINT nHeight) {
    IDirect3DTexture9* pTexture = nullptr;
    const DWORD dwFilter = nWidth == D3DX_DEFAULT ? D3DX_FILTER_NONE : D3DX_FILTER_BOX;
    std::vector<Level> arrLevels;
    if (FAILED(D3DXCreateTextureFromFileExA(m_pDevice, strPath.c_str(), nWidth, nHeight, 0, 0,
                                            D3DFMT_UNKNOWN, D3DPOOL_MANAGED, dwFilter, D3DX_DEFAULT,
                                            0, nullptr, nullptr, &pTexture)))
      return arrLevels;
    for (DWORD i = 0; i < pTexture->GetLevelCount(); ++i) {
      D3DSURFACE_DESC desc = {};
      D3DLOCKED_RECT locked = {};
      pTexture->GetLevelDesc(i, &desc);
      Level level = {desc.Format, desc.Width, desc.Height, {}};
      if (SUCCEEDED(pTexture->LockRect(i, &locked, nullptr, D3DLOCK_READONLY))) {
        const auto* pBytes = static_cast<const uint8_t*>(locked.pBits);
        for (UINT y = 0; y < desc.Height; ++y)
          level.arrTexels.insert(level.arrTexels.end(), pBytes + y * locked.Pitch,
                                 pBytes + y * locked.Pitch + desc.Width * 4);
        pTexture->UnlockRect(i);
      }
      arrLevels.push_back(std::move(level));
    }
    pTexture->Release();
    return arrLevels;
  }

  // The first difference between the two loads, or "" when they are the same.
  static std::string Difference(const std::vector<Level>& arrImage,
                                const std::vector<Level>& arrDds) {
    if (arrImage.empty() || arrDds.empty()) return "not loaded";
    if (arrImage.size() != arrDds.size())
      return std::to_string(arrImage.size()) + " levels against " + std::to_string(arrDds.size());
    for (size_t i = 0; i < arrImage.size(); ++i) {
      const Level &a = arrImage[i], &b = arrDds[i];
      if (a.format != b.format || a.nWidth != b.nWidth || a.nHeight != b.nHeight)
        return "level " + std::to_string(i) + ": format or size";
      for (size_t k = 0; k < a.arrTexels.size() && k < b.arrTexels.size(); ++k)
        if (a.arrTexels[k] != b.arrTexels[k])
          return "level " + std::to_string(i) + ": texel " + std::to_string(k / 4) + " of " +
                 std::to_string(a.nWidth) + "x" + std::to_string(a.nHeight);
      if (a.arrTexels.size() != b.arrTexels.size()) return "level " + std::to_string(i) + ": size";
    }
    return "";
  }

  TestDevice m_Device;
  IDirect3DDevice9* m_pDevice = nullptr;
};

TEST_F(DdsTextures, HoldTheTexelsD3DXMakesOfTheirImages) {
  std::vector<std::string> arrSources = LibraryStoreWin32().ListFiles(SOURCES);
  std::erase_if(arrSources, [](const std::string& strName) { return !strName.ends_with(".png"); });
  ASSERT_GE(arrSources.size(), 100u) << "the data build keeps an image for every DDS texture";
  for (const std::string& strSource : arrSources) {
    const std::string strDds = BUILDER + strSource.substr(0, strSource.size() - 4) + ".dds";
    const std::vector<Level> arrImage = Load(SOURCES + strSource, D3DX_DEFAULT, D3DX_DEFAULT);
    ASSERT_FALSE(arrImage.empty()) << strSource;
    EXPECT_EQ(Difference(arrImage, Load(strDds, D3DX_DEFAULT, D3DX_DEFAULT)), "") << strDds;
    // Low-memory mode loads a large texture at half its size with the box filter.
    const UINT nHalfWidth = arrImage[0].nWidth >> 1, nHalfHeight = arrImage[0].nHeight >> 1;
    EXPECT_EQ(Difference(Load(SOURCES + strSource, nHalfWidth, nHalfHeight),
                         Load(strDds, nHalfWidth, nHalfHeight)),
              "")
        << strDds << " at half size";
  }
}

}  // namespace
