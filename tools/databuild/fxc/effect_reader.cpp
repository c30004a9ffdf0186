// Reads a binary effect back into the model, checking every offset, count and object
// id on the way (see effect_binary.h for the layout).
#include <map>
#include <set>

#include "tools/databuild/fxc/effect_binary.h"
#include "tools/databuild/fxc/state_table.h"

namespace fxc {
namespace {

constexpr uint32_t MAX_COUNT = 1u << 16;  // far above any real effect; stops runaway loops

// Walks the file with a cursor, nAt, that Next moves word by word: tag, pool size, pool, counts,
// parameters, techniques, then strings and resources. Records hold offsets into the pool, which
// Typed and Name follow with cursors of their own. Errors are sticky: Bad keeps the first message,
// reads past the end give 0, and the loops stop at their next check of m_strError. One Reader
// serves one file, since ids and errors are not reset.
class Reader {
 public:
  explicit Reader(const std::vector<uint8_t>& arrBytes) : m_arrBytes(arrBytes) {}

  bool Run(Effect& effect, std::string& strError) {
    // The length test comes first so that both header words are there to read; a length that is no
    // multiple of 4 cannot be made of whole words.
    if (m_arrBytes.size() < 8 || m_arrBytes.size() % 4 || Word(0) != EFFECT_TAG)
      return Fail(strError, "not a binary effect");
    const uint32_t nPool = Word(4);
    if (nPool % 4 || nPool > m_arrBytes.size() - 8) return Fail(strError, "pool size out of range");
    size_t nAt = 8 + nPool;
    const uint32_t nParams = Next(nAt), nTechs = Next(nAt);
    Next(nAt);
    m_nObjects = Next(nAt);
    // Parameters and techniques take at least 16 and 12 bytes each, so the file length limits
    // them. The object count has no records here to measure against and gets a fixed limit.
    if (m_nObjects > MAX_COUNT || !Fits(nAt, nParams, 16) || !Fits(nAt, nTechs, 12))
      Bad("count out of range");
    for (uint32_t i = 0; i < nParams && m_strError.empty(); ++i)
      effect.arrParameters.push_back(Parameter(nAt));
    for (uint32_t i = 0; i < nTechs && m_strError.empty(); ++i)
      effect.arrTechniques.push_back(ReadTechnique(nAt));
    if (m_strError.empty()) Trailer(nAt, effect);
    if (m_strError.empty() && nAt != m_arrBytes.size()) Bad("bytes after the last resource");
    return m_strError.empty() || Fail(strError, m_strError);
  }

 private:
  static bool Fail(std::string& strError, const std::string& strMsg) {
    strError = strMsg;
    return false;
  }
  void Bad(const std::string& strMsg) {
    if (m_strError.empty()) m_strError = strMsg;
  }

  uint32_t Word(size_t nAt) {
    if (nAt + 4 > m_arrBytes.size()) {
      Bad("read beyond the end at " + std::to_string(nAt));
      return 0;
    }
    // Only the top byte needs the cast: the others fit an int after promotion, while a byte of
    // 0x80 or more shifted by 24 would reach its sign bit.
    return m_arrBytes[nAt] | (m_arrBytes[nAt + 1] << 8) | (m_arrBytes[nAt + 2] << 16) |
           (static_cast<uint32_t>(m_arrBytes[nAt + 3]) << 24);
  }
  uint32_t Next(size_t& nAt) {
    uint32_t n = Word(nAt);
    nAt += 4;
    return n;
  }
  // A count of records of at least nBytesEach each must fit in what is left; this
  // also keeps a damaged count from running long loops.
  bool Fits(size_t nAt, uint32_t nCount, size_t nBytesEach) {
    // Divides instead of multiplying, so a huge count cannot overflow; with 40 bytes left and 16
    // each, 2 records pass and 3 fail.
    if (m_strError.empty() && nAt <= m_arrBytes.size() &&
        nCount <= (m_arrBytes.size() - nAt) / nBytesEach)
      return true;
    Bad("count " + std::to_string(nCount) + " does not fit the file");
    return false;
  }
  size_t Pool(uint32_t nOffset) { return 8 + static_cast<size_t>(nOffset); }

