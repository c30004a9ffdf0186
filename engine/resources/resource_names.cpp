/*
 * Turns resource names, paths and description values into load decisions using only the arguments,
 * with no file access and no kept state. The halving check reuses the entry name's capitals to
 * ignore case.
 */
#include "engine/resources/resource_names.h"

#include <cctype>

// The match is case-sensitive, and substr stops at the end of a name shorter than the prefix.
TEXTURE_SOURCE GetTextureSource(std::string_view strName, std::string& strRest) {
  for (auto [prefix, source] : {std::pair{FILE_PREFIX, SOURCE_FILE}, {MEM_PREFIX, SOURCE_MEM}}) {
    if (strName.substr(0, prefix.size()) == prefix) {
      strRest = strName.substr(prefix.size());
      return source;
    }
  }
  strRest = strName;
  return SOURCE_DESCRIBED;
}

std::string LibraryEntryName(std::string_view strPath) {
  std::string strName(strPath);
  // toupper is undefined for negative values, which a plain char above 127 can have.
  for (char& c : strName) c = char(std::toupper(static_cast<unsigned char>(c)));
  return strName;
}

std::string MeshSourcePath(std::string_view strBuilder, std::string_view strFile) {
  std::string strPath(strBuilder);
  if (strFile.find('/') == std::string_view::npos) strPath += "Meshes/";
  strPath += strFile;
  strPath += ".x";
  return strPath;
}

int FontWeight(int nWeight) {
  switch (nWeight) {
    case 1:
      return 700;
    case 2:
      return 800;
    case 3:
      return 900;
    default:
      return nWeight;
  }
}

bool HalveInLowMemory(bool bLowMemory, std::string_view strEntryName, unsigned nWidth,
                      unsigned nHeight) {
  if (!bLowMemory || LibraryEntryName(strEntryName).find("INTERFACE") != std::string::npos)
    return false;
  // Strictly larger: 128 x 128 stays whole, 64 x 129 is halved.
  return nWidth > 128 || nHeight > 128;
}
