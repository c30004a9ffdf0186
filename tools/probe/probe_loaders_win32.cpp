/*
 * Loads effects, textures, fonts, meshes and waves from the source folder and holds the content
 * checks that are run again on what comes back out of the built libraries. Each effect leads to
 * its textures and font sizes through annotations on its parameters, while meshes and waves are
 * found by name. Results go to the shared Report, and a failed load skips just the checks that
 * depend on it. The wave check also fills a device buffer when g_pSound is set, so main creates
 * the sound device before the checks start.
 */
#include <cstring>
#include <fstream>
#include <iterator>

#include "tools/probe/probe.h"

namespace probe {

// The order fixes the resource numbers in the sound library: CLOCK_TICKS at index 13 becomes
// resource 14. The name plus .wav is also the source file. CheckSoundLibrary reads back 18
// numbers, so a new name means changing that loop too.
const char* const SOUND_NAMES[18] = {"BALL_HIT_BALL_1",    "BALL_HIT_BALL_2",     "BALL_CUSHION",
                                     "DROP_INTO_POCKET_1", "DROP_INTO_POCKET_2",  "HIT_CUE_BALL_1",
                                     "HIT_CUE_BALL_2",     "PLACE_BALL_ON_TABLE", "BALL_GROUP_1",
                                     "BALL_GROUP_2",       "BALL_GROUP_3",        "BALL_GROUP_4",
                                     "SHUFFLE_RACK",       "CLOCK_TICKS",         "SHOT_TIMEOUT",
                                     "CHAT_MESSAGE",       "FOUL_NOTIFY",         "CUE_CHALKING"};

// The caller owns the returned effect and must release it. A failure is already recorded here and
// comes back as null, so callers test only the pointer.
ID3DXEffect* LoadEffectFile(IDirect3DDevice9* pDevice, const std::string& strPath, Report& report) {
  ID3DXEffect* pEffect = nullptr;
  HRESULT hr = D3DXCreateEffectFromFileA(pDevice, strPath.c_str(), nullptr, nullptr,
                                         D3DXFX_NOT_CLONEABLE, nullptr, &pEffect, nullptr);
  report.Check(SUCCEEDED(hr) && pEffect, "effect " + strPath);
  return pEffect;
}

namespace {

// Returns a copy that outlives the effect. A missing annotation, one that is not a string and an
// empty one all give an empty string, so callers test for empty alone.
std::string StringAnnotation(ID3DXEffect* pEffect, D3DXHANDLE hParam, const char* szKey) {
  LPCSTR sz = nullptr;
  D3DXHANDLE hAnno = pEffect->GetAnnotationByName(hParam, szKey);
  return hAnno && SUCCEEDED(pEffect->GetString(hAnno, &sz)) && sz ? sz : "";
}

// A missing annotation and a stored 0 both give 0, which is why the caller asks for a size above
// 0.
int IntAnnotation(ID3DXEffect* pEffect, D3DXHANDLE hParam, const char* szKey) {
  INT n = 0;
  D3DXHANDLE hAnno = pEffect->GetAnnotationByName(hParam, szKey);
  return hAnno && SUCCEEDED(pEffect->GetInt(hAnno, &n)) ? n : 0;
}

// Finding a technique does not prove that the device accepts it, so its first pass is begun and
// ended without drawing.
void CheckTechnique(ID3DXEffect* pEffect, const std::string& strName, Report& report) {
  D3DXHANDLE hTech = pEffect->GetTechniqueByName(strName.c_str());
  if (!report.Check(hTech != nullptr, "technique " + strName)) return;
  UINT nPasses = 0;
  bool bOk = SUCCEEDED(pEffect->SetTechnique(hTech)) && SUCCEEDED(pEffect->Begin(&nPasses, 2)) &&
             nPasses > 0;
  if (bOk) {
    // EndPass is called only after a BeginPass that succeeded, but End follows in either case to
    // close the Begin above.
    bOk = SUCCEEDED(pEffect->BeginPass(0)) && SUCCEEDED(pEffect->EndPass());
    pEffect->End();
  }
  report.Check(bOk, "technique " + strName + " runs its pass");
}

}  // namespace

// Compares an effect with the resource list. Kinds other than mesh, technique and texture are
// treated as fonts, so a new kind in the list needs its own branch here.
void CheckEffect(ID3DXEffect* pEffect, const EffectSet& set,
                 const std::vector<manifest::Entry>& arrEntries, Report& report) {
  for (const manifest::Entry& entry : arrEntries) {
    if (!InSet(entry, set) || entry.strKind == "mesh") continue;
    if (entry.strKind == "technique") {
      CheckTechnique(pEffect, entry.strName, report);
      continue;
    }
    D3DXHANDLE hParam = pEffect->GetParameterByName(nullptr, entry.strName.c_str());
    if (!report.Check(hParam != nullptr, set.strEffect + " describes " + entry.strName)) continue;
    if (entry.strKind == "texture")
      report.Check(!StringAnnotation(pEffect, hParam, "file").empty(),
                   entry.strName + " has a file");
    else
      report.Check(IntAnnotation(pEffect, hParam, "size") > 0 &&
                       !StringAnnotation(pEffect, hParam, "typeface").empty(),
                   entry.strName + " has size and typeface");
  }
  // Cup is looked up by its fixed name because the loop skips mesh entries; its annotation has to
  // be the bare mesh name, without folder or extension.
  D3DXHANDLE hCup = pEffect->GetParameterByName(nullptr, "Cup");
  report.Check(hCup && StringAnnotation(pEffect, hCup, "file") == "Cup", "mesh description Cup");
}

void CheckMesh(ID3DXMesh* pMesh, const manifest::Entry& entry, Report& report) {
  // As the client: adjacency with epsilon 0, then an attribute-sorting optimisation.
  // This Wine refuses the vertex-cache flag (E_NOTIMPL) and builds the attribute table
  // with the sort alone, as its DrawSubset does on its own when the table is missing.
  std::vector<DWORD> arrAdjacency(pMesh->GetNumFaces() * 3);
  // Three entries per face, one for the neighbour across each edge.
  pMesh->GenerateAdjacency(0.0f, arrAdjacency.data());
  // Only the second attempt is reported, so refusing the vertex-cache flag is no failure by
  // itself. The mesh is reordered in place.
  if (FAILED(pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT | D3DXMESHOPT_VERTEXCACHE,
                                    arrAdjacency.data(), nullptr, nullptr, nullptr)))
    report.Check(SUCCEEDED(pMesh->OptimizeInplace(D3DXMESHOPT_ATTRSORT, arrAdjacency.data(),
                                                  nullptr, nullptr, nullptr)),
                 entry.strName + " sorts by attribute");
  DWORD nAttributes = 0;
  // A null table asks for the number of entries only, one per subset.
  pMesh->GetAttributeTable(nullptr, &nAttributes);
  report.Check(nAttributes == static_cast<DWORD>(entry.nSubsets),
               entry.strName + " has " + std::to_string(entry.nSubsets) + " subsets (found " +
                   std::to_string(nAttributes) + ")");
  report.Check((pMesh->GetOptions() & D3DXMESH_32BIT) == 0, entry.strName + " has 16-bit indices");
  if (entry.bDummy)
    report.Check(pMesh->GetNumVertices() == 4 && pMesh->GetNumFaces() == 2,
                 entry.strName + " is a 4-vertex quad");
}