  // byte count with NUL, bytes, padding
  std::string Bytes(size_t& nAt) {
    const uint32_t nSize = Next(nAt);
    if (nSize == 0) return {};
    // The min makes the remainder 0 when the cursor is already past the end, so the index in the
    // second test stays inside the file.
    if (nSize > m_arrBytes.size() - std::min(nAt, m_arrBytes.size()) ||
        m_arrBytes[nAt + nSize - 1] != 0) {
      Bad("string without end at " + std::to_string(nAt));
      return {};
    }
    std::string str(reinterpret_cast<const char*>(&m_arrBytes[nAt]), nSize - 1);
    if (str.find('\0') != std::string::npos) Bad("string with an inner NUL");
    // Rounds up to whole words: "Arial" is stored with size 6 and moves the cursor 8 bytes.
    nAt += (nSize + 3) & ~3u;
    return str;
  }
  std::string Name(uint32_t nOffset) {
    size_t nAt = Pool(nOffset);
    return Bytes(nAt);
  }

  // Two places describe a variable: the typedef gives type, class, names and shape, and the value
  // offset leads to the numbers or to an object id.
  void Typed(uint32_t nTypedef, uint32_t nValue, Variable& var) {
    size_t nAt = Pool(nTypedef);
    var.nType = Next(nAt);
    var.nClass = Next(nAt);
    var.strName = Name(Next(nAt));
    var.strSemantic = Name(Next(nAt));
    if (Next(nAt) != 0) Bad("arrays are not part of this effect subset");
    if (var.nClass == PC_VECTOR) {
      // Vectors store columns before rows, the reverse of scalars and matrices; a swap would turn
      // a float4 into four rows of one.
      var.nColumns = Next(nAt);
      var.nRows = Next(nAt);
    } else if (var.nClass <= PC_MATRIX_COLUMNS) {
      var.nRows = Next(nAt);
      var.nColumns = Next(nAt);
    } else if (var.nClass != PC_OBJECT)
      Bad("unknown parameter class " + std::to_string(var.nClass));
    if (var.nRows < 1 || var.nRows > 4 || var.nColumns < 1 || var.nColumns > 4)
      Bad("dimensions out of range");
    const bool bObjectType =
        var.nType == PT_STRING || var.nType == PT_TEXTURE || var.nType == PT_TEXTURE2D;
    if (bObjectType != var.IsObject() || (!bObjectType && var.nType > PT_FLOAT))
      Bad("type and class disagree");
    if (!m_strError.empty()) return;  // the dimensions are not to be trusted
    nAt = Pool(nValue);
    if (!var.IsObject()) {
      for (uint32_t i = 0; i < var.WordCount(); ++i) var.arrWords.push_back(Next(nAt));
      return;
    }
    const uint32_t nId = Next(nAt);
    // An object id can be used once: 0 is refused, it has to lie below the object count, and the
    // set rejects one already taken.
    if (nId == 0 || nId >= m_nObjects || !m_setIds.insert(nId).second)
      Bad("object id " + std::to_string(nId) + " unusable");
    // Remembers the order of string ids, which Trailer pairs with the result of CollectStrings by
    // position.
    if (var.nType == PT_STRING) m_arrStringIds.push_back(nId);
  }

  void Annotations(size_t& nAt, uint32_t nCount, std::vector<Variable>& arrOut) {
    // Has to come before the resize, or a damaged count could ask for a huge amount of memory.
    if (!Fits(nAt, nCount, 8)) return;
    arrOut.resize(nCount);
    for (Variable& anno : arrOut) {
      if (!m_strError.empty()) return;
      const uint32_t nTypedef = Next(nAt), nValue = Next(nAt);
      Typed(nTypedef, nValue, anno);
      if (anno.strName.empty()) Bad("annotation without a name");
    }
  }

  Variable Parameter(size_t& nAt) {
    Variable param;
    const uint32_t nTypedef = Next(nAt), nValue = Next(nAt);
    if (Next(nAt) != 0) Bad("parameter flags are not part of this effect subset");
    const uint32_t nAnnos = Next(nAt);
    Typed(nTypedef, nValue, param);
    if (param.strName.empty()) Bad("parameter without a name");
    Annotations(nAt, nAnnos, param.arrAnnotations);
    return param;
  }

