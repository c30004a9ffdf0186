/*
 * Serialises an Effect into the bytes of a binary effect. One walk over the parameters, then the
 * techniques with their passes and states, fills two word arrays: a pool of names, types and
 * values, and a body of counts and byte offsets into that pool. Object ids are handed out on the
 * way, while string texts and resource references are set aside for a trailer that closes the
 * body. The result is the tag, the pool's size in bytes, the pool and the body.
 */
#include "tools/databuild/fxc/effect_binary.h"

namespace fxc {
namespace {

// Good for one Run: the buffers and the id counter are not reset, so a second Run would append to
// the first one's output.
class Writer {
 public:
  std::vector<uint8_t> Run(const Effect& effect) {
    m_arrPool.push_back(0);  // offset 0: the zero word that means "no name"
    Put(static_cast<uint32_t>(effect.arrParameters.size()));
    Put(static_cast<uint32_t>(effect.arrTechniques.size()));
    Put(0);
    // Kept as an index, not a pointer, because the body may reallocate while it grows. The count
    // is known only after the walk.
    const size_t nObjectCountAt = m_arrBody.size();
    Put(0);
    for (const Variable& param : effect.arrParameters) Parameter(param);
    for (uint32_t t = 0; t < effect.arrTechniques.size(); ++t)
      TechniqueAt(effect.arrTechniques[t], t);
    // This is the next free id, one more than the ids handed out: two objects take 1 and 2, and 3
    // is stored.
    m_arrBody[nObjectCountAt] = m_nNextObject;
    Trailer();
    std::vector<uint32_t> arrFile = {EFFECT_TAG, static_cast<uint32_t>(m_arrPool.size() * 4)};
    arrFile.insert(arrFile.end(), m_arrPool.begin(), m_arrPool.end());
    arrFile.insert(arrFile.end(), m_arrBody.begin(), m_arrBody.end());
    std::vector<uint8_t> arrBytes(arrFile.size() * 4);
    for (size_t i = 0; i < arrFile.size(); ++i)
      for (int b = 0; b < 4; ++b) arrBytes[i * 4 + b] = static_cast<uint8_t>(arrFile[i] >> (8 * b));
    return arrBytes;
  }

 private:
  struct Resource {
    uint32_t nTechnique, nPass, nState;
    std::string strName;
  };

  void Put(uint32_t n) { m_arrBody.push_back(n); }
  uint32_t PoolOffset() const { return static_cast<uint32_t>(m_arrPool.size() * 4); }

  static void PutBytes(std::vector<uint32_t>& arrOut, const std::string& str) {
    // The size counts the closing zero but not the padding: "abc" gives 4 and one word, "abcd"
    // gives 5 and two words.
    const uint32_t nSize = static_cast<uint32_t>(str.size() + 1);
    arrOut.push_back(nSize);
    std::vector<uint32_t> arrWords((nSize + 3) / 4, 0);
    // The cast to uint8_t stops a char of 0x80 or more from sign-extending over its neighbours.
    for (size_t i = 0; i < str.size(); ++i)
      arrWords[i / 4] |= static_cast<uint32_t>(static_cast<uint8_t>(str[i])) << (8 * (i % 4));
    arrOut.insert(arrOut.end(), arrWords.begin(), arrWords.end());
  }

  uint32_t Name(const std::string& str) {
    if (str.empty()) return 0;
    const uint32_t nOffset = PoolOffset();
    PutBytes(m_arrPool, str);
    return nOffset;
  }

  uint32_t Typedef(const Variable& var) {
    // The names enter the pool before the offset is taken; otherwise it would point at their
    // bytes, not at the type.
    const uint32_t nName = Name(var.strName), nSemantic = Name(var.strSemantic);
    const uint32_t nOffset = PoolOffset();
    m_arrPool.insert(m_arrPool.end(), {var.nType, var.nClass, nName, nSemantic, 0});
    // Vectors store columns before rows, other numeric types rows before columns, and objects
    // neither.
    if (var.nClass == PC_VECTOR)
      m_arrPool.insert(m_arrPool.end(), {var.nColumns, var.nRows});
    else if (!var.IsObject())
      m_arrPool.insert(m_arrPool.end(), {var.nRows, var.nColumns});
    return nOffset;
  }

  uint32_t Value(const Variable& var) {
    const uint32_t nOffset = PoolOffset();
    if (!var.IsObject()) {
      m_arrPool.insert(m_arrPool.end(), var.arrWords.begin(), var.arrWords.end());
      return nOffset;
    }
    // An object's pool value is just its id; a string's text follows in the trailer under the same
    // id.
    const uint32_t nId = m_nNextObject++;
    m_arrPool.push_back(nId);
    if (var.nType == PT_STRING) m_arrStrings.emplace_back(nId, var.strText);
    return nOffset;
  }

  void Annotations(const std::vector<Variable>& arrAnnos) {
    for (const Variable& anno : arrAnnos) {
      Put(Typedef(anno));
      Put(Value(anno));
    }
  }

  void Parameter(const Variable& param) {
    Put(Typedef(param));
    Put(Value(param));
    Put(0);
    Put(static_cast<uint32_t>(param.arrAnnotations.size()));
    Annotations(param.arrAnnotations);
  }

  void TechniqueAt(const Technique& tech, uint32_t nTechnique) {
    Put(Name(tech.strName));
    Put(static_cast<uint32_t>(tech.arrAnnotations.size()));
    Put(static_cast<uint32_t>(tech.arrPasses.size()));
    Annotations(tech.arrAnnotations);
    for (uint32_t p = 0; p < tech.arrPasses.size(); ++p) {
      const Pass& pass = tech.arrPasses[p];
      Put(Name(pass.strName));
      Put(static_cast<uint32_t>(pass.arrAnnotations.size()));
      Put(static_cast<uint32_t>(pass.arrStates.size()));
      Annotations(pass.arrAnnotations);
      for (uint32_t s = 0; s < pass.arrStates.size(); ++s) {
        const State& state = pass.arrStates[s];
        Put(state.nOperation);
        Put(state.nIndex);
        Put(Typedef(state.value));
        Put(Value(state.value));
        if (!state.strReference.empty())
          m_arrResources.push_back({nTechnique, p, s, state.strReference});
      }
    }
  }

  void Trailer() {
    Put(static_cast<uint32_t>(m_arrStrings.size()));
    Put(static_cast<uint32_t>(m_arrResources.size()));
    for (const auto& [nId, strText] : m_arrStrings) {
      Put(nId);
      PutBytes(m_arrBody, strText);
    }
    for (const Resource& res : m_arrResources) {
      m_arrBody.insert(m_arrBody.end(), {res.nTechnique, res.nPass, 0xFFFFFFFFu, res.nState, 1u});
      PutBytes(m_arrBody, res.strName);
    }
  }

  std::vector<uint32_t> m_arrPool, m_arrBody;
  std::vector<std::pair<uint32_t, std::string>> m_arrStrings;
  std::vector<Resource> m_arrResources;
  uint32_t m_nNextObject = 1;
};

}  // namespace

std::vector<uint8_t> WriteEffect(const Effect& effect) { return Writer().Run(effect); }

}  // namespace fxc
