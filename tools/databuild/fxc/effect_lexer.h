// Tokens of effect source text, with macro expansion (the client compiles its effects
// with one macro, "_DEFINITIONS", that declares the font and mesh description types).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace fxc {

struct Token {
  enum Kind { IDENT, NUMBER, STRING, PUNCT, END } kind = END;
  std::string strText;
  int nLine = 0;
};

// Splits the text into tokens, expanding macros (one level). Comments and preprocessor
// lines are skipped. Gives false with a message for an unterminated string or comment
// or a character that effect text cannot hold.
bool Tokenize(const std::string& strSource, const std::map<std::string, std::string>& mapMacros,
              std::vector<Token>& arrTokens, std::string& strError);

// The macro the client passes when it creates an effect.
std::map<std::string, std::string> ClientMacros();

}  // namespace fxc