  ::fxc::Technique ReadTechnique(size_t& nAt) {
    ::fxc::Technique tech;
    tech.strName = Name(Next(nAt));
    const uint32_t nAnnos = Next(nAt), nPasses = Next(nAt);
    if (tech.strName.empty() || nPasses == 0 || !Fits(nAt, nPasses, 12))
      Bad("technique without a name or passes");
    Annotations(nAt, nAnnos, tech.arrAnnotations);
    for (uint32_t p = 0; p < nPasses && m_strError.empty(); ++p) {
      Pass& pass = tech.arrPasses.emplace_back();
      pass.strName = Name(Next(nAt));
      const uint32_t nPassAnnos = Next(nAt), nStates = Next(nAt);
      if (!Fits(nAt, nStates, 16)) return tech;
      Annotations(nAt, nPassAnnos, pass.arrAnnotations);
      pass.arrStates.resize(nStates);
      for (State& state : pass.arrStates) {
        if (!m_strError.empty()) return tech;
        state.nOperation = Next(nAt);
        state.nIndex = Next(nAt);
        const uint32_t nTypedef = Next(nAt), nValue = Next(nAt);
        if (state.nOperation >= StateCount()) Bad("state operation out of range");
        Typed(nTypedef, nValue, state.value);
      }
    }
    return tech;
  }

  // Visits variables in the order Typed() met them, once the model no longer grows.
  static void CollectStrings(Effect& effect, std::vector<Variable*>& arrOut) {
    // The order here must mirror the calls of Typed: a parameter before its annotations, then for
    // each technique its annotations, and per pass the annotations before the states. A change on
    // one side alone would give strings to the wrong variables.
    auto visit = [&arrOut](Variable& var) {
      if (var.nType == PT_STRING && var.IsObject()) arrOut.push_back(&var);
    };
    auto visitAll = [&visit](std::vector<Variable>& arr) {
      for (Variable& var : arr) visit(var);
    };
    for (Variable& param : effect.arrParameters) {
      visit(param);
      visitAll(param.arrAnnotations);
    }
    for (::fxc::Technique& tech : effect.arrTechniques) {
      visitAll(tech.arrAnnotations);
      for (Pass& pass : tech.arrPasses) {
        visitAll(pass.arrAnnotations);
        for (State& state : pass.arrStates) visit(state.value);
      }
    }
  }

  void Trailer(size_t& nAt, Effect& effect) {
    const uint32_t nStrings = Next(nAt), nResources = Next(nAt);
    if (!Fits(nAt, nStrings, 8) || !Fits(nAt, nResources, 24)) return;
    std::vector<Variable*> arrVars;
    // Pointers into the effect's vectors can be taken only now, as growth while reading could have
    // moved the variables.
    CollectStrings(effect, arrVars);
    for (size_t i = 0; i < arrVars.size() && i < m_arrStringIds.size(); ++i)
      m_mapStrings[m_arrStringIds[i]] = arrVars[i];
    for (uint32_t i = 0; i < nStrings && m_strError.empty(); ++i) {
      auto it = m_mapStrings.find(Next(nAt));
      if (it == m_mapStrings.end()) return Bad("string for an unknown object");
      it->second->strText = Bytes(nAt);
      // Erasing marks the id as served: a second string for it is then unknown, and ids left at
      // the end have no text.
      m_mapStrings.erase(it);
    }
    if (!m_mapStrings.empty()) return Bad("string object without its text");
    for (uint32_t i = 0; i < nResources && m_strError.empty(); ++i) Resource(nAt, effect);
  }

  // Runs after the parameters and techniques are in place, since it looks both up. Five words and
  // the size of the name make the 24 bytes that Trailer counts per resource.
  void Resource(size_t& nAt, Effect& effect) {
    const uint32_t nTech = Next(nAt), nPass = Next(nAt);
    Next(nAt);
    const uint32_t nState = Next(nAt), nUsage = Next(nAt);
    if (nTech >= effect.arrTechniques.size() ||
        nPass >= effect.arrTechniques[nTech].arrPasses.size())
      return Bad("resource for an unknown pass");
    Pass& pass = effect.arrTechniques[nTech].arrPasses[nPass];
    if (nState >= pass.arrStates.size() || nUsage != 1)
      return Bad("resource for an unknown state or usage");
    State& state = pass.arrStates[nState];
    state.strReference = Bytes(nAt);
    const Variable* pParam = effect.FindParameter(state.strReference);
    if (!state.value.IsObject() || !pParam || !pParam->IsObject())
      Bad("state refers to '" + state.strReference + "', no object parameter");
  }

  const std::vector<uint8_t>& m_arrBytes;
  std::string m_strError;
  uint32_t m_nObjects = 0;
  std::set<uint32_t> m_setIds;
  std::vector<uint32_t> m_arrStringIds;
  std::map<uint32_t, Variable*> m_mapStrings;
};

}  // namespace

bool ReadEffect(const std::vector<uint8_t>& arrBytes, Effect& effect, std::string& strError) {
  // Starts from an empty effect; after a failure it holds what was read up to then.
  effect = Effect{};
  return Reader(arrBytes).Run(effect, strError);
}

}  // namespace fxc
