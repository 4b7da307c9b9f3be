/*
 * Holds the pieces that the delay events share: filler lines, the cut to a pitcher's day and the
 * verdict on how tired he is. The rain delay and the miscellaneous delay first shorten the day of
 * the pitchers on the mound, then set the pitches thrown against the lowered figure and pass the
 * difference to AddPitcherStatusLine.
 */
#include "engine/events/delays/delay_lines.h"

#include <algorithm>
#include <array>

#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

struct Status {
  int From;  // pitches over his limit, at least
  std::string_view Rain;
  std::string_view Other;
};

// Sorted from the highest From down, because PitcherStatus takes the first row reached: 20 over
// misses 30 and meets 15, very tired, while 0 misses 1 and meets -7, nearly tired.
constexpr std::array<Status, 6> kStatuses = {{{30, " Is Extremely Tired", " is extremely tired"},
                                              {15, " Is Very Tired", " is very tired"},
                                              {1, " Is Tired", " is tired"},
                                              {-7, " Nearly Tired", " nearly tired"},
                                              {-15, " Is Ok", " is okay"},
                                              {-1000000, " Is Strong", " is strong"}}};

}  // namespace

void AddWaitingLines(int units) {
  for (int k = 0; k < units; ++k) game::AddPlayLine({".."});
}

void AddReadyLine(int minutes) { game::AddPlayLine({"after ", game::NumberText(minutes).View(), " minutes we're ready to go"}); }

int MoundPitcher(int side) {
  const int slot = game::Game().Counts.Fielders(side, 1);
  // A slot outside the roster becomes 0, which callers must skip before they index the fatigue
  // tables.
  return slot >= 1 && slot <= store::kRosterSlots ? slot : 0;
}

void ShortenPitcherDay(int side, int slot, int estimateCut, int limitCut) {
  store::SideFatigueTables& f = store::FatigueTables();
  f.EstimatedPitchCount(side, slot) = std::max(f.EstimatedPitchCount(side, slot) - estimateCut, 0);
  f.PitchLimitToday(side, slot) = std::max(f.PitchLimitToday(side, slot) - limitCut, 0);
}

std::string_view PitcherStatus(int over, StatusWords words) {
  for (const Status& s : kStatuses) {
    if (over >= s.From) return words == StatusWords::RainDelay ? s.Rain : s.Other;
  }
  // Reached only by a value below the last row's From, which still counts as strong.
  return words == StatusWords::RainDelay ? kStatuses.back().Rain : kStatuses.back().Other;
}

void AddPitcherStatusLine(int side, int over, StatusWords words) {
  game::GameState& g = game::Game();
  // The side must have a pitcher on the mound; the callers test MoundPitcher for 0 first.
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, MoundPitcher(side));
  const std::string_view name = game::TrimmedText(p.LastName.Raw());
  if (words == StatusWords::RainDelay) g.Play.PitcherNameText = name;
  game::AddPlayLine({name, PitcherStatus(over, words)});
}

}  // namespace zephra::engine
