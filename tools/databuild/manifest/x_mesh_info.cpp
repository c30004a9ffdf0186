#include "tools/databuild/manifest/x_mesh_info.h"

#include <cstdlib>

namespace manifest {
namespace {

// Splits .x text into words: separators are blanks, ';' and ','; braces are words.
std::vector<std::string> Words(const std::string& strText) {
  std::vector<std::string> arrWords;
  std::string strCur;
  auto flush = [&]() { if (!strCur.empty()) arrWords.push_back(strCur); strCur.clear(); };
  for (char c : strText) {
    if (c == '{' || c == '}') { flush(); arrWords.push_back(std::string(1, c)); }
    else if (c == ';' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') flush();
    else strCur += c;
  }
  flush();
  return arrWords;
}

class Cursor {
 public:
  explicit Cursor(std::vector<std::string> arrWords) : m_arrWords(std::move(arrWords)) {}
  bool Find(const std::string& strWord) {
    while (m_nAt < m_arrWords.size() && m_arrWords[m_nAt] != strWord) ++m_nAt;
    return m_nAt++ < m_arrWords.size();
  }
  bool Int(int& n) {
    if (m_nAt >= m_arrWords.size()) return false;
    char* pEnd = nullptr;
    n = static_cast<int>(std::strtol(m_arrWords[m_nAt].c_str(), &pEnd, 10));
    return *pEnd == '\0' && m_nAt++ < m_arrWords.size();
  }
  bool Skip(size_t n) { m_nAt += n; return m_nAt <= m_arrWords.size(); }

 private:
  std::vector<std::string> m_arrWords;
  size_t m_nAt = 0;
};

}  // namespace

bool ReadXMeshInfo(const std::string& strText, MeshInfo& info, std::string& strError) {
  info = MeshInfo{};
  if (strText.rfind("xof 0303txt", 0) != 0) { strError = "not a .x text file"; return false; }
  Cursor cur(Words(strText.substr(strText.find('\n') + 1)));
  int nPolygons = 0;
  if (!cur.Find("Mesh") || !cur.Find("{") || !cur.Int(info.nVertices) || info.nVertices < 1 ||
      !cur.Skip(3 * static_cast<size_t>(info.nVertices)) || !cur.Int(nPolygons) || nPolygons < 1) {
    strError = "no mesh vertices or faces";
    return false;
  }
  for (int f = 0; f < nPolygons; ++f) {
    int nCorners = 0;
    if (!cur.Int(nCorners) || nCorners < 3) { strError = "bad face " + std::to_string(f); return false; }
    for (int k = 0; k < nCorners; ++k) {
      int nIndex = -1;
      if (!cur.Int(nIndex) || nIndex < 0 || nIndex >= info.nVertices) { strError = "bad index in face " + std::to_string(f); return false; }
    }
    info.nFaces += nCorners - 2;
  }
  int nFaceIds = 0;
  if (!cur.Find("MeshMaterialList") || !cur.Find("{") || !cur.Int(info.nMaterials) || !cur.Int(nFaceIds) ||
      info.nMaterials < 1 || (nFaceIds != nPolygons && nFaceIds != 1)) {
    strError = "no material list for the faces";
    return false;
  }
  info.arrFacesPerMaterial.assign(info.nMaterials, 0);
  for (int f = 0; f < nFaceIds; ++f) {
    int nId = -1;
    if (!cur.Int(nId) || nId < 0 || nId >= info.nMaterials) { strError = "bad material id"; return false; }
    ++info.arrFacesPerMaterial[nId];
  }
  return true;
}

}  // namespace manifest
