/*
 * Sorts builder paths into resource libraries by the folder text they contain, using the table of
 * game kinds first and the caller's current library second. The extension test stands apart and
 * needs no table.
 */
#include "engine/resources/library_choice.h"

#include <algorithm>
#include <cctype>

std::optional<GameLibrary> LibraryChoice::GameLibraryOf(uint32_t nKind) const {
  for (const GameKindMeaning& row : m_arrKinds)
    if (row.nKind == nKind && row.szFile) return GameLibrary{row.szFolder, row.szFile};
  return std::nullopt;
}

std::string LibraryChoice::LibraryFileOf(std::string_view strPath,
                                         const GameLibrary& current) const {
  // The file is tested first, so a row without a library is passed over before its folder is used.
  for (const GameKindMeaning& row : m_arrKinds)
    if (row.szFile && strPath.find(row.szFolder) != std::string_view::npos) return row.szFile;
  // An empty folder text would be found in every path, so it must not match.
  if (!current.strFolder.empty() && strPath.find(current.strFolder) != std::string_view::npos)
    return current.strFile;
  return std::string(COMMON_LIBRARY);
}

// The kinds D3DX reads: .x meshes, effects, and the image formats of its texture loader.
bool LibraryChoice::IsResourceFile(std::string_view strPath) {
  static const std::string_view s_arrExtensions[] = {
      ".x", ".fx", ".jpg", ".jpeg", ".png", ".bmp", ".dds", ".tga", ".dib", ".hdr", ".pfm", ".ppm"};
  size_t nSlash = strPath.rfind('/');
  size_t nNameStart = nSlash == std::string_view::npos ? 0 : nSlash + 1;
  size_t nDot = strPath.rfind('.');
  // A dot in a folder name, as in "Meshes.x/notes", lies before the name and does not count.
  if (nDot == std::string_view::npos || nDot <= nNameStart)
    return false;  // no extension, or a hidden file such as a build stamp
  std::string strExtension(strPath.substr(nDot));
  for (char& c : strExtension) c = char(std::tolower(static_cast<unsigned char>(c)));
  return std::find(std::begin(s_arrExtensions), std::end(s_arrExtensions), strExtension) !=
         std::end(s_arrExtensions);
}
