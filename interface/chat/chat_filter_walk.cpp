// The check without listing the variants. Every variant of a run of words comes from two
// nested passes over the plain characters: each word, then the joined run, is read from
// its start dropping any character that repeats the one before, until at some point
// (perhaps at once, perhaps never) the rest is kept whole. That yields exactly a string
// and all its successive collapses. The walk carries every distinct state of the two
// passes and of the trie walks begun at each kept character, so its work grows with the
// line's length, not with the product of the words' forms, and it stops at the first
// match.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "interface/chat/chat_filter.h"

namespace {

constexpr int16_t NO_CHAR = -1;
constexpr size_t MAX_JOINED = 5;

struct WalkState {
  bool bChainWhole = false, bWordWhole = false;  // the rest is kept whole
  int16_t nChainLast = NO_CHAR, nWordLast = NO_CHAR;
  // Characters still to come before a short prefix word's find counts (three from its start).
  uint8_t nNeed = 0;
  // Trie nodes of the walks under way, sorted, the rest zero. Each began at another of the
  // last characters and no word is longer than the longest listed one, so they fit.
  uint8_t nActive = 0;
  std::array<uint16_t, ChatFilter::MAX_WORD_LETTERS + 1> arrActive{};

  // The head's eight bytes (flags, last characters, counts; no padding) tell most states
  // apart at once, before the nodes are compared.
  bool operator==(const WalkState& other) const {
    uint64_t nHead = 0, nOtherHead = 0;
    std::memcpy(&nHead, this, sizeof(nHead));
    std::memcpy(&nOtherHead, &other, sizeof(nOtherHead));
    return nHead == nOtherHead &&
           std::equal(arrActive.begin(), arrActive.begin() + nActive, other.arrActive.begin());
  }
};
static_assert(std::is_trivially_copyable_v<WalkState> && offsetof(WalkState, arrActive) == 8,
              "a state's head is compared as eight bytes");

// A handful of states live at once: a linear look for an equal one is the cheapest.
void AddState(std::vector<WalkState>& arrStates, const WalkState& state) {
  if (std::find(arrStates.begin(), arrStates.end(), state) == arrStates.end())
    arrStates.push_back(state);
}

}  // namespace

class VariantWalk {
 public:
  explicit VariantWalk(const ChatFilter& filter) : m_filter(filter) {}

  bool FromWord(const std::vector<std::string>& arrWords, size_t nStart) {
    std::vector<WalkState> arrStates(1);
    for (size_t j = nStart; j < arrWords.size() && j < nStart + MAX_JOINED; ++j) {
      for (WalkState& state : arrStates) state.bWordWhole = false, state.nWordLast = NO_CHAR;
      for (char c : arrWords[j])
        if (Step(arrStates, uint8_t(c))) return true;
      for (const WalkState& state : arrStates)
        if (EndsWord(state)) return true;
    }
    return false;
  }

 private:
  // True at a match; otherwise the states after the character.
  bool Step(std::vector<WalkState>& arrStates, uint8_t c) {
    std::vector<WalkState>& arrNext = m_arrNext;
    arrNext.clear();
    for (const WalkState& state : arrStates)
      for (bool bWordWhole : {true, false}) {
        if (state.bWordWhole && !bWordWhole) continue;
        WalkState next = state;
        next.bWordWhole = bWordWhole;
        next.nWordLast = c;
        const bool bPassed = bWordWhole || state.nWordLast != c;
        if (!bPassed) {
          AddState(arrNext, next);
          continue;
        }
        if (Chain(next, c, arrNext)) return true;
      }
    arrStates.swap(arrNext);
    return false;
  }

  // The joined run's pass over a character the word's pass let through.
  bool Chain(const WalkState& state, uint8_t c, std::vector<WalkState>& arrNext) {
    for (bool bChainWhole : {true, false}) {
      if (state.bChainWhole && !bChainWhole) continue;
      WalkState next = state;
      next.bChainWhole = bChainWhole;
      next.nChainLast = c;
      if ((bChainWhole || state.nChainLast != c) && Read(next, c)) return true;
      AddState(arrNext, next);
    }
    return false;
  }

  // Feeds a kept character to the walks under way and to a new one from the root.
  bool Read(WalkState& state, uint8_t c) {
    if (state.nNeed > 0 && --state.nNeed == 0) return true;
    std::array<uint16_t, ChatFilter::MAX_WORD_LETTERS + 1> arrActive{};
    size_t nActive = 0;
    // Kept sorted and once each: the few nodes are placed by insertion.
    auto Insert = [&](uint16_t nNode) {
      size_t i = nActive;
      while (i > 0 && arrActive[i - 1] > nNode) --i;
      if ((i > 0 && arrActive[i - 1] == nNode) || nActive == arrActive.size()) return;
      std::copy_backward(arrActive.begin() + i, arrActive.begin() + nActive,
                         arrActive.begin() + nActive + 1);
      arrActive[i] = nNode;
      ++nActive;
    };
    auto advance = [&](uint16_t n) {
      const uint16_t nOffset = m_filter.ChildOffset(n, c);
      if (nOffset == 0) return false;
      if (nOffset != ChatFilter::WORD_END) {
        if (n + nOffset < m_filter.m_arrNodes.size()) Insert(uint16_t(n + nOffset));
        return false;
      }
      const int nDepth = m_filter.m_arrDepth[n] + 1;
      if (nDepth >= 3) return true;
      const uint8_t nNeed = uint8_t(3 - nDepth);
      state.nNeed = state.nNeed == 0 ? nNeed : std::min(state.nNeed, nNeed);
      return false;
    };
    for (size_t i = 0; i < state.nActive; ++i)
      if (advance(state.arrActive[i])) return true;
    if (advance(0)) return true;
    state.arrActive = arrActive;
    state.nActive = uint8_t(nActive);
    return false;
  }

  // A whole word of three or more letters ends where the variant ends.
  bool EndsWord(const WalkState& state) const {
    for (size_t i = 0; i < state.nActive; ++i) {
      const uint16_t n = state.arrActive[i];
      if (m_filter.ChildOffset(n, 0) == ChatFilter::WORD_END && m_filter.m_arrDepth[n] >= 3)
        return true;
    }
    return false;
  }

  const ChatFilter& m_filter;
  std::vector<WalkState> m_arrNext;  // kept between characters, so no step allocates
};

bool ChatFilter::MatchAnyVariant(const std::vector<std::string>& arrWords) const {
  if (m_arrNodes.empty()) return false;
  VariantWalk walk(*this);
  for (size_t i = 0; i < arrWords.size(); ++i)
    if (walk.FromWord(arrWords, i)) return true;
  return false;
}
