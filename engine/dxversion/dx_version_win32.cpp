/*
 * Reads the installed DirectX version from Windows and hands the findings to the platform-free
 * rules. GetDirectXVersion tries the DxDiag provider over COM, wraps the system directory in a
 * file reader as the fallback, and lets ChooseDxVersion decide between them.
 * LookUpDirectXFailureCode turns that result into the code to store. The COM pointers are raw, so
 * the function that obtains one also releases it. Outputs of a failed DxDiag query may be partly
 * written and must not be used.
 */
#include "engine/dxversion/dx_version_win32.h"

#include <windows.h>
// initguid.h makes this file define the DxDiag GUIDs, which no import library carries.
#include <initguid.h>
#include <dxdiag.h>

#include <vector>

namespace {

bool ReadDword(IDxDiagContainer* pContainer, const wchar_t* pszName, uint32_t& nValue) {
  VARIANT var;
  VariantInit(&var);
  // The type is checked before the union is read: ulVal means something only for VT_UI4. On
  // failure nValue keeps its value.
  const bool bOk = SUCCEEDED(pContainer->GetProp(pszName, &var)) && var.vt == VT_UI4;
  if (bOk) nValue = var.ulVal;
  VariantClear(&var);
  return bOk;
}

bool ReadLetter(IDxDiagContainer* pContainer, char& cLetter) {
  VARIANT var;
  VariantInit(&var);
  // An empty string counts as a failure, which fails the whole DxDiag query. A version without a
  // letter gets through if the string holds a space, which PackDxVersion later turns into 0.
  bool bOk = SUCCEEDED(pContainer->GetProp(L"szDirectXVersionLetter", &var)) && var.vt == VT_BSTR &&
             var.bstrVal != nullptr && var.bstrVal[0] != 0;
  char szLetter[8] = {};
  if (bOk)
    bOk = WideCharToMultiByte(CP_ACP, 0, var.bstrVal, 1, szLetter, sizeof(szLetter), nullptr,
                              nullptr) > 0;
  if (bOk) cLetter = szLetter[0];
  // This frees the string, so the conversion above has to come first.
  VariantClear(&var);
  return bOk;
}

bool ReadSystemInfo(IDxDiagProvider* pProvider, uint32_t& nMajor, uint32_t& nMinor, char& cLetter) {
  DXDIAG_INIT_PARAMS params{};
  params.dwSize = sizeof(params);
  params.dwDxDiagHeaderVersion = 111;  // DXDIAG_DX9_SDK_VERSION
  params.bAllowWHQLChecks = FALSE;
  IDxDiagContainer* pRoot = nullptr;
  IDxDiagContainer* pInfo = nullptr;
  // The order is fixed: the provider must be initialized before it gives out containers. The chain
  // stops at the first failure and leaves the later pointers null, hence the null tests before the
  // releases.
  bool bOk = SUCCEEDED(pProvider->Initialize(&params)) &&
             SUCCEEDED(pProvider->GetRootContainer(&pRoot)) &&
             SUCCEEDED(pRoot->GetChildContainer(L"DxDiag_SystemInfo", &pInfo));
  bOk = bOk && ReadDword(pInfo, L"dwDirectXVersionMajor", nMajor) &&
        ReadDword(pInfo, L"dwDirectXVersionMinor", nMinor) && ReadLetter(pInfo, cLetter);
  if (pInfo != nullptr) pInfo->Release();
  if (pRoot != nullptr) pRoot->Release();
  return bOk;
}

}  // namespace

