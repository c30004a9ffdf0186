// Which resource library holds which builder file, written down once. The client's table
// of game kinds names each kind's game library; a builder path that names a game
// library's folder belongs to that library, any other resource file to the common
// library. Looking a resource up and building a library follow the same rule, so a
// library built from the builder folder can take every file that belongs to it: what any
// later start of any kind may ask for, whatever room variant it draws.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_kind/game_kind.h"

constexpr std::string_view COMMON_LIBRARY = "resources.dat";

struct GameLibrary {
  std::string strFolder;  // a builder path that holds this text belongs to the library
  std::string strFile;
};

class LibraryChoice {
 public:
  LibraryChoice() = default;
  // The client's table of game kinds; its rows are kept as they are.
  explicit LibraryChoice(GameKindTable arrKinds) : m_arrKinds(std::move(arrKinds)) {}

  // The game library of a kind; none for a kind the table does not hold.
  std::optional<GameLibrary> GameLibraryOf(uint32_t nKind) const;
  // The library file a builder path belongs to: the first game library of the table whose
  // folder the path names, else the current one when the path names its folder, else the
  // common library. The current game library covers a start without a table.
  std::string LibraryFileOf(std::string_view strPath, const GameLibrary& current) const;
  // Whether a builder file is a resource a library holds: effects, meshes and images. The
  // sounds have a library of their own; templates and build stamps belong to none.
  static bool IsResourceFile(std::string_view strPath);

 private:
  GameKindTable m_arrKinds;
};
