/*
 * Reads vertex, face and material counts from a .x mesh. Text and binary data are first brought
 * into the same list of words, by Words or BinaryWords, so that ReadXMeshInfo needs one way of
 * reading for both. It then moves a Cursor forward through vertices, faces and material list in
 * that order. The cursor does not go back, so each part must be read before the next is looked
 * for.
 */
#include "tools/databuild/manifest/x_mesh_info.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace manifest {
namespace {

// Splits .x text into words: separators are blanks, ';' and ','; braces are words.
std::vector<std::string> Words(const std::string& strText) {
  std::vector<std::string> arrWords;
  std::string strCur;
  auto flush = [&]() {
    if (!strCur.empty()) arrWords.push_back(strCur);
    strCur.clear();
  };
  for (char c : strText) {
    if (c == '{' || c == '}') {
      flush();
      arrWords.push_back(std::string(1, c));
    } else if (c == ';' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r')
      flush();
    else
      strCur += c;
  }
  flush();
  return arrWords;
}

// A binary .x file as the same words: names, each number of the integer and float
// lists, and braces. Gives false when a token is unknown or a record runs past the end.
bool BinaryWords(const std::string& strData, std::vector<std::string>& arrWords) {
  enum : uint16_t {
    NAME = 1,
    STRING = 2,
    INTEGER = 3,
    GUID = 5,
    INTEGER_LIST = 6,
    FLOAT_LIST = 7,
    OBRACE = 10,
    CBRACE = 11
  };
  size_t nAt = 0;
  auto read = [&](void* pOut, size_t nSize) {
    if (strData.size() - nAt < nSize) return false;
    std::memcpy(pOut, strData.data() + nAt, nSize);
    nAt += nSize;
    return true;
  };
  while (nAt < strData.size()) {
    uint16_t nToken = 0;
    uint32_t nCount = 0;
    if (!read(&nToken, sizeof(nToken))) return false;
    if (nToken == OBRACE || nToken == CBRACE) {
      arrWords.push_back(nToken == OBRACE ? "{" : "}");
    } else if (nToken == NAME || nToken == STRING) {
      const size_t nEnd = nToken == STRING ? 4 : 0;  // a string ends with its terminator token
      if (!read(&nCount, sizeof(nCount)) || strData.size() - nAt < nCount + nEnd) return false;
      arrWords.push_back(strData.substr(nAt, nCount));
      nAt += nCount + nEnd;
    } else if (nToken == INTEGER || nToken == GUID) {
      // A lone integer or a GUID is stepped over and adds no word.
      nAt += nToken == INTEGER ? 4 : 16;
      if (nAt > strData.size()) return false;
    } else if (nToken == INTEGER_LIST || nToken == FLOAT_LIST) {
      // Dividing the bytes left by 4 avoids multiplying the count, which could overflow for a huge
      // value. Once this holds, the reads in the loop cannot fail.
      if (!read(&nCount, sizeof(nCount)) || (strData.size() - nAt) / 4 < nCount) return false;
      for (uint32_t k = 0; k < nCount; ++k) {
        uint32_t nValue = 0;
        float fValue = 0;
        read(&nValue, 4);
        std::memcpy(&fValue, &nValue, 4);
        arrWords.push_back(nToken == INTEGER_LIST ? std::to_string(nValue)
                                                  : std::to_string(fValue));
      }
    } else if (nToken < 12 || nToken > 52) {
      return false;  // the other tokens stand alone and carry no data
    }
  }
  return true;
}

// A forward-only position in the word list. After a failed call the position is not meant to be
// used again: Find, for one, ends up behind the last word.
class Cursor {
 public:
  explicit Cursor(std::vector<std::string> arrWords) : m_arrWords(std::move(arrWords)) {}
  bool Find(const std::string& strWord) {
    while (m_nAt < m_arrWords.size() && m_arrWords[m_nAt] != strWord) ++m_nAt;
    // Steps past the word found, so the next call reads what follows it.
    return m_nAt++ < m_arrWords.size();
  }
  bool Int(int& n) {
    if (m_nAt >= m_arrWords.size()) return false;
    char* pEnd = nullptr;
    n = static_cast<int>(std::strtol(m_arrWords[m_nAt].c_str(), &pEnd, 10));
    // The whole word must be a number: "{" or "1.5" fails, and the position then stays where it
    // was.
    return *pEnd == '\0' && m_nAt++ < m_arrWords.size();
  }
  bool Skip(size_t n) {
    m_nAt += n;
    // Landing exactly at the end is allowed; the next read fails there.
    return m_nAt <= m_arrWords.size();
  }

 private:
  std::vector<std::string> m_arrWords;
  size_t m_nAt = 0;
};

}  // namespace

bool ReadXMeshInfo(const std::string& strText, MeshInfo& info, std::string& strError) {
  info = MeshInfo{};
  std::vector<std::string> arrWords;
  if (strText.rfind("xof 0303txt", 0) == 0) {
    arrWords = Words(strText.substr(strText.find('\n') + 1));
  } else if (strText.rfind("xof 0303bin 0032", 0) != 0) {
    strError = "not a .x text or binary file";
    return false;
  } else if (!BinaryWords(strText.substr(16), arrWords)) {
    strError = "a binary token runs past the end or is unknown";
    return false;
  }
  Cursor cur(std::move(arrWords));
  int nPolygons = 0;
  // Find compares whole words, so "MeshNormals" is not taken for "Mesh", and looking for "{"
  // passes over an optional mesh name. Each vertex is three words: 4 vertices skip 12.
  if (!cur.Find("Mesh") || !cur.Find("{") || !cur.Int(info.nVertices) || info.nVertices < 1 ||
      !cur.Skip(3 * static_cast<size_t>(info.nVertices)) || !cur.Int(nPolygons) || nPolygons < 1) {
    strError = "no mesh vertices or faces";
    return false;
  }
  for (int f = 0; f < nPolygons; ++f) {
    int nCorners = 0;
    if (!cur.Int(nCorners) || nCorners < 3) {
      strError = "bad face " + std::to_string(f);
      return false;
    }
    for (int k = 0; k < nCorners; ++k) {
      int nIndex = -1;
      if (!cur.Int(nIndex) || nIndex < 0 || nIndex >= info.nVertices) {
        strError = "bad index in face " + std::to_string(f);
        return false;
      }
    }
    // A polygon of n corners splits into n - 2 triangles: 3 corners give 1, 4 give 2.
    info.nFaces += nCorners - 2;
  }
  int nFaceIds = 0;
  // Searching by name passes over normals and other parts in between. The list holds one id for
  // each polygon, or a single id for the whole mesh.
  if (!cur.Find("MeshMaterialList") || !cur.Find("{") || !cur.Int(info.nMaterials) ||
      !cur.Int(nFaceIds) || info.nMaterials < 1 || (nFaceIds != nPolygons && nFaceIds != 1)) {
    strError = "no material list for the faces";
    return false;
  }
  info.arrFacesPerMaterial.assign(info.nMaterials, 0);
  for (int f = 0; f < nFaceIds; ++f) {
    int nId = -1;
    if (!cur.Int(nId) || nId < 0 || nId >= info.nMaterials) {
      strError = "bad material id";
      return false;
    }
    // Counts ids, that is polygons and not triangles. With a single id for the whole mesh its
    // material gets 1, however many faces there are, and a material no id names stays at 0.
    ++info.arrFacesPerMaterial[nId];
  }
  return true;
}

}  // namespace manifest
