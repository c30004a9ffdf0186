/*
 * Turns effect source text into a flat list of tokens closed by one END token, with macro names
 * replaced by the tokens they stand for. Tokenize runs a Lexer over the whole source, then passes
 * the result through ExpandInto, which lexes a macro's text with a fresh Lexer at each use and
 * recurses into what comes out. The first error stops the work and travels back as false, with the
 * line number in the message.
 */
#include "tools/databuild/fxc/effect_lexer.h"

#include <cctype>

namespace fxc {
namespace {

class Lexer {
 public:
  Lexer(const std::string& strSource, int nLine) : m_strSrc(strSource), m_nLine(nLine) {}

  bool Run(std::vector<Token>& arrOut, std::string& strError) {
    while (SkipBlank(strError)) {
      if (m_nPos >= m_strSrc.size()) return true;
      Token tok;
      tok.nLine = m_nLine;
      if (!Next(tok, strError)) return false;
      arrOut.push_back(tok);
    }
    return false;
  }

 private:
  // Gives NUL past the end, so the look-ahead tests need no bounds check of their own.
  char At(size_t n) const { return n < m_strSrc.size() ? m_strSrc[n] : '\0'; }

  bool SkipBlank(std::string& strError) {
    while (m_nPos < m_strSrc.size()) {
      char c = m_strSrc[m_nPos];
      if (c == '\n') {
        ++m_nLine;
        ++m_nPos;
        continue;
      }
      // A backslash counts as blank, so line continuations inside a macro's text vanish here.
      if (std::isspace(static_cast<unsigned char>(c)) || c == '\\') {
        ++m_nPos;
        continue;
      }
      // Stops before the newline, so the next round of the loop counts the line.
      if (c == '#' || (c == '/' && At(m_nPos + 1) == '/')) {
        while (m_nPos < m_strSrc.size() && m_strSrc[m_nPos] != '\n') ++m_nPos;
        continue;
      }
      if (c == '/' && At(m_nPos + 1) == '*') {
        size_t nEnd = m_strSrc.find("*/", m_nPos + 2);
        if (nEnd == std::string::npos) {
          strError = "line " + std::to_string(m_nLine) + ": unterminated comment";
          return false;
        }
        for (size_t i = m_nPos; i < nEnd; ++i) m_nLine += m_strSrc[i] == '\n';
        m_nPos = nEnd + 2;
        continue;
      }
      break;
    }
    return true;
  }

  bool Next(Token& tok, std::string& strError) {
    const char c = m_strSrc[m_nPos];
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      tok.kind = Token::IDENT;
      while (std::isalnum(static_cast<unsigned char>(At(m_nPos))) || At(m_nPos) == '_')
        tok.strText += m_strSrc[m_nPos++];
      return true;
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && std::isdigit(At(m_nPos + 1)))) {
      tok.kind = Token::NUMBER;
      // A sign belongs to the number only right after an e: 1e-3 is one token, while -0.5 gives
      // '-' and 0.5. Suffixes and malformed digits stay in the text for the parser to judge.
      while (std::isalnum(static_cast<unsigned char>(At(m_nPos))) || At(m_nPos) == '.' ||
             ((At(m_nPos) == '-' || At(m_nPos) == '+') &&
              (At(m_nPos - 1) == 'e' || At(m_nPos - 1) == 'E')))
        tok.strText += m_strSrc[m_nPos++];
      return true;
    }
    if (c == '"') return ReadString(tok, strError);
    if (std::string("{}[]()<>;,=:|-+").find(c) != std::string::npos) {
      tok.kind = Token::PUNCT;
      tok.strText = std::string(1, c);
      ++m_nPos;
      return true;
    }
    strError =
        "line " + std::to_string(m_nLine) + ": unexpected character '" + std::string(1, c) + "'";
    return false;
  }

  // The text is stored without its quotes and knows no escapes; a line break before the closing
  // quote is an error.
  bool ReadString(Token& tok, std::string& strError) {
    tok.kind = Token::STRING;
    for (++m_nPos; m_nPos < m_strSrc.size() && m_strSrc[m_nPos] != '"'; ++m_nPos) {
      if (m_strSrc[m_nPos] == '\n') break;
      tok.strText += m_strSrc[m_nPos];
    }
    if (At(m_nPos) != '"') {
      strError = "line " + std::to_string(m_nLine) + ": unterminated string";
      return false;
    }
    ++m_nPos;
    return true;
  }

  const std::string& m_strSrc;
  size_t m_nPos = 0;
  int m_nLine;
};

// Expands macros inside macros too, up to a fixed depth (a macro naming itself stops there).
bool ExpandInto(const std::vector<Token>& arrIn,
                const std::map<std::string, std::string>& mapMacros, std::vector<Token>& arrOut,
                int nDepth, std::string& strError) {
  for (const Token& tok : arrIn) {
    auto it = tok.kind == Token::IDENT ? mapMacros.find(tok.strText) : mapMacros.end();
    if (it == mapMacros.end()) {
      arrOut.push_back(tok);
      continue;
    }
    // The source itself is depth 0, so eight nested expansions pass and a macro name met at depth
    // 8 fails.
    if (nDepth >= 8) {
      strError =
          "line " + std::to_string(tok.nLine) + ": macro '" + tok.strText + "' expands too deeply";
      return false;
    }
    std::vector<Token> arrExpanded;
    if (!Lexer(it->second, tok.nLine).Run(arrExpanded, strError)) return false;
    // Gives the tokens the line where the macro is used, since line breaks in its text moved the
    // lexer's count.
    for (Token& exp : arrExpanded) exp.nLine = tok.nLine;
    if (!ExpandInto(arrExpanded, mapMacros, arrOut, nDepth + 1, strError)) return false;
  }
  return true;
}

}  // namespace

bool Tokenize(const std::string& strSource, const std::map<std::string, std::string>& mapMacros,
              std::vector<Token>& arrTokens, std::string& strError) {
  std::vector<Token> arrRaw;
  if (!Lexer(strSource, 1).Run(arrRaw, strError)) return false;
  if (!ExpandInto(arrRaw, mapMacros, arrTokens, 0, strError)) return false;
  arrTokens.push_back(Token{Token::END, "", arrRaw.empty() ? 1 : arrRaw.back().nLine});
  return true;
}

// With this macro font and mesh become names for int, so such descriptions parse as int parameters
// that carry annotations.
std::map<std::string, std::string> ClientMacros() {
  return {{"_DEFINITIONS", "typedef const int font;\\\ntypedef const int mesh;\\\n"}};
}

}  // namespace fxc