// Null until main creates the device. CheckWave then still tests the header and skips the buffer.
IDirectSound8* g_pSound = nullptr;

// The sound device plays what it is given: a secondary buffer of the wave's own
// format, filled with its samples, as the client's sound player makes them.
void CheckWave(const void* pData, size_t nSize, const std::string& strWhat, Report& report) {
  const char* p = static_cast<const char*>(pData);
  uint32_t nData = 0;
  // The data size sits at offset 40 and stays 0 for input too short to hold a header.
  if (nSize >= 44) std::memcpy(&nData, p + 40, 4);
  // The length test comes first so that the comparisons stay inside the input. Samples must start
  // at byte 44, so a wave with another chunk before its data fails. With 1044 bytes in all, a data
  // size of 1000 passes and 1001 fails.
  if (!report.Check(nSize >= 44 && !std::memcmp(p, "RIFF", 4) && !std::memcmp(p + 8, "WAVE", 4) &&
                        !std::memcmp(p + 12, "fmt ", 4) && !std::memcmp(p + 36, "data", 4) &&
                        44 + static_cast<size_t>(nData) <= nSize && nData > 0,
                    strWhat + " is a 44-byte-header wave") ||
      !g_pSound)
    return;
  WAVEFORMATEX format = {};
  // The header holds 16 format bytes, at offsets 20 to 35; cbSize, which follows them in the
  // structure, stays 0 from the initialiser.
  std::memcpy(&format, p + 20, 16);
  DSBUFFERDESC desc = {};
  desc.dwSize = sizeof(desc);
  desc.dwFlags = DSBCAPS_CTRLVOLUME;
  desc.dwBufferBytes = nData;
  desc.lpwfxFormat = &format;
  IDirectSoundBuffer* pBuffer = nullptr;
  void* pAudio = nullptr;
  DWORD nAudio = 0;
  // Lock is reached only when the buffer exists. Locking the whole buffer from offset 0 cannot
  // wrap round, so no second region is requested.
  bool bOk = SUCCEEDED(g_pSound->CreateSoundBuffer(&desc, &pBuffer, nullptr)) &&
             SUCCEEDED(pBuffer->Lock(0, nData, &pAudio, &nAudio, nullptr, nullptr, 0));
  if (bOk) {
    std::memcpy(pAudio, p + 44, nAudio);
    pBuffer->Unlock(pAudio, nAudio, nullptr, 0);
  }
  // The buffer can exist although Lock failed, so the pointer decides here and not bOk.
  if (pBuffer) pBuffer->Release();
  report.Check(bOk, strWhat + " fills a sound buffer");
}

