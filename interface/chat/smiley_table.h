// The smileys of the chat: eight faces, each with a caption and one or two two-character
// codes, and the control characters that mark chat lines.
//
// A line may begin with one control character (code 1 to 31):
//   1      the local smiley selector: the rest is a smiley to complete and send the draft
//   2      a line its sender sent with the chat locked: hidden while this client watches
//   3      a watcher's line: hidden while this client has the chat locked
//   4..31  nothing: removed, the line is shown
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int32_t SMILEY_CODE_PICKED = 1, SMILEY_CODE_LOCKED = 2, SMILEY_CODE_WATCHER = 3;
constexpr int32_t SMILEY_CODE_LAST = 31;

// The code of a line's first character (0 when it is empty or begins with any other
// character); with bRemove the character is taken off the line.
int32_t GetSmileyCode(std::string& strLine, bool bRemove);
// The one-character text of a code from 1 to 31; empty otherwise.
std::string MakeSmileyCodeText(int32_t nCode);
// A received line as it may be shown: its leading control characters are dropped except
// the marks of a locked or watching sender, so a peer's line never counts as a smiley the
// player picked (which would send the player's draft).
std::string StripReceivedControls(const std::string& strLine);

struct SmileyEntry {
  int32_t nId;  // also the face texture's state
  std::string strCaption;
  std::string strCode1;
  std::string strCode2;  // may be empty
};

class SmileyTable {
 public:
  static const SmileyTable& Instance();
  SmileyTable();

  // The entry of the first smiley code in the text, or null.
  const SmileyEntry* FindSmiley(const std::string& strText) const;
  // Null when the index is not below the number of entries.
  const SmileyEntry* GetByIndex(int32_t nIndex) const;
  size_t GetCount() const { return m_arrEntries.size(); }
  const std::string& GetLeadCharacters() const { return m_strLead; }
  const char* GetFaceTexture() const { return "txtr_gui_smile_face"; }

 private:
  std::vector<SmileyEntry> m_arrEntries;
  std::map<uint32_t, const SmileyEntry*> m_mapCodes;  // by the name hash of each code
  std::string m_strLead;  // the first character of every code, once each
};
