// lobby.exe: the substitute lobby. It starts a game client for a session as the service's
// lobby program would, and is how tests and the run command drive clients.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tools/lobby/lobby_host_win32.h"

int main(int argc, char** argv) {
  std::vector<std::string> vecArgs(argv + 1, argv + argc);
  std::string strError;
  std::optional<LobbyOptions> options = ParseLobbyOptions(vecArgs, strError);
  if (!options) {
    std::fprintf(stderr, "lobby: %s\n%s", strError.c_str(), LobbyUsage().c_str());
    return 2;
  }
  std::vector<ScriptStep> vecSteps;
  if (!options->strScript.empty()) {
    std::ifstream file(options->strScript, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    auto steps = file ? ParseScript(text.str(), strError) : std::nullopt;
    if (!steps) {
      std::fprintf(stderr, "lobby: %s\n", file ? strError.c_str() : "cannot read the script");
      return 2;
    }
    vecSteps = std::move(*steps);
  }
  FILE* pLog = stdout;
  if (!options->strLog.empty() && (pLog = std::fopen(options->strLog.c_str(), "w")) == nullptr) {
    std::fprintf(stderr, "lobby: cannot write %s\n", options->strLog.c_str());
    return 2;
  }
  int nResult = 0;
  {
    LobbyHost host(std::move(*options), std::move(vecSteps), pLog);
    nResult = host.Run();
  }
  if (pLog != stdout) std::fclose(pLog);
  return nResult;
}
