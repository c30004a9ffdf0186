// The shared block in which the ad service hands one ad image to the clients:
//   +0   u32 offset of the image from the block's start (140)
//   +4   u32 number of cell ids (1 to 32)
//   +8   32 x u32 cell ids
//   +136 u32 image size in bytes (the word just before the image)
//   +140 image bytes
// The block comes from another process, so every offset and size is checked against
// the mapped view before anything is read.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t AD_BLOCK_MAX_CELLS = 32;

struct AdImage {
  const uint8_t* pBytes = nullptr;
  size_t nSize = 0;
};

// Finds the image in a mapped block of nViewSize bytes; false when the block's offset or
// size would place it (or its size word) outside the view, or the image is empty.
bool LocateAdImage(const uint8_t* pView, uint64_t nViewSize, AdImage& image);

// The cell ids a block lists, at most AD_BLOCK_MAX_CELLS; 0 for a block too short.
size_t ReadAdBlockCells(const uint8_t* pView, uint64_t nViewSize,
                        uint32_t (&arrCells)[AD_BLOCK_MAX_CELLS]);
