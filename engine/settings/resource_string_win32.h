#pragma once

#include <cstdint>
#include <string>

// The program's string resource of that id, at most 63 characters; empty when the
// module has no such string.
std::string LoadResourceString(uint32_t nId);
