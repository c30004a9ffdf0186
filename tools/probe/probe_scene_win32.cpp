// The test scene: the room items of the scene file with their techniques, placed as
// the scene builder places them around a chess board at (800, 800), seen from the
// camera's starting point, saved as a bitmap.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/probe/probe.h"

namespace probe {
namespace {

// The centre of the board in x and z: the pieces stand from 100 to 1500, whose middle is 800.
constexpr float CX = 800, CZ = 800, OFFSET_A = -1000, OFFSET_B = -1000;

// One mesh to draw. The map goes from subset number to texture parameter name; subsets may be left
// out.
struct Item {
  std::string strMesh, strTechnique, strPlacement;
  std::map<int, std::string> mapTextures;
};

// A line holds a mesh, a number range if the mesh name contains a percent sign, a technique, a
// placement and then index:texture words. A mesh Chair%d with range 1-3 gives the three items
// Chair1, Chair2 and Chair3, alike in all else.
std::vector<Item> ReadScene(const std::string& strFile) {
  std::vector<Item> arrItems;
  std::ifstream in(strFile);
  std::string strLine;
  while (std::getline(in, strLine)) {
    // Text from # on is dropped. Without a # find gives npos and the whole line stays.
    std::istringstream words(strLine.substr(0, strLine.find('#')));
    Item item;
    std::string strRange, strWord;
    // Blank lines and lines with only a comment end here.
    if (!(words >> item.strMesh)) continue;
    int nFirst = 0, nLast = 0;
    if (item.strMesh.find('%') != std::string::npos) {
      words >> strRange;
      std::sscanf(strRange.c_str(), "%d-%d", &nFirst, &nLast);
    }
    words >> item.strTechnique >> item.strPlacement;
    // stoi stops at the colon, so 2:felt maps subset 2 to txtr_felt. The word must start with a
    // number, or stoi throws.
    while (words >> strWord)
      item.mapTextures[std::stoi(strWord)] = "txtr_" + strWord.substr(strWord.find(':') + 1);
    if (strRange.empty()) {
      arrItems.push_back(item);
      continue;
    }
    // Both ends are included, and a range whose end is below its start adds no items.
    for (int n = nFirst; n <= nLast; ++n) {
      Item one = item;
      char sz[200];
      // The mesh name itself is the format, so it must hold exactly one integer conversion such as
      // %d. Results beyond 199 characters are cut.
      std::snprintf(sz, sizeof(sz), item.strMesh.c_str(), n);
      one.strMesh = sz;
      arrItems.push_back(one);
    }
  }
  return arrItems;
}

// Turns a placement word into a world matrix. Unknown or missing words give the identity, which
// leaves the mesh at its own coordinates.
D3DXMATRIX Placement(const std::string& strName) {
  D3DXMATRIX m, s;
  if (strName == "room") return *D3DXMatrixTranslation(&m, CX, OFFSET_A - 500, OFFSET_B);
  if (strName == "podium") return *D3DXMatrixTranslation(&m, CX, OFFSET_A - 500, CZ);
  if (strName == "shelf") {
    D3DXMatrixScaling(&s, 0.95f, 0.9f, 1.0f);
    D3DXMatrixTranslation(&m, CX, OFFSET_A + 140 - 500, OFFSET_B - 80);
    // With row vectors the left matrix acts first: the shelf is scaled about its own origin and
    // then moved, to y -1360 and z -1080. Swapping the factors would scale the offset as well.
    return s * m;
  }
  return *D3DXMatrixIdentity(&m);
}

// Loads textures and meshes on first use and keeps them until it is destroyed. It borrows the
// device and effect, which must outlive it. It is passed by reference, since a copy would release
// the same pointers again.
class Scene {
 public:
  Scene(IDirect3DDevice9* pDevice, ID3DXEffect* pEffect, const std::string& strBuilder)
      : m_pDevice(pDevice), m_pEffect(pEffect), m_strBuilder(strBuilder) {}
  ~Scene() {
    for (auto& [name, p] : m_mapTextures)
      if (p) p->Release();
    for (auto& [name, p] : m_mapMeshes)
      if (p) p->Release();
  }

