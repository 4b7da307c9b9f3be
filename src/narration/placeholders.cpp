#include <array>

#include "narration/phrase_builders.h"
#include "narration/league_ticker.h"
#include "narration/play_by_play.h"
#include "narration/play_commentary.h"
#include "narration/reference_tables.h"

namespace zephra::narration {

void SetHistoricalFranchiseCode() {}  // the team's franchise code from abbreviation, city, season

void DescribeEarlierHomeRun() {}  // the batter's earlier home run or big hit of the game
void RefreshPlayByPlay() {}  // shows, speaks and sends the newest play line
void PauseBetweenPlays() {}  // the pause after a shown line

namespace {

std::array<int, static_cast<std::size_t>(PhraseBuilder::Count)> builderCalls{};

// A phrase builder still to come writes no line; its call is counted.
void CountCall(PhraseBuilder builder) { ++builderCalls[static_cast<std::size_t>(builder)]; }

}  // namespace

int PhraseBuilderCalls(PhraseBuilder builder) { return builderCalls[static_cast<std::size_t>(builder)]; }
void ClearPhraseBuilderCalls() { builderCalls = {}; }

void DescribeBallToFielder() { CountCall(PhraseBuilder::BallToFielder); }

}  // namespace zephra::narration
