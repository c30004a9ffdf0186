#include "tools/databuild/manifest/interface_layout.h"

#include <sstream>

namespace manifest {

namespace {

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

uint32_t BigEndian32(const std::string& strBytes, size_t nAt) {
  uint32_t nValue = 0;
  for (size_t i = 0; i < 4; ++i) nValue = (nValue << 8) | static_cast<uint8_t>(strBytes[nAt + i]);
  return nValue;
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

bool ReadPngSize(const std::string& strBytes, int& nWidth, int& nHeight) {
  static const char SIGNATURE[] = "\x89PNG\r\n\x1a\n";
  if (strBytes.size() < 24 || strBytes.compare(0, 8, SIGNATURE, 8) != 0 ||
      strBytes.compare(12, 4, "IHDR") != 0)
    return false;
  const uint32_t nW = BigEndian32(strBytes, 16), nH = BigEndian32(strBytes, 20);
  if (nW == 0 || nH == 0 || nW > 0x7FFFFFFF || nH > 0x7FFFFFFF) return false;
  nWidth = static_cast<int>(nW);
  nHeight = static_cast<int>(nH);
  return true;
}

}  // namespace manifest
