// A start in low-memory mode whose builder folder lacks one poster: low-memory mode
// excuses the missing texture, so the room still comes up, but the trace names the
// texture and its file and the library counts it -- a missing file never passes unseen.
// The start runs in its own folder with a copy of the build's builder data.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/application_error.h"
#include "engine/render/render_system_win32.h"
#include "engine/resources/library_store_win32.h"
#include "engine/resources/resource_library.h"
#include "engine/room/pub_hall_win32.h"
#include "engine/settings/game_property.h"
#include "engine/settings/memory_store.h"
#include "engine/setup/setup_record.h"
#include "engine/trace/trace_log.h"

namespace {

const std::string FOLDER = std::string("Z:") + LUDO_LOW_MEMORY_FOLDER;
const std::string BUILDER = std::string("Z:") + LUDO_BUILDER_DATA + "/";
const std::string MISSING = "Textures/Room/poster_1x1_05.jpg";
const GameKindMeaning ANY_BOARD_GAME;  // the board games' room, limits and bindings

// The build's builder data without the missing poster, and no library yet.
void PrepareFolder() {
  CreateDirectoryA(FOLDER.c_str(), nullptr);
  ASSERT_TRUE(SetCurrentDirectoryA(FOLDER.c_str()));
  DeleteFileA("resources.dat");
  DeleteFileA("resources2.dat");
  LibraryStoreWin32 store;
  CreateDirectoryA("BuilderData", nullptr);
  for (const std::string& strName : store.ListFiles(BUILDER)) {
    for (size_t nSlash = strName.find('/'); nSlash != std::string::npos;
         nSlash = strName.find('/', nSlash + 1))
      CreateDirectoryA(("BuilderData/" + strName.substr(0, nSlash)).c_str(), nullptr);
    if (strName != MISSING) {
      ASSERT_TRUE(CopyFileA((BUILDER + strName).c_str(), ("BuilderData/" + strName).c_str(), FALSE))
          << strName;
    }
  }
  DeleteFileA(("BuilderData/" + MISSING).c_str());
}

std::string ReadText(const std::string& strPath) {
  std::ifstream file(strPath);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST(RoomLowMemory, MissingTextureIsExcusedButNamedInTheTraceAndCounted) {
  PrepareFolder();
  ASSERT_TRUE(TraceLog::Instance()->Open("trace.txt"));
  auto pStore = std::make_unique<MemoryStore>();
  pStore->SetRaw("IsFullSceen", STORE_TYPE_DWORD, {0, 0, 0, 0});
  pStore->SetRaw("D3DLowMemory", STORE_TYPE_DWORD, {1, 0, 0, 0});
  GameProperty::UseStore(std::move(pStore));
  _putenv("LUDO_POSTER_SET=1");  // the set that shows poster 5
  PubHallSetLimits(ANY_BOARD_GAME);
  PubHallBuild(ANY_BOARD_GAME, 0, CameraBoard{0, 0, 1800, 1800}, {});
  uint8_t arrOptions[NUM_OPTIONS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 1, 0};
  EXPECT_TRUE(RenderSystem::Instance()->Create(arrOptions, "Room Low Memory Test"));
  EXPECT_EQ(ApplicationError::Instance()->GetCode(), 0u);
  EXPECT_TRUE(ResourceLibrary::Instance()->IsLowMemory());
  EXPECT_EQ(ResourceLibrary::Instance()->GetExcusedCount(), 1u);  // restores retry it
  TraceLog::Instance()->Close();
  const std::string strTrace = ReadText("trace.txt");
  EXPECT_NE(strTrace.find("resources load in low-memory mode"), std::string::npos) << strTrace;
  EXPECT_NE(strTrace.find("resource excused txtr_poster_1x1_05 missing BuilderData/" + MISSING),
            std::string::npos)
      << strTrace;
  EXPECT_NE(strTrace.find("resources excused 1"), std::string::npos) << strTrace;
}

}  // namespace