void CheckResourcesFromFiles(IDirect3DDevice9* pDevice, const std::string& strBuilder,
                             const std::vector<manifest::Entry>& arrEntries, Report& report) {
  for (const EffectSet& set : EffectSets()) {
    ID3DXEffect* pEffect = LoadEffectFile(pDevice, strBuilder + set.strEffect, report);
    if (!pEffect) continue;
    for (const manifest::Entry& entry : arrEntries) {
      if (!InSet(entry, set) || entry.strKind != "texture") continue;
      LPCSTR szFile = nullptr;
      D3DXHANDLE hParam = pEffect->GetParameterByName(nullptr, entry.strName.c_str());
      D3DXHANDLE hAnno = hParam ? pEffect->GetAnnotationByName(hParam, "file") : nullptr;
      // Skipped without a report, because CheckEffect already counts a missing file annotation as
      // a failure.
      if (!hAnno || FAILED(pEffect->GetString(hAnno, &szFile))) continue;
      IDirect3DTexture9* pTexture = nullptr;
      HRESULT hr = D3DXCreateTextureFromFileExA(
          pDevice, (strBuilder + szFile).c_str(), D3DX_DEFAULT, D3DX_DEFAULT, 0, 0, D3DFMT_UNKNOWN,
          D3DPOOL_MANAGED, D3DX_FILTER_NONE, D3DX_DEFAULT, 0, nullptr, nullptr, &pTexture);
      if (report.Check(SUCCEEDED(hr), "texture " + std::string(szFile))) pTexture->Release();
    }
    for (const manifest::Entry& entry : arrEntries) {
      if (!InSet(entry, set) || entry.strKind != "font") continue;
      D3DXHANDLE hParam = pEffect->GetParameterByName(nullptr, entry.strName.c_str());
      INT nSize = 0;
      // The height comes from the annotation, while the typeface is fixed to Arial below.
      pEffect->GetInt(pEffect->GetAnnotationByName(hParam, "size"), &nSize);
      ID3DXFont* pFont = nullptr;
      HRESULT hr =
          D3DXCreateFontA(pDevice, nSize, 0, FW_NORMAL, 1, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial", &pFont);
      if (report.Check(SUCCEEDED(hr), "font " + entry.strName)) pFont->Release();
    }
    pEffect->Release();
  }
  // Meshes do not depend on an effect, so this loop stands outside the one over the sets and loads
  // each entry once.
  for (const manifest::Entry& entry : arrEntries) {
    if (entry.strKind != "mesh") continue;
    ID3DXMesh* pMesh = nullptr;
    HRESULT hr =
        D3DXLoadMeshFromXA((strBuilder + MeshFile(entry.strName)).c_str(), D3DXMESH_MANAGED,
                           pDevice, nullptr, nullptr, nullptr, nullptr, &pMesh);
    if (!report.Check(SUCCEEDED(hr) && pMesh, "mesh " + entry.strName)) continue;
    CheckMesh(pMesh, entry, report);
    pMesh->Release();
  }
  for (const char* szName : SOUND_NAMES) {
    std::ifstream in(strBuilder + "Sounds/" + szName + ".wav", std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. A missing file
    // gives no bytes and fails the length test in CheckWave.
    std::string strBytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CheckWave(strBytes.data(), strBytes.size(), std::string("wave ") + szName, report);
  }
}

}  // namespace probe
