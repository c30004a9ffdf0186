// The cell layouts of the interface textures (data/manifest/interface_layouts.txt) and
// the size of a built image, so the manifest check can hold one against the other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace manifest {

struct TextureLayout {
  std::string strName;
  int nWidth = 0;
  int nHeight = 0;
  int nCells = 0;  // side by side, left to right
};

// Gives false with "line N: message" for a row without a name, a positive size and a
// cell count that divides the width into whole cells.
bool ParseLayoutTable(const std::string& strText, std::vector<TextureLayout>& arrOut,
                      std::string& strError);

// Width and height from a PNG's or a DDS file's header; false when the bytes are neither.
bool ReadImageSize(const std::string& strBytes, int& nWidth, int& nHeight);

}  // namespace manifest
