// Drives GameProperty on the real settings key for settings_registry_test.sh:
//   settings_probe save    writes every property (exit 0 when all were written)
//   settings_probe print   prints "name=value" for every property as loaded
#include <cstdio>
#include <cstring>

#include "engine/settings/game_property.h"
#include "engine/settings/registry_store_win32.h"

int main(int argc, char** argv) {
  if (argc != 2 || !UseRegistrySettings()) return 2;
  GameProperty* pProperties = GameProperty::Instance();
  if (std::strcmp(argv[1], "save") == 0) return pProperties->Save() ? 0 : 1;
  if (std::strcmp(argv[1], "print") != 0) return 2;
  for (uint32_t nId = 0; nId < pProperties->Count(); ++nId)
    std::printf("%s=%u\n", pProperties->GetName(nId).c_str(), pProperties->GetValue(nId));
  return 0;
}
