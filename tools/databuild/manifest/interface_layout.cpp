#include "tools/databuild/manifest/interface_layout.h"

#include <sstream>

#include "engine/base/little_endian.h"

namespace manifest {

namespace {

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

uint32_t BigEndian32(const std::string& strBytes, size_t nAt) {
  uint32_t nValue = 0;
  for (size_t i = 0; i < 4; ++i) nValue = (nValue << 8) | static_cast<uint8_t>(strBytes[nAt + i]);
  return nValue;
}

uint32_t LittleEndian32(const std::string& strBytes, size_t nAt) {
  return ReadU32(reinterpret_cast<const uint8_t*>(strBytes.data() + nAt));
}

bool SetSize(uint32_t nW, uint32_t nH, int& nWidth, int& nHeight) {
  if (nW == 0 || nH == 0 || nW > 0x7FFFFFFF || nH > 0x7FFFFFFF) return false;
  nWidth = static_cast<int>(nW);
  nHeight = static_cast<int>(nH);
  return true;
}

}  // namespace

bool ParseLayoutTable(const std::string& strText, std::vector<TextureLayout>& arrOut,
                      std::string& strError) {
  arrOut.clear();
  std::istringstream in(strText);
  std::string strLine;
  for (int nLine = 1; std::getline(in, strLine); ++nLine) {
    std::istringstream words(strLine);
    TextureLayout layout;
    if (!(words >> layout.strName) || layout.strName[0] == '#') continue;
    // Textures load at their own size only when both sides are powers of two; a
    // rescaled texture would no longer be addressed pixel for pixel.
    const bool bRead = static_cast<bool>(words >> layout.nWidth >> layout.nHeight >> layout.nCells);
    if (!bRead || !IsPowerOfTwo(layout.nWidth) || !IsPowerOfTwo(layout.nHeight) ||
        layout.nCells <= 0 || layout.nWidth % layout.nCells != 0) {
      strError = "line " + std::to_string(nLine) +
                 ": needs NAME WIDTH HEIGHT CELLS, powers of two, whole cells";
      return false;
    }
    arrOut.push_back(layout);
  }
  return true;
}

// A PNG's IHDR chunk comes first, width before height; a DDS header (its size word
// 124 after the magic) holds height before width.
bool ReadImageSize(const std::string& strBytes, int& nWidth, int& nHeight) {
  static const char PNG_SIGNATURE[] = "\x89PNG\r\n\x1a\n";
  if (strBytes.size() >= 24 && strBytes.compare(0, 8, PNG_SIGNATURE, 8) == 0 &&
      strBytes.compare(12, 4, "IHDR") == 0)
    return SetSize(BigEndian32(strBytes, 16), BigEndian32(strBytes, 20), nWidth, nHeight);
  if (strBytes.size() >= 128 && strBytes.compare(0, 4, "DDS ") == 0 &&
      LittleEndian32(strBytes, 4) == 124)
    return SetSize(LittleEndian32(strBytes, 16), LittleEndian32(strBytes, 12), nWidth, nHeight);
  return false;
}

}  // namespace manifest
