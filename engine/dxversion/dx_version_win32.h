// The DirectX version check's Windows readers: the DxDiag provider and the version
// resources of the system directory's libraries.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/dxversion/dx_version.h"

bool GetDirectXVersionViaDxDiag(uint32_t& nMajor, uint32_t& nMinor, char& cLetter);
bool GetDirectXVersionViaFileVersions(uint32_t& nMajor, uint32_t& nMinor, char& cLetter);
bool GetFileVersion(const std::string& strPath, uint64_t& nVersion);
// On failure nVersion is 0.
bool GetDirectXVersion(uint32_t& nVersion);
// The code to store when the Direct3D object cannot be created: ERR_D3D_CREATE with the
// installed version, or ERR_D3D_CREATE_NO_VERSION when none can be found.
uint32_t LookUpDirectXFailureCode();