  // The returned pointer stays owned by the cache, so callers must not release it.
  IDirect3DTexture9* Texture(const std::string& strName) {
    auto it = m_mapTextures.find(strName);
    if (it != m_mapTextures.end()) return it->second;
    IDirect3DTexture9* pTexture = nullptr;
    LPCSTR szFile = nullptr;
    D3DXHANDLE hParam = m_pEffect->GetParameterByName(nullptr, strName.c_str());
    if (hParam &&
        SUCCEEDED(m_pEffect->GetString(m_pEffect->GetAnnotationByName(hParam, "file"), &szFile)) &&
        szFile)
      D3DXCreateTextureFromFileExA(m_pDevice, (m_strBuilder + szFile).c_str(), D3DX_DEFAULT,
                                   D3DX_DEFAULT, 0, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED,
                                   D3DX_FILTER_NONE, D3DX_DEFAULT, 0, nullptr, nullptr, &pTexture);
    // A failed load is stored as null too, so it is not tried again on each draw.
    return m_mapTextures[strName] = pTexture;
  }

  // Textures marked for automatic use go onto their own parameter, as the resource layer does.
  void BindAutoUse() {
    D3DXEFFECT_DESC desc;
    m_pEffect->GetDesc(&desc);
    for (UINT i = 0; i < desc.Parameters; ++i) {
      D3DXHANDLE hParam = m_pEffect->GetParameter(nullptr, i);
      D3DXPARAMETER_DESC pd;
      INT nAuto = 0;
      // Parameters without this annotation, or with it set to 0, are left alone.
      D3DXHANDLE hAnno = m_pEffect->GetAnnotationByName(hParam, "autouse");
      if (SUCCEEDED(m_pEffect->GetParameterDesc(hParam, &pd)) && hAnno &&
          SUCCEEDED(m_pEffect->GetInt(hAnno, &nAuto)) && nAuto)
        m_pEffect->SetTexture(hParam, Texture(pd.Name));
    }
  }

  // Returns false before the effect is begun when the mesh or the technique is missing, so there
  // is nothing to undo.
  bool Draw(const std::string& strMesh, const std::string& strTechnique, const D3DXMATRIX& world,
            const std::map<int, std::string>& mapTextures) {
    ID3DXMesh* pMesh = Mesh(strMesh);
    D3DXHANDLE hTech = m_pEffect->GetTechniqueByName(strTechnique.c_str());
    if (!pMesh || !hTech) return false;
    DWORD nSubsets = 0;
    // The count comes from the attribute table, which the sorting in Mesh provides.
    pMesh->GetAttributeTable(nullptr, &nSubsets);
    UINT nPasses = 0;
    m_pEffect->SetTechnique(hTech);
    m_pEffect->Begin(&nPasses, 2);
    m_pEffect->BeginPass(0);
    // Set after BeginPass, so this matrix holds even if the pass sets a world matrix of its own.
    m_pDevice->SetTransform(D3DTS_WORLD, &world);
    for (DWORD i = 0; i < nSubsets; ++i) {  // a subset without a texture keeps the one before it
      auto it = mapTextures.find(static_cast<int>(i));
      // A texture that failed to load is treated like one that was not given.
      if (it != mapTextures.end() && Texture(it->second))
        m_pDevice->SetTexture(0, Texture(it->second));
      pMesh->DrawSubset(i);
    }
    m_pEffect->EndPass();
    m_pEffect->End();
    return true;
  }

 private:
  // Prepares the mesh as CheckMesh does but reports nothing; a null result makes Draw return
  // false.
  ID3DXMesh* Mesh(const std::string& strName) {
    auto it = m_mapMeshes.find(strName);
    if (it != m_mapMeshes.end()) return it->second;
    ID3DXMesh* pMesh = nullptr;
    D3DXLoadMeshFromXA((m_strBuilder + MeshFile(strName)).c_str(), D3DXMESH_MANAGED, m_pDevice,
                       nullptr, nullptr, nullptr, nullptr, &pMesh);
    if (pMesh) {
      std::vector<DWORD> arrAdjacency(pMesh->GetNumFaces() * 3);
      pMesh->GenerateAdjacency(0.0f, arrAdjacency.data());
      if (FAILED(pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT | D3DXMESHOPT_VERTEXCACHE,
                                        arrAdjacency.data(), nullptr, nullptr, nullptr)))
        pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT, arrAdjacency.data(), nullptr, nullptr,
                               nullptr);
    }
    return m_mapMeshes[strName] = pMesh;
  }

