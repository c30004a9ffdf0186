// The chat word filter: a line the player sends is refused when, read with the usual
// disguises undone, it holds a listed word. The list lives in a character trie; the check
// reads the line together with the end of the last accepted one, so a word split over two
// lines is caught too.
//
// Disguises undone: any case; digits and signs that look like letters (0 O, 1 I, 3 B, 7 T,
// ! I, ( C); blanks and punctuation between letters (up to five words are read joined);
// doubled letters (every partly and fully collapsed form of each word and of each joined
// run is read).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ChatFilter {
 public:
  // Offsets are 16-bit and 0xFFFF marks a word's end, so the trie stays below this size.
  static constexpr size_t MAX_NODES = 65535;
  static constexpr uint16_t WORD_END = 0xFFFF;
  // How much of the last accepted text is read with the next line.
  static constexpr size_t REMEMBERED_TAIL = 8;
  // The longest listed word: no more walks than this can be under way at one character.
  static constexpr size_t MAX_WORD_LETTERS = 30;

  // The one filter of the program, empty until LoadWordList.
  static ChatFilter& Instance();

  // Builds the trie of the built-in word list; false when it cannot be built.
  bool LoadWordList();
  // Builds the trie of a list ended by an empty string (or null), lower-case letters with
  // a trailing '*' for a word caught anywhere. False, and the trie left as it was, when
  // the list needs MAX_NODES nodes or more, or holds a word of more than MAX_WORD_LETTERS
  // letters or of other characters.
  bool Build(const char* const* arrWords);
  // True when the line may go out; only then is it remembered. An empty trie accepts all.
  bool Check(const std::string& strLine);

  size_t GetNodeCount() const { return m_arrNodes.size(); }
  const std::string& GetRememberedText() const { return m_strRemembered; }

  // The steps of a check, open to the tests.
  static std::string Normalize(const std::string& strText);
  static std::vector<std::string> SplitWords(const std::string& strText);
  static bool CollapseDouble(std::string& strWord);
  // Every variant read for the words, as a plain list (tests compare the check with it).
  static std::vector<std::string> MakeVariants(const std::vector<std::string>& arrWords);
  bool MatchWord(std::string_view strVariant) const;
  bool MatchAt(std::string_view strFrom) const;
  // True when any variant of the words matches, found without listing them.
  bool MatchAnyVariant(const std::vector<std::string>& arrWords) const;

 private:
  // A node's children by slot: 0 for a word's end, 1 to 26 for 'A' to 'Z'. Each holds the
  // child's offset from the node, 0 for none, or WORD_END.
  using Node = std::array<uint16_t, 27>;
  static int SlotOf(uint8_t c) { return c == 0 ? 0 : c >= 'A' && c <= 'Z' ? c - 'A' + 1 : -1; }
  // The child offset for the character, 0 for a character no word holds.
  uint16_t ChildOffset(size_t n, uint8_t c) const {
    const int nSlot = SlotOf(c);
    return nSlot < 0 ? 0 : m_arrNodes[n][size_t(nSlot)];
  }
  friend class VariantWalk;

  static bool InsertWord(std::vector<Node>& arrNodes, const std::string& strWord);

  std::vector<Node> m_arrNodes;
  // Each node's distance from the root: a whole word counts only from three letters.
  std::vector<uint8_t> m_arrDepth;
  std::string m_strRemembered;
};
