#pragma once
// A cache folder for tests of the stand-in SDK: a fresh temporary folder with a manifest
// and content files, and the call log read back line by line.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class RadTestFolder {
 public:
  RadTestFolder() {
    static int s_nFolder = 0;
    m_Path = std::filesystem::temp_directory_path() /
             ("rad_test_" + std::to_string(::getpid()) + "_" + std::to_string(s_nFolder++));
    std::filesystem::remove_all(m_Path);
    std::filesystem::create_directories(m_Path);
  }
  ~RadTestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_Path, ec);
  }

  std::string Path() const { return m_Path.string(); }

  void Write(const std::string& strName, const std::string& strBytes) const {
    std::ofstream(m_Path / strName, std::ios::binary) << strBytes;
  }

  std::vector<std::string> LogLines() const {
    std::ifstream file(m_Path / "rad_calls.log");
    std::vector<std::string> arrLines;
    for (std::string strLine; std::getline(file, strLine);) {
      arrLines.push_back(strLine);
    }
    return arrLines;
  }

  // The log lines that begin with strPrefix.
  std::vector<std::string> LogLines(const std::string& strPrefix) const {
    std::vector<std::string> arrLines;
    for (const std::string& strLine : LogLines()) {
      if (strLine.rfind(strPrefix, 0) == 0) {
        arrLines.push_back(strLine);
      }
    }
    return arrLines;
  }

 private:
  std::filesystem::path m_Path;
};
