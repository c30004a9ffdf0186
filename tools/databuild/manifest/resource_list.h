// The list of names the client's code asks for (data/manifest/resource_names.txt):
// techniques, textures, fonts and meshes by section, ranges expanded; each object of the
// room table counts as its mesh.
#pragma once

#include <string>
#include <vector>

namespace manifest {

struct Entry {
  std::string strSection;  // "room", "interface", "boardgames", "backgammon"
  std::string strKind;     // "technique", "texture", "font", "mesh"
  std::string strName;
  int nSubsets = 0;     // meshes only
  bool bDummy = false;  // ad-board dummy mesh: 4 vertices, 2 faces
};

// Gives false with "line N: message" for a line it cannot read.
bool ParseResourceList(const std::string& strText, std::vector<Entry>& arrOut,
                       std::string& strError);

}  // namespace manifest
