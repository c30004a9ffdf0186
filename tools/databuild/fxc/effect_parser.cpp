// Sections: type names, the parser class (declarations, annotations, values, techniques,
// states), the entry point.
#include "tools/databuild/fxc/effect_parser.h"

#include <cstring>
#include <set>
#include <vector>

#include "tools/databuild/fxc/effect_lexer.h"
#include "tools/databuild/fxc/state_table.h"

namespace fxc {
namespace {

// Copies the bytes of the float, so 1.0 gives 0x3F800000; a plain cast would give 1.
uint32_t FloatBits(double dValue) {
  float f = static_cast<float>(dValue);
  uint32_t n;
  std::memcpy(&n, &f, 4);
  return n;
}

// Resolves a built-in type name ("float4", "float4x4", "texture") to a typed variable.
bool BuiltinType(const std::string& strName, Variable& var) {
  // Clears what an earlier use left, including the name, so callers set the name after the type.
  var = Variable{};
  if (strName == "int" || strName == "dword") {
    var.nType = PT_INT;
    return true;
  }
  if (strName == "bool") {
    var.nType = PT_BOOL;
    return true;
  }
  if (strName == "string") {
    var.nType = PT_STRING;
    var.nClass = PC_OBJECT;
    return true;
  }
  if (strName == "texture") {
    var.nType = PT_TEXTURE;
    var.nClass = PC_OBJECT;
    return true;
  }
  if (strName == "texture2D") {
    var.nType = PT_TEXTURE2D;
    var.nClass = PC_OBJECT;
    return true;
  }
  if (strName.rfind("float", 0) != 0) return false;
  var.nType = PT_FLOAT;
  // What follows "float" picks the shape: nothing is a scalar, "3" a vector of three columns,
  // "4x3" a matrix of four rows and three columns. Other endings, such as "float5", are no type.
  const std::string strDims = strName.substr(5);
  if (strDims.empty()) return true;
  if (strDims.size() == 1 && strDims[0] >= '1' && strDims[0] <= '4') {
    var.nClass = PC_VECTOR;
    var.nColumns = static_cast<uint32_t>(strDims[0] - '0');
    return true;
  }
  if (strDims.size() == 3 && strDims[1] == 'x' && strDims[0] >= '1' && strDims[0] <= '4' &&
      strDims[2] >= '1' && strDims[2] <= '4') {
    var.nClass = PC_MATRIX_COLUMNS;
    var.nRows = static_cast<uint32_t>(strDims[0] - '0');
    var.nColumns = static_cast<uint32_t>(strDims[2] - '0');
    return true;
  }
  return false;
}

// Recursive descent over the token list: Run reads one declaration after another, and each method
// consumes the tokens it understands. Errors do not unwind by exception; Fail records a message,
// the methods return, and the loops stop once m_strError is filled. Parameters and techniques
// enter m_effect only when complete, in source order, so lookups see only what stands earlier in
// the text.
class Parser {
 public:
  Parser(std::vector<Token> arrTokens, Effect& effect)
      : m_arrTok(std::move(arrTokens)), m_effect(effect) {}

  bool Run(std::string& strError) {
    while (Peek().kind != Token::END && m_strError.empty()) Declaration();
    strError = m_strError;
    return m_strError.empty();
  }

 private:
  // Past the end this keeps giving the last token. It needs a non-empty list, which the END token
  // added by Tokenize guarantees.
  const Token& Peek(size_t n = 0) const {
    return m_arrTok[std::min(m_nPos + n, m_arrTok.size() - 1)];
  }
  // END is never consumed, so a loop at the end of the text meets it again and fails instead of
  // running on.
  const Token& Take() {
    const Token& t = Peek();
    if (t.kind != Token::END) ++m_nPos;
    return t;
  }
  // A string is excluded because its text is stored without quotes: the string "}" would otherwise
  // close a block.
  bool Is(const char* sz) const { return Peek().kind != Token::STRING && Peek().strText == sz; }
  bool Accept(const char* sz) {
    if (!Is(sz)) return false;
    ++m_nPos;
    return true;
  }

