// The resource probe: loads every built resource through D3DX as the client does
// (from BuilderData/ and from resource libraries built from the template), and draws
// a test scene of the room to a bitmap.
#pragma once

#include <windows.h>
#include <mmsystem.h>
#include <d3d9.h>
#include <d3dx9.h>
#include <dsound.h>

#include <functional>
#include <string>
#include <vector>

#include "tools/databuild/manifest/resource_list.h"

namespace probe {

// Counts checks and prints each failure as it happens.
struct Report {
  int nChecks = 0;
  int nFailures = 0;
  bool Check(bool bOk, const std::string& strWhat);
};

struct EffectSet {
  std::string strEffect;   // path below the builder folder
  std::string strSection;  // the game section of the resource list
};
const std::vector<EffectSet>& EffectSets();
bool InSet(const manifest::Entry& entry, const EffectSet& set);

std::string MeshFile(const std::string& strName);  // path below the builder folder
std::string Upper(std::string str);

// Loading, in probe_loaders_win32.cpp. strBuilder ends with '/'.
ID3DXEffect* LoadEffectFile(IDirect3DDevice9* pDevice, const std::string& strPath, Report& report);
void CheckEffect(ID3DXEffect* pEffect, const EffectSet& set,
                 const std::vector<manifest::Entry>& arrEntries, Report& report);
void CheckResourcesFromFiles(IDirect3DDevice9* pDevice, const std::string& strBuilder,
                             const std::vector<manifest::Entry>& arrEntries, Report& report);
void CheckMesh(ID3DXMesh* pMesh, const manifest::Entry& entry, Report& report);
void CheckWave(const void* pData, size_t nSize, const std::string& strWhat, Report& report);
extern const char* const SOUND_NAMES[18];
extern IDirectSound8* g_pSound;  // null: waves are only checked, not loaded

// Libraries, in probe_library_win32.cpp: builds resources.dat, resources2.dat,
// resources8.dat and sounds.dat in strWorkDir from the templates and loads from them.
void CheckLibraries(IDirect3DDevice9* pDevice, const std::string& strBuilder,
                    const std::string& strWorkDir, const std::vector<manifest::Entry>& arrEntries,
                    Report& report);

// The test scene, in probe_scene_win32.cpp.
// A texture by the name its effect describes it under (null when it did not load).
using TextureSource = std::function<IDirect3DTexture9*(const std::string&)>;

// Draws interface elements over the scene with the effect's interface technique.
void DrawInterface(IDirect3DDevice9* pDevice, ID3DXEffect* pEffect, const TextureSource& texture,
                   Report& report);

bool DrawScene(IDirect3DDevice9* pDevice, ID3DXEffect* pEffect, const std::string& strBuilder,
               const std::string& strSceneFile, const std::string& strShot, Report& report);

}  // namespace probe
