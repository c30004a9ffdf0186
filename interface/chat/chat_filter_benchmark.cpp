// The word filter on a 255-character line made of the disguises that cost it most: long
// words full of doubled letters (every collapsed form is read), letters spread over single
// words (read joined five at a time), look-alike digits and punctuation. The line is
// accepted, so the whole of it is read.
#include <benchmark/benchmark.h>

#include "interface/chat/chat_filter.h"

namespace {

std::string WorstLine() {
  std::string strLine;
  const char* const PIECES[] = {"aabbddeeggjjllmmnnoorrsstt ",
                                "d u u c c k ",
                                "sh 1 p ",
                                "b.b.o.o.o.t ",
                                "ppooeerrvveessh ",
                                "c00ll aaddvvee "};
  for (size_t i = 0; strLine.size() < 255; ++i) strLine += PIECES[i % 6];
  return strLine.substr(0, 255);
}

void BM_ChatFilterWorstLine(benchmark::State& state) {
  ChatFilter filter;
  filter.LoadWordList();
  const std::string strLine = WorstLine();
  if (filter.MatchAnyVariant(ChatFilter::SplitWords(ChatFilter::Normalize(strLine))))
    state.SkipWithError("the line is refused, so not read whole");
  for (auto _ : state) {
    // The check without remembering the line, so that every round reads the same text.
    benchmark::DoNotOptimize(
        filter.MatchAnyVariant(ChatFilter::SplitWords(ChatFilter::Normalize(strLine))));
  }
}
BENCHMARK(BM_ChatFilterWorstLine)->Unit(benchmark::kMicrosecond);

}  // namespace
