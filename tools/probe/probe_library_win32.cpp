// Builds the resource and sound libraries the way the client does on first start
// (a copy of the empty template, then one RT_RCDATA resource per source file named by
// its upper-cased path) and loads every resource back out of them.
#include <windows.h>

#include <deque>
#include <fstream>
#include <iterator>

#include "tools/probe/probe.h"

namespace probe {
namespace {

// One resource module on disk. AddFiles writes strFile first, and CheckLibraries sets hModule once
// that is committed; it stays null when the file does not open, and no resource is then loaded
// from it.
struct Library {
  std::string strFile;
  std::string strFolder;  // paths containing it belong here; empty: the common library
  HMODULE hModule = nullptr;
};

// Binary mode keeps the bytes as they are on disk, without line-ending translation. A file that
// cannot be opened gives an empty string, which AddFiles reports as a failed add.
std::string ReadBytes(const std::string& strPath) {
  std::ifstream in(strPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first library whose folder name occurs in the path wins and the front element takes the
// rest, so the common library must come first. Backgammon/backgammon_pubhall.fx goes to
// resources8.dat, Meshes/Cup.x to resources.dat.
Library& LibraryFor(std::vector<Library>& arrLibs, const std::string& strPath) {
  for (Library& lib : arrLibs)
    if (!lib.strFolder.empty() && strPath.find(lib.strFolder) != std::string::npos) return lib;
  return arrLibs.front();
}

// One update per library: the client appends file by file, but the result is the same
// module and one commit keeps the probe quick.
bool AddFiles(const Library& lib, std::vector<Library>& arrLibs, const std::string& strRoot,
              const std::vector<std::string>& arrFiles, Report& report) {
  // FALSE keeps the resources already in the copied template.
  HANDLE hUpdate = BeginUpdateResourceA(lib.strFile.c_str(), FALSE);
  if (!report.Check(hUpdate != nullptr, "update " + lib.strFile)) return false;
  // push_back on a deque leaves the existing elements where they are, while a growing vector could
  // move short strings along with the characters stored inside them.
  std::deque<std::string> arrKeep;  // the data must stay put until the commit
  for (const std::string& strPath : arrFiles) {
    // This compares addresses, so lib must be an element of arrLibs itself and not a copy.
    if (&LibraryFor(arrLibs, strPath) != &lib) continue;
    arrKeep.push_back(ReadBytes(strRoot + strPath));
    const std::string strName = Upper("BuilderData/" + strPath);
    // An empty file fails before the update call, and the loop goes on so that the remaining files
    // are still added.
    report.Check(!arrKeep.back().empty() &&
                     UpdateResourceA(hUpdate, RT_RCDATA, strName.c_str(), 0, arrKeep.back().data(),
                                     static_cast<DWORD>(arrKeep.back().size())),
                 "add " + strPath);
  }
  // FALSE writes the collected changes to the file; TRUE would discard them.
  return report.Check(EndUpdateResourceA(hUpdate, FALSE), "commit " + lib.strFile);
}

// Every file the effect and the list name: the effects, described textures, meshes.
std::vector<std::string> SourceFiles(IDirect3DDevice9* pDevice, const std::string& strBuilder,
                                     const std::vector<manifest::Entry>& arrEntries,
                                     Report& report) {
  std::vector<std::string> arrFiles;
  // Room and interface entries belong to both sets, so a file named by both effects is listed
  // twice. The second add then replaces the first under the same resource name.
  for (const EffectSet& set : EffectSets()) {
    arrFiles.push_back(set.strEffect);
    ID3DXEffect* pEffect = LoadEffectFile(pDevice, strBuilder + set.strEffect, report);
    for (const manifest::Entry& entry : arrEntries) {
      if (!pEffect || !InSet(entry, set) || entry.strKind != "texture") continue;
      // The effect owns this string, so it is copied into arrFiles before the effect is released.
      LPCSTR sz = nullptr;
      D3DXHANDLE hParam = pEffect->GetParameterByName(nullptr, entry.strName.c_str());
      if (hParam &&
          SUCCEEDED(pEffect->GetString(pEffect->GetAnnotationByName(hParam, "file"), &sz)) && sz)
        arrFiles.push_back(sz);
    }
    if (pEffect) pEffect->Release();
  }
  for (const manifest::Entry& entry : arrEntries)
    if (entry.strKind == "mesh") arrFiles.push_back(MeshFile(entry.strName));
  return arrFiles;
}

// The extension chooses the loader: .fx and .x have their own, and the rest is read as a texture.
// The path must contain a dot, because substr throws when rfind finds none.
void LoadFromLibrary(IDirect3DDevice9* pDevice, const Library& lib, const std::string& strPath,
                     const std::vector<manifest::Entry>& arrEntries, Report& report) {
  // The name must be built exactly as in AddFiles: Meshes/Cup.x is stored and looked up as
  // BUILDERDATA/MESHES/CUP.X.
  const std::string strName = Upper("BuilderData/" + strPath);
  const std::string strExt = strPath.substr(strPath.rfind('.'));
  if (strExt == ".fx") {
    ID3DXEffect* pEffect = nullptr;
    HRESULT hr =
        D3DXCreateEffectFromResourceA(pDevice, lib.hModule, strName.c_str(), nullptr, nullptr,
                                      D3DXFX_NOT_CLONEABLE, nullptr, &pEffect, nullptr);
    if (report.Check(SUCCEEDED(hr), "library effect " + strName)) {
      for (const EffectSet& set : EffectSets())
        if (set.strEffect == strPath) CheckEffect(pEffect, set, arrEntries, report);
      pEffect->Release();
    }
  } else if (strExt == ".x") {
    ID3DXMesh* pMesh = nullptr;
    // Resource type 10 is RT_RCDATA, the type AddFiles stores under; this loader has to be told
    // the type.
    HRESULT hr = D3DXLoadMeshFromXResource(lib.hModule, strName.c_str(), MAKEINTRESOURCEA(10),
                                           D3DXMESH_MANAGED, pDevice, nullptr, nullptr, nullptr,
                                           nullptr, &pMesh);
    if (!report.Check(SUCCEEDED(hr) && pMesh, "library mesh " + strName)) return;
    // A path does not say which entry it came from, so the entries are mapped to paths again to
    // find the expected subset count.
    for (const manifest::Entry& entry : arrEntries)
      if (entry.strKind == "mesh" && MeshFile(entry.strName) == strPath)
        CheckMesh(pMesh, entry, report);
    pMesh->Release();
  } else {
    IDirect3DTexture9* pTexture = nullptr;
    HRESULT hr = D3DXCreateTextureFromResourceExA(
        pDevice, lib.hModule, strName.c_str(), D3DX_DEFAULT, D3DX_DEFAULT, 0, 0, D3DFMT_UNKNOWN,
        D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT, 0, nullptr, nullptr, &pTexture);
    if (report.Check(SUCCEEDED(hr), "library texture " + strName)) pTexture->Release();
  }
}

void CheckSoundLibrary(const std::string& strBuilder, const std::string& strWorkDir,
                       Report& report) {
  const std::string strLib = strWorkDir + "sounds.dat";
  if (!report.Check(CopyFileA((strBuilder + "Sounds/sounds.dat").c_str(), strLib.c_str(), FALSE),
                    "copy sound template"))
    return;
  HANDLE hUpdate = BeginUpdateResourceA(strLib.c_str(), FALSE);
  // All waves are read before the first update call, so the vector no longer grows once pointers
  // into it are handed out.
  std::vector<std::string> arrWaves;
  for (const char* szName : SOUND_NAMES)
    arrWaves.push_back(ReadBytes(strBuilder + "Sounds/" + szName + ".wav"));
  // Waves are stored under numbers instead of names: index 0 becomes resource 1, index 17 resource
  // 18. Without an update handle the loop is skipped and the check below fails.
  for (size_t i = 0; hUpdate && i < arrWaves.size(); ++i)
    UpdateResourceA(hUpdate, RT_RCDATA, MAKEINTRESOURCEA(i + 1), 0, arrWaves[i].data(),
                    static_cast<DWORD>(arrWaves[i].size()));
  report.Check(hUpdate && EndUpdateResourceA(hUpdate, FALSE), "sound library written");
  // Opened as a data file, the module is mapped for its resources only and no code in it runs.
  HMODULE hModule = LoadLibraryExA(strLib.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  if (!report.Check(hModule != nullptr, "sound library opens")) return;
  for (int nId = 1; nId <= 18; ++nId) {
    HRSRC hRes = FindResourceA(hModule, MAKEINTRESOURCEA(nId), RT_RCDATA);
    HGLOBAL hData = hRes ? LoadResource(hModule, hRes) : nullptr;
    // The pointer leads into the mapped module, so CheckWave has to finish before FreeLibrary.
    const void* pData = hData ? LockResource(hData) : nullptr;
    if (report.Check(pData != nullptr, "sound resource " + std::to_string(nId)))
      CheckWave(pData, SizeofResource(hModule, hRes),
                std::string("library wave ") + SOUND_NAMES[nId - 1], report);
  }
  FreeLibrary(hModule);
}

}  // namespace

void CheckLibraries(IDirect3DDevice9* pDevice, const std::string& strBuilder,
                    const std::string& strWorkDir, const std::vector<manifest::Entry>& arrEntries,
                    Report& report) {
  // The order matters to LibraryFor, and the vector must keep its size from here on because
  // AddFiles compares element addresses. File names are appended directly, so strWorkDir needs its
  // trailing slash.
  std::vector<Library> arrLibs = {{strWorkDir + "resources.dat", ""},
                                  {strWorkDir + "resources2.dat", "BoardGames"},
                                  {strWorkDir + "resources8.dat", "Backgammon"}};
  // FALSE lets the copy overwrite a library left by an earlier run, so each run starts from the
  // template.
  for (Library& lib : arrLibs)
    report.Check(
        CopyFileA((strBuilder + "resources_empty.dat").c_str(), lib.strFile.c_str(), FALSE),
        "copy template to " + lib.strFile);
  const std::vector<std::string> arrFiles = SourceFiles(pDevice, strBuilder, arrEntries, report);
  for (const Library& lib : arrLibs) AddFiles(lib, arrLibs, strBuilder, arrFiles, report);
  // The modules are opened only after all the updates are committed, since a commit rewrites the
  // file that a module would be mapped from.
  for (Library& lib : arrLibs)
    report.Check((lib.hModule = LoadLibraryExA(lib.strFile.c_str(), nullptr,
                                               LOAD_LIBRARY_AS_DATAFILE)) != nullptr,
                 "open " + lib.strFile);
  for (const std::string& strPath : arrFiles) {
    const Library& lib = LibraryFor(arrLibs, strPath);
    if (lib.hModule) LoadFromLibrary(pDevice, lib, strPath, arrEntries, report);
  }
  // LoadFromLibrary has released its effects, meshes and textures by now, so the modules can go.
  for (Library& lib : arrLibs)
    if (lib.hModule) FreeLibrary(lib.hModule);
  CheckSoundLibrary(strBuilder, strWorkDir, report);
}

}  // namespace probe