  IDirect3DDevice9* m_pDevice;
  ID3DXEffect* m_pEffect;
  std::string m_strBuilder;
  std::map<std::string, IDirect3DTexture9*> m_mapTextures;
  std::map<std::string, ID3DXMesh*> m_mapMeshes;
};

// Sets up both sides on squares 200 wide, with piece centres 100 in from the edge. Column 3 puts
// the queen at x 700 and column 4 the king at 900. Back ranks stand at z 100 and 1500, pawns one
// square inward at 300 and 1300.
void DrawPieces(Scene& scene, Report& report) {
  const char* BACK_RANK[8] = {"Rook", "Knight", "Bishop", "Queen",
                              "King", "Bishop", "Knight", "Rook"};
  for (int side = 0; side < 2; ++side) {
    const std::map<int, std::string> mapTexture = {
        {0, side ? "txtr_token_blackwood1" : "txtr_token_whitewood1"}};
    for (int c = 0; c < 8; ++c) {
      D3DXMATRIX back, pawn;
      D3DXMatrixTranslation(&back, 100.0f + 200 * c, 0, side ? 1500.0f : 100.0f);
      D3DXMatrixTranslation(&pawn, 100.0f + 200 * c, 0, side ? 1300.0f : 300.0f);
      report.Check(scene.Draw(std::string("BoardGames/Chess_Piece_") + BACK_RANK[c],
                              "RenderChessTokenCommon", back, mapTexture),
                   "draw piece");
      scene.Draw("BoardGames/Chess_Piece_Pawn", "RenderChessTokenCommon", pawn, mapTexture);
    }
  }
}

}  // namespace

bool DrawScene(IDirect3DDevice9* pDevice, ID3DXEffect* pEffect, const std::string& strBuilder,
               const std::string& strSceneFile, const std::string& strShot, Report& report) {
  // Destroyed on return, so its textures and meshes are released before main releases the effect
  // and the device.
  Scene scene(pDevice, pEffect, strBuilder);
  scene.BindAutoUse();
  D3DVIEWPORT9 vp;
  pDevice->GetViewport(&vp);
  D3DXMATRIX view, proj;
  D3DXVECTOR3 eye(CX, 4220.0f, 9050.97f), target(CX, 0.0f, CZ), up(0, 1, 0);
  D3DXMatrixLookAtLH(&view, &eye, &target, &up);
  // The cast keeps the aspect ratio fractional: 1024 by 768 gives 1.33, where integer division
  // would give 1.
  D3DXMatrixPerspectiveFovLH(&proj, D3DX_PI / 4, static_cast<float>(vp.Width) / vp.Height, 50.0f,
                             60000.0f);
  pDevice->SetTransform(D3DTS_VIEW, &view);
  pDevice->SetTransform(D3DTS_PROJECTION, &proj);
  pDevice->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, D3DCOLOR_XRGB(20, 10, 40), 1.0f,
                 0);
  pDevice->BeginScene();
  for (const auto& item : ReadScene(strSceneFile))
    report.Check(
        scene.Draw(item.strMesh, item.strTechnique, Placement(item.strPlacement), item.mapTextures),
        "draw " + item.strMesh + " with " + item.strTechnique);
  // Pieces follow the room items, and the interface comes last so that it lies over both.
  DrawPieces(scene, report);
  DrawInterface(
      pDevice, pEffect, [&scene](const std::string& strName) { return scene.Texture(strName); },
      report);
  pDevice->EndScene();
  IDirect3DSurface9* pBack = nullptr;
  // The picture is taken before Present, because the discard swap effect leaves the back buffer
  // undefined afterwards.
  pDevice->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &pBack);
  const bool bSaved = pBack && SUCCEEDED(D3DXSaveSurfaceToFileA(strShot.c_str(), D3DXIFF_BMP, pBack,
                                                                nullptr, nullptr));
  // GetBackBuffer added a reference, which has to be given back whether or not the save worked.
  if (pBack) pBack->Release();
  pDevice->Present(nullptr, nullptr, nullptr, nullptr);
  return report.Check(bSaved, "screenshot " + strShot);
}

}  // namespace probe
