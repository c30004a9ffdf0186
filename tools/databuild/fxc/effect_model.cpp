/*
 * Looks up parameters, techniques and annotations by exact name with a linear search, where the
 * first match wins and a null pointer means no match. The typed getters build on FindAnnotation.
 */
#include "tools/databuild/fxc/effect_model.h"

namespace fxc {

// The pointer leads into arrParameters and goes stale when that vector grows.
const Variable* Effect::FindParameter(const std::string& strName) const {
  for (const Variable& param : arrParameters)
    if (param.strName == strName) return &param;
  return nullptr;
}

const Technique* Effect::FindTechnique(const std::string& strName) const {
  for (const Technique& tech : arrTechniques)
    if (tech.strName == strName) return &tech;
  return nullptr;
}

const Variable* FindAnnotation(const Variable& var, const std::string& strKey) {
  for (const Variable& anno : var.arrAnnotations)
    if (anno.strName == strKey) return &anno;
  return nullptr;
}

bool GetStringAnnotation(const Variable& var, const std::string& strKey, std::string& strOut) {
  const Variable* pAnno = FindAnnotation(var, strKey);
  if (!pAnno || pAnno->nType != PT_STRING || pAnno->strText.empty()) return false;
  strOut = pAnno->strText;
  return true;
}

// Takes exactly one word and restores its sign, so 0xFFFFFFFF gives -1; on failure nOut keeps its
// value.
bool GetIntAnnotation(const Variable& var, const std::string& strKey, int32_t& nOut) {
  const Variable* pAnno = FindAnnotation(var, strKey);
  if (!pAnno || pAnno->nType != PT_INT || pAnno->arrWords.size() != 1) return false;
  nOut = static_cast<int32_t>(pAnno->arrWords[0]);
  return true;
}

}  // namespace fxc
