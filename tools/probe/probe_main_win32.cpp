// ludo_probe BUILDER_DIR RESOURCE_LIST SCENE_FILE WORK_DIR SHOT.bmp
// Exit code: 0 when every check passed, else 1 (the count goes to stdout).
#include <cstdio>
#include <fstream>
#include <iterator>

#include "tools/probe/probe.h"

namespace probe {

// Passes bOk through, so a caller can record a result and branch on it in one expression. Only
// failures are printed.
bool Report::Check(bool bOk, const std::string& strWhat) {
  ++nChecks;
  if (!bOk) {
    ++nFailures;
    std::printf("FAILED: %s\n", strWhat.c_str());
  }
  return bOk;
}

// Built on the first call and then shared. The board games set must stay first, because main takes
// element 0 as the effect for the test scene.
const std::vector<EffectSet>& EffectSets() {
  static const std::vector<EffectSet> SETS = {{"BoardGames/boardgames_pubhall.fx", "boardgames"},
                                              {"Backgammon/backgammon_pubhall.fx", "backgammon"}};
  return SETS;
}

// Room and interface entries are expected in both effects, the other sections only in the effect
// of the same name.
bool InSet(const manifest::Entry& entry, const EffectSet& set) {
  return entry.strSection == "room" || entry.strSection == "interface" ||
         entry.strSection == set.strSection;
}

// A bare name lives in the Meshes folder: Cup gives Meshes/Cup.x. A name with a slash keeps its
// folder: BoardGames/Chess_Piece_Rook gives BoardGames/Chess_Piece_Rook.x.
std::string MeshFile(const std::string& strName) {
  return (strName.find('/') == std::string::npos ? "Meshes/" + strName : strName) + ".x";
}

// Only a to z change, whatever the locale; slashes, dots and digits stay, so the result still
// reads as a path.
std::string Upper(std::string str) {
  for (char& c : str) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
  return str;
}

}  // namespace probe

namespace {

IDirect3DDevice9* CreateDevice(HWND hWnd) {
  IDirect3D9* pD3D = Direct3DCreate9(D3D_SDK_VERSION);
  if (!pD3D) return nullptr;
  D3DPRESENT_PARAMETERS pp = {};
  pp.Windowed = TRUE;
  pp.SwapEffect = D3DSWAPEFFECT_DISCARD;
  pp.BackBufferFormat = D3DFMT_X8R8G8B8;
  pp.BackBufferWidth = 1024;
  pp.BackBufferHeight = 768;
  // DrawScene clears and relies on this depth buffer.
  pp.EnableAutoDepthStencil = TRUE;
  pp.AutoDepthStencilFormat = D3DFMT_D24S8;
  IDirect3DDevice9* pDevice = nullptr;
  pD3D->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, hWnd, D3DCREATE_SOFTWARE_VERTEXPROCESSING,
                     &pp, &pDevice);
  // The device keeps its own reference to the Direct3D object. When creation failed, pDevice is
  // still null and is returned so.
  pD3D->Release();
  return pDevice;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::printf("usage: ludo_probe BUILDER_DIR/ RESOURCE_LIST SCENE_FILE WORK_DIR/ SHOT.bmp\n");
    return 2;
  }
  // Both folders are joined to file names without a separator, so they must end in a slash.
  const std::string strBuilder = argv[1], strWork = argv[4];
  std::ifstream in(argv[2]);
  std::vector<manifest::Entry> arrEntries;
  std::string strError;
  if (!manifest::ParseResourceList(
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
          arrEntries, strError)) {
    std::printf("resource list: %s\n", strError.c_str());
    return 1;
  }
  HWND hWnd = CreateWindowA("STATIC", "Ludomira probe", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                            1040, 808, nullptr, nullptr, nullptr, nullptr);
  IDirect3DDevice9* pDevice = CreateDevice(hWnd);
  probe::Report report;
  // Nothing further can be checked without a device, whereas a missing sound device is recorded
  // and the run goes on.
  if (!report.Check(pDevice != nullptr, "Direct3D device")) return 1;
  report.Check(SUCCEEDED(DirectSoundCreate8(nullptr, &probe::g_pSound, nullptr)) &&
                   SUCCEEDED(probe::g_pSound->SetCooperativeLevel(hWnd, DSSCL_NORMAL)),
               "DirectSound device");
  for (const probe::EffectSet& set : probe::EffectSets()) {
    ID3DXEffect* pEffect = probe::LoadEffectFile(pDevice, strBuilder + set.strEffect, report);
    if (pEffect) {
      probe::CheckEffect(pEffect, set, arrEntries, report);
      pEffect->Release();
    }
  }
  probe::CheckResourcesFromFiles(pDevice, strBuilder, arrEntries, report);
  probe::CheckLibraries(pDevice, strBuilder, strWork, arrEntries, report);
  // The effects loaded earlier are released by now, so the scene gets a fresh one.
  ID3DXEffect* pRoom =
      probe::LoadEffectFile(pDevice, strBuilder + probe::EffectSets()[0].strEffect, report);
  if (pRoom) {
    probe::DrawScene(pDevice, pRoom, strBuilder, argv[3], argv[5], report);
    pRoom->Release();
  }
  pDevice->Release();
  if (probe::g_pSound) probe::g_pSound->Release();
  std::printf("probe: %d checks, %d failed\n", report.nChecks, report.nFailures);
  return report.nFailures == 0 ? 0 : 1;
}
