/*
 * Maps a few mesh names to face counts by name hash, in a table built on the first call; 0 stands
 * for a name not listed.
 */
#include "engine/meshbuilder/simplify_table.h"

#include <unordered_map>

#include "engine/base/name_hash.h"

uint32_t SimplifiedFaceCount(std::string_view strName) {
  static const std::unordered_map<uint32_t, uint32_t> s_mapFaces = {
      {NameHash("Ball_572mm"), 1700},
      {NameHash("Ball_525mm"), 1700},
      {NameHash("BallDraft_572mm"), 500},
      {NameHash("BallDraft_525mm"), 500},
  };
  auto it = s_mapFaces.find(NameHash::OfString(strName));
  return it == s_mapFaces.end() ? 0 : it->second;
}
