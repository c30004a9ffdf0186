// ludo_fxc: compiles effect source text into the binary effect form D3DX loads.
//   ludo_fxc SOURCE.fx OUTPUT.fx     compile (the output keeps the source's name)
//   ludo_fxc --dump BINARY.fx        list what a binary effect holds
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/databuild/fxc/effect_binary.h"
#include "tools/databuild/fxc/effect_compiler.h"
#include "tools/databuild/fxc/effect_preprocessor.h"

namespace {

// Also handed to Preprocess as its file reader, so the signature must suit both uses. Binary mode
// keeps line ends and effect bytes unchanged. An empty file succeeds with an empty string.
bool ReadFile(const std::string& strPath, std::string& strOut) {
  std::ifstream in(strPath, std::ios::binary);
  if (!in) return false;
  strOut.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

int Dump(const std::string& strPath) {
  std::string strBytes, strError;
  fxc::Effect effect;
  if (!ReadFile(strPath, strBytes)) {
    std::cerr << strPath << ": cannot read\n";
    return 1;
  }
  if (!fxc::ReadEffect(std::vector<uint8_t>(strBytes.begin(), strBytes.end()), effect, strError)) {
    std::cerr << strPath << ": " << strError << "\n";
    return 1;
  }
  std::cout << fxc::DumpEffect(effect);
  return 0;
}

// Nothing is written until both preprocessing and compiling have succeeded, so an error in the
// source leaves an existing output alone.
int Compile(const std::string& strIn, const std::string& strOut) {
  std::string strError;
  fxc::Preprocessed source;
  if (!fxc::Preprocess(strIn, ReadFile, source, strError)) {
    std::cerr << strError << "\n";
    return 1;
  }
  std::vector<uint8_t> arrBinary;
  if (!fxc::CompileEffect(source.strText, arrBinary, strError, source.mapDefines)) {
    std::cerr << strIn << ": " << strError << "\n";
    return 1;
  }
  // The bytes go to a neighbouring file that takes the output's name only at the end, so a failed
  // write does not leave half an effect under that name.
  const std::string strTemp = strOut + ".tmp";
  std::ofstream out(strTemp, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(arrBinary.data()),
            static_cast<std::streamsize>(arrBinary.size()));
  // Closing flushes what is still buffered, so the test below sees a late write error as well as a
  // failed open.
  out.close();
  if (!out || std::rename(strTemp.c_str(), strOut.c_str()) != 0) {
    std::cerr << strOut << ": cannot write\n";
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage; Dump and Compile return 1 when the work itself fails.
  if (argc == 3 && std::string(argv[1]) == "--dump") return Dump(argv[2]);
  if (argc == 3) return Compile(argv[1], argv[2]);
  std::cerr << "usage: ludo_fxc SOURCE.fx OUTPUT.fx | ludo_fxc --dump BINARY.fx\n";
  return 2;
}
