// Which DirectX is installed, for the error code of a client whose Direct3D object cannot
// be created: the DxDiag provider's answer when it gives one, else the file versions of
// system libraries against the thresholds at which each release shipped them.
//
// A version number is ((major * 256) + minor) * 256 + letter, letter 0 for none and 1 to
// 26 for 'a' to 'z': 9.0c is 0x00090003. File versions a.b.c.d compare as one 64-bit
// number with a in the top 16 bits.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct DxVersionParts {
  uint32_t nMajor = 0;
  uint32_t nMinor = 0;
  char cLetter = 0;  // 0 or a letter of either case
};

constexpr uint64_t MakeFileVersion(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
  return static_cast<uint64_t>(a) << 48 | static_cast<uint64_t>(b) << 32 |
         static_cast<uint64_t>(c) << 16 | d;
}

// The version resource of a file in the system directory, or nothing when unreadable.
using FileVersionReader = std::function<std::optional<uint64_t>(const char* pszFile)>;

uint32_t PackDxVersion(const DxVersionParts& parts);
// The last row of the threshold table that holds, or nothing when none does.
std::optional<DxVersionParts> DxVersionFromFiles(const FileVersionReader& readVersion);
// DxDiag first, then the files; nothing when neither gives a version.
std::optional<uint32_t> ChooseDxVersion(const std::optional<DxVersionParts>& viaDxDiag,
                                        const FileVersionReader& readVersion);
// The error code stored when the Direct3D object cannot be created.
uint32_t DirectXFailureCode(const std::optional<uint32_t>& nVersion);
