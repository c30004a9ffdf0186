/*
 * Settles on a DirectX version and packs it into the number that goes into the failure code.
 * ChooseDxVersion takes the DxDiag answer if it has one, and only otherwise lets
 * DxVersionFromFiles walk the threshold table, asking the caller's reader for each file. Nothing
 * here calls the platform itself, so the same rules run over real libraries or over a made-up set
 * of files.
 */
#include "engine/dxversion/dx_version.h"

#include <cctype>

#include "engine/base/application_error.h"

namespace {

constexpr uint64_t ANY_VERSION = 0;

// A row holds when the file's version is at least the threshold for its first part:
// rows with two thresholds name one for files numbered 4.x and one for 5.x.
struct Threshold {
  const char* pszFile;
  uint64_t nAtLeast4;
  uint64_t nAtLeast5;  // 0: the row has one threshold, compared whatever the first part
  DxVersionParts result;
};

constexpr Threshold THRESHOLDS[] = {
    {"ddraw.dll", MakeFileVersion(4, 2, 0, 95), 0, {1, 0, 0}},
    {"ddraw.dll", MakeFileVersion(4, 3, 0, 1096), 0, {2, 0, 0}},
    {"ddraw.dll", MakeFileVersion(4, 4, 0, 68), 0, {3, 0, 0}},
    {"d3drg8x.dll", MakeFileVersion(4, 4, 0, 70), 0, {3, 0, 'a'}},
    {"ddraw.dll", MakeFileVersion(4, 5, 0, 155), 0, {5, 0, 0}},
    {"ddraw.dll", MakeFileVersion(4, 6, 0, 318), 0, {6, 0, 0}},
    {"ddraw.dll", MakeFileVersion(4, 6, 0, 436), 0, {6, 1, 0}},
    {"dplayx.dll", MakeFileVersion(4, 6, 3, 518), 0, {6, 1, 'a'}},
    {"ddraw.dll", MakeFileVersion(4, 7, 0, 700), 0, {7, 0, 0}},
    {"dinput.dll", MakeFileVersion(4, 7, 0, 716), 0, {7, 0, 'a'}},
    {"ddraw.dll", MakeFileVersion(4, 8, 0, 400), MakeFileVersion(5, 1, 2258, 400), {8, 0, 0}},
    {"d3d8.dll", MakeFileVersion(4, 8, 1, 881), MakeFileVersion(5, 1, 2600, 881), {8, 1, 0}},
    {"d3d8.dll", MakeFileVersion(4, 8, 1, 901), MakeFileVersion(5, 1, 2600, 901), {8, 1, 'a'}},
    {"mpg2splt.ax", MakeFileVersion(6, 3, 1, 885), 0, {8, 1, 'b'}},
    {"dpnet.dll", MakeFileVersion(4, 9, 0, 134), MakeFileVersion(5, 2, 3677, 134), {8, 2, 0}},
    {"d3d9.dll", ANY_VERSION, 0, {9, 0, 0}},
};

bool Holds(const Threshold& row, uint64_t nVersion) {
  if (row.nAtLeast5 == 0) return nVersion >= row.nAtLeast4;
  switch (nVersion >> 48) {
    case 4:
      return nVersion >= row.nAtLeast4;
    case 5:
      return nVersion >= row.nAtLeast5;
    default:
      return false;
  }
}

}  // namespace

uint32_t PackDxVersion(const DxVersionParts& parts) {
  // The cast matters: tolower is undefined for a negative char.
  const int cLower = std::tolower(static_cast<unsigned char>(parts.cLetter));
  const uint32_t nLetter = (cLower >= 'a' && cLower <= 'z') ? cLower - 'a' + 1 : 0;
  // The minor number must stay below 256, or it would carry into the major one. 8.1b gives (8 *
  // 256 + 1) * 256 + 2 = 0x00080102.
  return ((parts.nMajor * 256) + parts.nMinor) * 256 + nLetter;
}

std::optional<DxVersionParts> DxVersionFromFiles(const FileVersionReader& readVersion) {
  std::optional<DxVersionParts> result;
  // The walk goes on after a match, and an unreadable file merely skips its row, so what earlier
  // rows found stands.
  for (const Threshold& row : THRESHOLDS) {
    const std::optional<uint64_t> nVersion = readVersion(row.pszFile);
    if (nVersion && Holds(row, *nVersion)) result = row.result;
  }
  return result;
}

std::optional<uint32_t> ChooseDxVersion(const std::optional<DxVersionParts>& viaDxDiag,
                                        const FileVersionReader& readVersion) {
  if (viaDxDiag) return PackDxVersion(*viaDxDiag);
  if (auto viaFiles = DxVersionFromFiles(readVersion)) return PackDxVersion(*viaFiles);
  return std::nullopt;
}

uint32_t DirectXFailureCode(const std::optional<uint32_t>& nVersion) {
  return nVersion ? ERR_D3D_CREATE | *nVersion : ERR_D3D_CREATE_NO_VERSION;
}
