#pragma once
// The shared ad image block: one named shared-memory block per distinct ad image, written
// by the ad service and read by the game clients. Layout, every number an unsigned 32-bit
// little-endian word:
//   +0    offset of the image from the start of the block (140 as the service writes it)
//   +4    number of cell ids in use, 1 to 32
//   +8    32 cell ids that show this image (entries past the count are 0)
//   +136  image size in bytes (a reader takes it from the word just before the image)
//   +140  the image bytes, an image file as the texture loader reads it from memory
// The id count may grow while a reader has the block mapped; nothing else changes.

#include <cstddef>
#include <cstdint>
#include <string>

constexpr uint32_t SHARED_BLOCK_HEADER_SIZE = 140;
constexpr uint32_t MAX_BLOCK_CELLS = 32;
// Images come from the network: anything larger is refused rather than published.
constexpr uint32_t MAX_AD_CONTENT_SIZE = 16u * 1024u * 1024u;

// "sharedata_%d" with the block's number.
std::string AdBlockName(int nIndex);

// Header plus content, computed in 64 bits so no content size can wrap it.
uint64_t AdBlockSize(uint64_t nContentSize);

// Writes a fresh block listing one cell. pBlock must hold AdBlockSize(nContentSize) bytes;
// false (and nothing written) when nBlockSize is short or the image is above the limit.
bool EncodeAdBlock(uint8_t* pBlock, uint64_t nBlockSize, uint32_t nCellId, const void* pContent,
                   uint32_t nContentSize);

// Lists one more cell in a block written by EncodeAdBlock; false when it lists 32 already.
bool AddAdBlockCell(uint8_t* pBlock, uint32_t nCellId);

enum AdBlockStatus {
  ADBLOCK_OK,
  ADBLOCK_TOO_SMALL,   // shorter than the fixed header
  ADBLOCK_BAD_OFFSET,  // the image offset leaves no room for the size word or lies outside
  ADBLOCK_BAD_SIZE,    // the image runs past the end of the mapping
};

// What a reader takes from a block. pContent points into the caller's mapping.
struct AdBlockView {
  uint32_t nIdCount = 0;
  uint32_t arrCellIds[MAX_BLOCK_CELLS] = {};
  const uint8_t* pContent = nullptr;
  uint32_t nContentSize = 0;
};

// Reads a block of nMappedSize bytes that came from another process: every offset and size
// is checked in 64 bits against the mapping, and an id count above 32 is read as 32.
AdBlockStatus DecodeAdBlock(const uint8_t* pBlock, uint64_t nMappedSize, AdBlockView& view);