  // Keeps the first message, as later ones may only follow from it, and gives false so that
  // callers can return it directly.
  bool Fail(const std::string& strMsg) {
    if (m_strError.empty()) m_strError = "line " + std::to_string(Peek().nLine) + ": " + strMsg;
    return false;
  }
  bool Expect(const char* sz) {
    return Accept(sz) || Fail(std::string("expected '") + sz + "' before '" + Peek().strText + "'");
  }
  bool Ident(std::string& strOut) {
    if (Peek().kind != Token::IDENT) return Fail("expected a name before '" + Peek().strText + "'");
    strOut = Take().strText;
    return true;
  }

  bool Type(Variable& var) {
    std::string strName;
    if (!Ident(strName)) return false;
    // Aliases come first, so a typedef may replace a built-in name.
    auto it = m_mapTypedefs.find(strName);
    if (it != m_mapTypedefs.end()) {
      var = it->second;
      return true;
    }
    return BuiltinType(strName, var) || Fail("unknown type '" + strName + "'");
  }

  void Declaration() {
    if (Accept(";")) return;
    if (Accept("technique")) {
      ReadTechnique();
      return;
    }
    if (Accept("typedef")) {
      Typedef();
      return;
    }
    while (Accept("const") || Accept("static") || Accept("shared") || Accept("uniform") ||
           Accept("extern")) {
    }
    Variable var;
    if (!Type(var) || !Ident(var.strName)) return;
    if (m_setNames.count(var.strName)) {
      Fail("'" + var.strName + "' declared twice");
      return;
    }
    if (Accept(":") && !Ident(var.strSemantic)) return;
    if (Is("<") && !Annotations(var.arrAnnotations)) return;
    // Without an initial value a number gets zero words to match its size (float4x4 gets 16) and
    // an object gets none, as its WordCount is 0.
    if (Accept("=")) {
      if (!Value(var)) return;
    } else
      var.arrWords.assign(var.WordCount(), 0);
    if (!Expect(";")) return;
    // Only a declaration complete up to its ';' is recorded. The name must join the set together
    // with the effect, or the duplicate test above would miss it.
    m_setNames.insert(var.strName);
    m_effect.arrParameters.push_back(std::move(var));
  }

  void Typedef() {
    Accept("const");
    Variable var;
    std::string strAlias;
    // The alias keeps the resolved type, so a typedef of an alias works; a repeated alias takes
    // the newer type.
    if (Type(var) && Ident(strAlias) && Expect(";")) m_mapTypedefs[strAlias] = var;
  }

  // An annotation must have a value, unlike a parameter; an empty list "< >" is accepted.
  bool Annotations(std::vector<Variable>& arrOut) {
    Expect("<");
    while (m_strError.empty() && !Accept(">")) {
      Variable anno;
      if (!Type(anno) || !Ident(anno.strName) || !Expect("=") || !Value(anno) || !Expect(";"))
        return false;
      for (const Variable& other : arrOut)
        if (other.strName == anno.strName)
          return Fail("annotation '" + anno.strName + "' given twice");
      arrOut.push_back(std::move(anno));
    }
    return m_strError.empty();
  }

  // A value for a typed variable: a number, a string, true/false, or a list in
  // braces or in a constructor such as float4(...).
  bool Value(Variable& var) {
    if (var.nType == PT_STRING) {
      if (Peek().kind != Token::STRING) return Fail("expected a string");
      var.strText = Take().strText;
      return true;
    }
    if (var.IsObject()) return Fail("a texture takes no value");
    std::vector<uint32_t> arrWords;
    // The second token decides: in float4(1, 0, 0, 1) the name and '(' are skipped, while a lone
    // true has to reach Number. The constructor's name has no effect on the type, which the
    // declaration has set.
    if (Peek().kind == Token::IDENT && Peek(1).strText == "(") {
      Take();
      Take();
      if (!Numbers(var.nType, arrWords, ")")) return false;
    } else if (Accept("{")) {
      if (!Numbers(var.nType, arrWords, "}")) return false;
    } else if (!Number(var.nType, arrWords))
      return false;
    // The count must match exactly; a single number does not fill a float4, which needs four.
    if (arrWords.size() != var.WordCount())
      return Fail("expected " + std::to_string(var.WordCount()) + " values, found " +
                  std::to_string(arrWords.size()));
    var.arrWords = std::move(arrWords);
    return true;
  }

