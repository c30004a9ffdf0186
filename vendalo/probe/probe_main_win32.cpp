// VendaloProbe: looks at a running ad service from outside, as a game client would.
//   VendaloProbe            lists the published blocks: cells, image size and format
//   VendaloProbe quit|reload|query
// Exit code 0 when every block reads and D3DX accepts its image, 1 otherwise.

#include <windows.h>
#include <d3dx9.h>

#include <cstdio>
#include <cstring>

#include "engine/adblock/ad_link_protocol.h"
#include "vendalo/probe/ad_block_reader_win32.h"

namespace {

int SendCommand(const char* szCommand) {
  const uint32_t nCommand = std::strcmp(szCommand, "quit") == 0     ? PROVIDER_CMD_QUIT
                            : std::strcmp(szCommand, "reload") == 0 ? PROVIDER_CMD_RELOAD
                                                                    : PROVIDER_CMD_QUERY;
  LRESULT nAnswer = 0;
  if (!SendAdServiceCommand(nCommand, nAnswer)) {
    std::printf("no ad service\n");
    return 1;
  }
  std::printf("%s: %lld\n", szCommand, (long long)nAnswer);
  return 0;
}

bool PrintBlock(int nIndex) {
  AdBlockCopy block;
  if (ReadAdBlock(nIndex, block) != ADBLOCK_OK) {
    std::printf("%s: unreadable\n", AdBlockName(nIndex).c_str());
    return false;
  }
  D3DXIMAGE_INFO info = {};
  const bool bImage = SUCCEEDED(
      D3DXGetImageInfoFromFileInMemory(block.arrImage.data(), UINT(block.arrImage.size()), &info));
  std::printf("%s: %zu bytes, %ux%u, cells", AdBlockName(nIndex).c_str(), block.arrImage.size(),
              bImage ? info.Width : 0, bImage ? info.Height : 0);
  for (uint32_t nId : block.arrCellIds) {
    std::printf(" %u", nId);
  }
  std::printf("%s\n", bImage ? "" : " (not an image)");
  return bImage;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    return SendCommand(argv[1]);
  }
  LRESULT nCount = 0;
  if (!SendAdServiceCommand(PROVIDER_CMD_QUERY, nCount) || nCount < 0) {
    std::printf("ad service: %s\n", nCount < 0 ? "failed" : "not running");
    return 1;
  }
  bool bAllGood = true;
  for (int i = 0; i < int(nCount); ++i) {
    bAllGood = PrintBlock(i) && bAllGood;
  }
  return bAllGood ? 0 : 1;
}
