// How a resource's name chooses where its data comes from, and how a source path
// becomes the name of its entry in a resource library.
#pragma once

#include <string>
#include <string_view>

constexpr std::string_view FILE_PREFIX = "file:";
constexpr std::string_view MEM_PREFIX = "mem:";
constexpr std::string_view RENDER_TARGET_FILE = "render_target";
constexpr std::string_view BUILDER_FOLDER = "BuilderData/";
constexpr std::string_view EMPTY_LIBRARY = "resources_empty.dat";

enum TEXTURE_SOURCE {
  SOURCE_FILE,       // "file:" + disk path
  SOURCE_MEM,        // "mem:" + name of an ad image block
  SOURCE_DESCRIBED,  // described by the current effect (library file or render target)
};

// The source of a texture name; strRest receives the path or block name.
TEXTURE_SOURCE GetTextureSource(std::string_view strName, std::string& strRest);

// The library entry name of a source path: the path in capitals.
std::string LibraryEntryName(std::string_view strPath);

// Where a mesh's .x file lies: below "Meshes/" when the file names no folder.
std::string MeshSourcePath(std::string_view strBuilder, std::string_view strFile);

// The font weight of a description's "weight" value (1, 2, 3 are bold steps).
int FontWeight(int nWeight);

// In low-memory mode textures larger than 128 pixels in either direction load at half
// size, except interface textures, which must stay sharp.
bool HalveInLowMemory(bool bLowMemory, std::string_view strEntryName, unsigned nWidth,
                      unsigned nHeight);
