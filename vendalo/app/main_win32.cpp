// Vendalo, the ad service: fetches ad images through the advertising SDK and publishes them
// in shared memory for the game clients. Started from outside with the app id and the ad
// cell ids; runs until a client or an operator sends the quit command.
//
// Exit codes: 0 after the quit command; -1 when a start-up step fails (command line,
// window, cells) or the message loop breaks; -2 when the worker cannot be started or a
// structured exception reaches this frame.

#include <windows.h>

#include "engine/base/structured_exception_win32.h"
#include "vendalo/app/service_window_win32.h"
#include "vendalo/app/shared_block_store_win32.h"
#include "vendalo/app/worker_thread_win32.h"
#include "vendalo/service/service_app.h"

namespace {

int RunService(HINSTANCE hInstance, const char* szCommandLine) {
  // The ports are built before the service so that they outlive it at process exit,
  // when the service releases its blocks.
  SharedBlockStore* pStore = SharedBlockStore::Instance();
  ServiceWindow* pWindow = ServiceWindow::Instance();
  WorkerThread* pWorker = WorkerThread::Instance();
  ServiceApp* pApp = ServiceApp::Instance();
  pApp->SetPorts(pWindow, pStore);

  int nExitCode = -1;
  if (pApp->ParseCommandLine(szCommandLine != nullptr ? szCommandLine : "") &&
      pWindow->Create(hInstance) && pApp->BuildCells()) {
    nExitCode = pWorker->Start(pApp->Session(), *pWindow);
    if (nExitCode == 0) {
      nExitCode = pWindow->RunMessageLoop();
    }
  }
  bool bWorkerTerminated = false;
  if (pApp->Session().IsWorkerRunning()) {
    bWorkerTerminated = pWorker->WaitForWorker();
  }
  pApp->Shutdown(bWorkerTerminated);
  pWindow->Destroy();
  return nExitCode;
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR szCommandLine, int) {
  int nExitCode = -2;
  if (!RunGuarded([&] { nExitCode = RunService(hInstance, szCommandLine); })) {
    nExitCode = -2;
  }
  return nExitCode;
}