  bool Numbers(uint32_t nType, std::vector<uint32_t>& arrWords, const char* szClose) {
    do {
      if (!Number(nType, arrWords)) return false;
    } while (Accept(","));
    return Expect(szClose);
  }

  bool Number(uint32_t nType, std::vector<uint32_t>& arrWords) {
    if (Accept("true")) {
      arrWords.push_back(nType == PT_FLOAT ? FloatBits(1.0) : 1);
      return true;
    }
    if (Accept("false")) {
      arrWords.push_back(0);
      return true;
    }
    const bool bNegative = Accept("-");
    if (Peek().kind != Token::NUMBER)
      return Fail("expected a number before '" + Peek().strText + "'");
    std::string strNum = Take().strText;
    const bool bHex = strNum.size() > 2 && (strNum[1] == 'x' || strNum[1] == 'X');
    // A hex number keeps its last F, which is a digit there: 0x1F stays 31, while the suffix of a
    // decimal number would make the conversion stop early.
    if (!bHex && (strNum.back() == 'f' || strNum.back() == 'F')) strNum.pop_back();  // 1.5f
    char* pEnd = nullptr;
    if (nType == PT_FLOAT) {
      double d = bHex ? static_cast<double>(std::strtoull(strNum.c_str(), &pEnd, 16))
                      : std::strtod(strNum.c_str(), &pEnd);
      if (*pEnd) return Fail("bad number '" + strNum + "'");
      arrWords.push_back(FloatBits(bNegative ? -d : d));
      return true;
    }
    // Base 0 takes hex and octal by prefix, so 010 is 8. The 64-bit type holds 0x80FFFFFF as a
    // positive number, and the cast keeps its bits; -1 becomes 0xFFFFFFFF.
    long long n = std::strtoll(strNum.c_str(), &pEnd, 0);
    if (*pEnd) return Fail("bad whole number '" + strNum + "'");
    arrWords.push_back(static_cast<uint32_t>(bNegative ? -n : n));
    return true;
  }

  void ReadTechnique() {
    ::fxc::Technique tech;
    if (!Ident(tech.strName)) return;
    // Only other techniques are searched, so a technique may share its name with a parameter.
    if (m_effect.FindTechnique(tech.strName)) {
      Fail("technique '" + tech.strName + "' declared twice");
      return;
    }
    if (Is("<") && !Annotations(tech.arrAnnotations)) return;
    if (!Expect("{")) return;
    while (m_strError.empty() && !Accept("}")) {
      Pass pass;
      if (!Expect("pass")) return;
      if (Peek().kind == Token::IDENT) pass.strName = Take().strText;
      if (Is("<") && !Annotations(pass.arrAnnotations)) return;
      if (!Expect("{")) return;
      while (m_strError.empty() && !Accept("}")) PassState(pass);
      tech.arrPasses.push_back(std::move(pass));
    }
    // The binary reader refuses a technique without passes, so it is stopped here.
    if (tech.arrPasses.empty()) {
      Fail("technique '" + tech.strName + "' has no pass");
      return;
    }
    m_effect.arrTechniques.push_back(std::move(tech));
  }