bool GetDirectXVersionViaDxDiag(uint32_t& nMajor, uint32_t& nMinor, char& cLetter) {
  // S_FALSE, for a thread that already has COM, counts as success and needs its own
  // CoUninitialize. A failure, such as a different threading model already in place, must not be
  // balanced; the query is still tried then.
  const bool bComStarted = SUCCEEDED(CoInitialize(nullptr));
  IDxDiagProvider* pProvider = nullptr;
  bool bOk = SUCCEEDED(CoCreateInstance(CLSID_DxDiagProvider, nullptr, CLSCTX_INPROC_SERVER,
                                        IID_IDxDiagProvider, reinterpret_cast<void**>(&pProvider)));
  if (bOk) {
    bOk = ReadSystemInfo(pProvider, nMajor, nMinor, cLetter);
    // The provider has to go before CoUninitialize may unload its library.
    pProvider->Release();
  }
  if (bComStarted) CoUninitialize();
  return bOk;
}

bool GetFileVersion(const std::string& strPath, uint64_t& nVersion) {
  DWORD dwHandle = 0;
  const DWORD cbInfo = GetFileVersionInfoSizeA(strPath.c_str(), &dwHandle);
  if (cbInfo == 0) return false;
  std::vector<uint8_t> vecInfo(cbInfo);
  if (!GetFileVersionInfoA(strPath.c_str(), 0, cbInfo, vecInfo.data())) return false;
  VS_FIXEDFILEINFO* pFixed = nullptr;
  UINT cbFixed = 0;
  // pFixed points into vecInfo and is valid only as long as that buffer lives.
  if (!VerQueryValueA(vecInfo.data(), "\\", reinterpret_cast<void**>(&pFixed), &cbFixed) ||
      pFixed == nullptr || cbFixed < sizeof(VS_FIXEDFILEINFO))
    return false;
  nVersion = static_cast<uint64_t>(pFixed->dwFileVersionMS) << 32 | pFixed->dwFileVersionLS;
  return true;
}

static FileVersionReader SystemFileReader(const std::string& strSystemDir) {
  // The directory is captured by copy, so the reader does not depend on the caller's string.
  return [strSystemDir](const char* pszFile) -> std::optional<uint64_t> {
    uint64_t nVersion = 0;
    if (!GetFileVersion(strSystemDir + "\\" + pszFile, nVersion)) return std::nullopt;
    return nVersion;
  };
}

static bool SystemDirectory(std::string& strDir) {
  char szDir[MAX_PATH];
  const UINT nLength = GetSystemDirectoryA(szDir, MAX_PATH);
  // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
  // more means szDir holds no usable path.
  if (nLength == 0 || nLength >= MAX_PATH) return false;
  strDir.assign(szDir, nLength);
  return true;
}

bool GetDirectXVersionViaFileVersions(uint32_t& nMajor, uint32_t& nMinor, char& cLetter) {
  std::string strDir;
  if (!SystemDirectory(strDir)) return false;
  const std::optional<DxVersionParts> parts = DxVersionFromFiles(SystemFileReader(strDir));
  if (!parts) return false;
  nMajor = parts->nMajor;
  nMinor = parts->nMinor;
  cLetter = parts->cLetter;
  return true;
}

bool GetDirectXVersion(uint32_t& nVersion) {
  nVersion = 0;
  std::optional<DxVersionParts> viaDxDiag;
  DxVersionParts parts;
  // The parts count only when the whole query succeeded; a major number read before a later
  // failure is dropped here.
  if (GetDirectXVersionViaDxDiag(parts.nMajor, parts.nMinor, parts.cLetter)) viaDxDiag = parts;
  std::string strDir;
  // Without a system directory the reader answers nothing for every file, so a DxDiag answer can
  // still be used.
  const FileVersionReader readFiles =
      SystemDirectory(strDir) ? SystemFileReader(strDir)
                              : [](const char*) -> std::optional<uint64_t> { return {}; };
  const std::optional<uint32_t> nFound = ChooseDxVersion(viaDxDiag, readFiles);
  if (nFound) nVersion = *nFound;
  return nFound.has_value();
}

uint32_t LookUpDirectXFailureCode() {
  uint32_t nVersion = 0;
  const bool bFound = GetDirectXVersion(nVersion);
  return DirectXFailureCode(bFound ? std::optional<uint32_t>(nVersion) : std::nullopt);
}
