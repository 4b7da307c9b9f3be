/*
 * Builds a text that sets a player's real batting and pitching counts beside those his indexes and
 * the league's rates lead to expect. RatingCheckText writes one block for each through Block and
 * ends with the durability line; BatsLabelClick finds the era row for the player's league and
 * season and shows the result.
 */
#include "teams/card/developer/rating_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/dialogs.h"
#include "store/eras_parks/era_tables.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_counts.h"
#include "teams/card/card_cells.h"
#include "teams/card/developer/developer_mode.h"

namespace zephra::teams {

namespace {

// A whole number with a blank where a plus sign would stand.
std::string Signed(long long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

// Average, doubles, triples, home runs, walks and strikeouts indexes.
void Block(std::vector<std::string>& lines, const char* title, const store::BattingCounts& c, const std::array<int, 6>& index,
           const store::EraRecord& era) {
  // At least 1, so that the average can be divided out for a player with no at-bats.
  const int ab = std::max(c.AB, 1);
  // Rates count per 1000 at-bats and an index of 100 leaves the rate as it is: 500 at-bats, index
  // 120 and rate 40 give 0.5 * 1.2 * 40 = 24.
  const auto expected = [ab](int idx, double rate) { return store::Int(ab / 1000.0 * idx / 100.0 * rate + 0.5); };
  lines.push_back(title);
  // The second figure is the expected average: a hits rate of 250 with an index of 110 gives .275.
  lines.push_back("Ave   " + store::FormatNumber(static_cast<double>(c.H) / ab, "#.000") + "   " +
                  store::FormatNumber(era.HitsRate * index[0] / 100.0 / 1000.0, "#.000"));
  lines.emplace_back();
  const std::array<std::pair<const char*, std::pair<int, double>>, 5> rows{{
      {"D   ", {c.Doubles, era.DoublesRate}},
      {"T   ", {c.Triples, era.TriplesRate}},
      {"HR   ", {c.HR, era.HomeRunRate}},
      {"W   ", {c.BB, era.WalkRate}},
      {"K   ", {c.K, era.StrikeoutRate}},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& [label, values] = rows[i];
    // Index 0 belongs to the average above, so the rows start at index 1 and must keep the order
    // of the index list.
    lines.push_back(label + Signed(values.first) + " " + Signed(expected(index[i + 1], values.second)));
  }
}

}  // namespace

std::string RatingCheckText(const store::PlayerRecord& p, const store::PlayerRecord2& p2, const store::EraRecord& era) {
  const store::AlternateRealityValues& a = p2.AltReality;
  std::vector<std::string> lines{p.FirstName.Str() + " " + p.LastName.Str(), ""};
  Block(lines, "---Batting---", store::CountsOf(p.SeasonBatting),
        {a.AltHitIndex, a.AltDoubleIndex, a.AltTripleIndex, a.AltHomeRunIndex, a.AltWalkIndex, a.AltStrikeoutIndex}, era);
  lines.emplace_back();
  lines.emplace_back();
  // The lines against each hand are added up to get the pitcher's whole season.
  Block(lines, "---Pitching---", store::CountsOf(p.Against(1, 1)) + store::CountsOf(p.Against(1, 2)),
        {a.AltHitsAllowedIndex, a.AltDoublesAllowedIndex, a.AltTriplesAllowedIndex, a.AltHomeRunsAllowedIndex,
         a.AltWalksAllowedIndex, a.AltStrikeoutsPitchedIndex},
        era);
  lines.emplace_back();
  lines.emplace_back();
  lines.push_back("Durability " + Signed(p.Durability) + " " + Signed(a.AltDurability));
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r" : "") + lines[i];
  return text;
}

void BatsLabelClick() {
  if (!RatingCheckOpen() || !PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  store::Eras().EraLeague = p.League;
  platform::CurrentDialogs().ShowMessage(RatingCheckText(p, ShownPlayer2(), store::EraRowClamped(p.League, p.Season)), "");
}

}  // namespace zephra::teams