  void PassState(Pass& pass) {
    std::string strName;
    if (!Ident(strName)) return;
    auto info = FindState(strName);
    if (!info) {
      Fail("unknown state '" + strName + "'");
      return;
    }
    State state;
    state.nOperation = info->nOperation;
    if (Accept("[")) {
      std::vector<uint32_t> arrIndex;
      if (!Number(PT_INT, arrIndex) || !Expect("]")) return;
      if (!info->bIndexed) {
        Fail("state '" + strName + "' takes no index");
        return;
      }
      state.nIndex = arrIndex[0];
    }
    if (!Expect("=") || !StateValue(*info, state) || !Expect(";")) return;
    pass.arrStates.push_back(std::move(state));
  }

  bool StateValue(const StateInfo& info, State& state);
  bool EnumValue(const StateInfo& info, uint32_t& nOut);

  std::vector<Token> m_arrTok;
  size_t m_nPos = 0;
  Effect& m_effect;
  std::string m_strError;
  std::map<std::string, Variable> m_mapTypedefs;
  std::set<std::string> m_setNames;
};

bool Parser::StateValue(const StateInfo& info, State& state) {
  Variable& val = state.value;
  // StateValue before "::" means the type, although this method has the same name: lookup there
  // ignores functions.
  if (info.kind == StateValue::TEXTURE) {
    if (!Expect("<") || !Ident(state.strReference) || !Expect(">")) return false;
    // Finds only parameters declared earlier in the source, so a texture has to stand above the
    // techniques that use it.
    const Variable* pParam = m_effect.FindParameter(state.strReference);
    if (!pParam || pParam->nClass != PC_OBJECT ||
        (pParam->nType != PT_TEXTURE && pParam->nType != PT_TEXTURE2D))
      return Fail("'" + state.strReference + "' is not a texture parameter");
    // The value has a type but no words; strReference alone tells which texture is meant.
    val.nType = PT_TEXTURE;
    val.nClass = PC_OBJECT;
    return true;
  }
  switch (info.kind) {
    case StateValue::FLOAT:
      val.nType = PT_FLOAT;
      return Value(val);
    case StateValue::COLOR:
      val.nType = PT_FLOAT;
      val.nClass = PC_VECTOR;
      val.nColumns = 4;
      return Value(val);
    case StateValue::VECTOR3:
      val.nType = PT_FLOAT;
      val.nClass = PC_VECTOR;
      val.nColumns = 3;
      return Value(val);
    case StateValue::MATRIX:
    case StateValue::SHADER:
    case StateValue::UNSUPPORTED:
      return Fail("state '" + StateName(info.nOperation) + "' is not supported by this compiler");
    default:
      break;
  }
  val.nType = info.kind == StateValue::BOOL ? PT_BOOL : PT_INT;
  uint32_t nValue = 0;
  if (!EnumValue(info, nValue)) return false;
  val.arrWords = {nValue};
  return true;
}

// A number, or enumerated names joined by '|' (texture arguments with modifiers).
bool Parser::EnumValue(const StateInfo& info, uint32_t& nOut) {
  if (Peek().kind != Token::IDENT) {
    std::vector<uint32_t> arrWords;
    if (!Number(PT_INT, arrWords)) return false;
    nOut = arrWords[0];
    return true;
  }
  do {
    std::string strName;
    if (!Ident(strName)) return false;
    auto nValue = FindStateEnum(info.kind, strName);
    if (!nValue)
      return Fail("'" + strName + "' is no value of state '" + StateName(info.nOperation) + "'");
    // Collects bits by OR, so nOut must start at 0, as StateValue sets it. Names depend on the
    // kind of state, and true and false are looked up here too, not in Number.
    nOut |= *nValue;
  } while (Accept("|"));
  return true;
}

}  // namespace

bool ParseEffect(const std::string& strSource, const std::map<std::string, std::string>& mapMacros,
                 Effect& effect, std::string& strError) {
  std::vector<Token> arrTokens;
  if (!Tokenize(strSource, mapMacros, arrTokens, strError)) return false;
  // Cleared only once the text is split, so a lexing error leaves the caller's effect as it was; a
  // parse error leaves the part read so far.
  effect = Effect{};
  return Parser(std::move(arrTokens), effect).Run(strError);
}

}  // namespace fxc
