#pragma once
// What the ad service's platform-free core needs from the system: named shared memory for
// the image blocks, and the window thread's message queue and a sleep for the worker.
// The Windows program implements both; tests put fakes in their place.

#include <cstdint>
#include <string>

// One published block as the service keeps it.
struct SharedBlock {
  void* hMapping = nullptr;  // the platform's handle of the named mapping
  uint8_t* pView = nullptr;  // the service's writable view of the whole block
  uint64_t nContentId = 0;   // the SDK's identity of the image in the block
};

enum BlockCreateResult {
  BLOCK_CREATED,
  BLOCK_NAME_IN_USE,  // a mapping of that name exists already (a client may still hold it)
  BLOCK_FAILED,
};

class SharedMemoryPort {
 public:
  virtual ~SharedMemoryPort() = default;
  // Creates a new named mapping of exactly nSize bytes and maps all of it writable into
  // block. Anything but BLOCK_CREATED leaves block untouched and nothing open.
  virtual BlockCreateResult CreateBlock(const std::string& strName, uint64_t nSize,
                                        SharedBlock& block) = 0;
  virtual void ReleaseBlock(SharedBlock& block) = 0;
};

class ServiceThreadPort {
 public:
  virtual ~ServiceThreadPort() = default;
  // The worker's pause between SDK retries.
  virtual void Sleep(uint32_t nMilliseconds) = 0;
  // The worker's one completion message to the window thread (WM_PROVIDER_READY).
  virtual void PostReady(uint32_t nOutcome, int32_t nCode) = 0;
  // Ends the window thread's message loop with exit code 0.
  virtual void PostQuit() = 0;
};
