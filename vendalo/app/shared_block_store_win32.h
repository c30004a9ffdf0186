#pragma once
// The ad blocks in named shared memory, backed by the paging file.

#include "vendalo/service/service_ports.h"

class SharedBlockStore : public SharedMemoryPort {
 public:
  static SharedBlockStore* Instance();

  BlockCreateResult CreateBlock(const std::string& strName, uint64_t nSize,
                                SharedBlock& block) override;
  void ReleaseBlock(SharedBlock& block) override;
};
