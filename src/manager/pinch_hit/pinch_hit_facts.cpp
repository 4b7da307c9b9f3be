/*
 * Turns player records, bench counts and the pitch log into the small numbers and yes-or-no
 * answers that the pinch-hit rules test. HittingValue is built on RealRatesAgainst, and BatsFrom
 * and the two platoon tests share one reading of the Bats field. An out-of-range slot, position or
 * log count gives an empty record, 0 or false, so callers can test the result directly.
 */
#include "manager/pinch_hit/pinch_hit_facts.h"

#include "game/state.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "store/stats/batting_counts.h"

namespace zephra::manager {

namespace {

char BatsLetter(const store::PlayerRecord& p) { return static_cast<char>(p.Bats.bytes[0]); }

}  // namespace

const store::PlayerRecord& PlayerOf(int side, int slot) {
  static const store::PlayerRecord kNobody{};
  // Callers use the reference without a null test, so a bad side or slot gets one shared blank
  // record.
  if (side < 1 || side > store::kSideCount || slot < 1 || slot > store::kSpareSlot) return kNobody;
  return store::Sides().SidePlayers(side, slot);
}

HittingRates RealRatesAgainst(const store::PlayerRecord& p, int hand) {
  const store::BattingCounts c = store::CountsOf(p.Batting(1, hand == 1 ? 1 : 2));
  using store::RateStyle;
  HittingRates rates;
  rates.average = store::ShownRate(c.H, c.AB, RateStyle::Average);
  rates.onBase = store::ShownRate(c.H + c.BB + c.HBP, c.AB + c.BB + c.HBP + c.SF, RateStyle::Average);
  rates.slugging = store::ShownRate(store::TotalBases(c), c.AB, RateStyle::Slugging);
  return rates;
}

double HittingValue(const store::PlayerRecord& p, int hand) {
  const HittingRates rates = RealRatesAgainst(p, hand);
  // Rates of .250, .320 and .400 give 0.075 + 0.320 + 0.400 = 0.795.
  return 0.3 * rates.average + rates.onBase + rates.slugging;
}

bool LimitedAgainst(const store::PlayerRecord& p, int hand) {
  return hand == 1 ? p.LimitBattingVsLHP == 1 : p.LimitBattingVsRHP == 1;
}

int BatsFrom(const store::PlayerRecord& p, int pitcherHand) {
  const char bats = BatsLetter(p);
  if (bats == 'L') return 1;
  if (bats == 'R') return 2;
  // Any letter other than L or R is treated as a switch hitter.
  return pitcherHand == 1 ? 2 : 1;
}

bool BatsLikePitcherThrows(const store::PlayerRecord& p, int pitcherHand) {
  return BatsLetter(p) == (pitcherHand == 1 ? 'L' : 'R');
}

bool PlatoonEdge(const store::PlayerRecord& p, int pitcherHand) {
  return BatsLetter(p) == (pitcherHand == 1 ? 'R' : 'L');
}

int ScoreSituation(int margin) {
  if (margin >= 3) return 1;
  if (margin >= 1) return 2;
  return margin == 0 ? 3 : 4;
}

int BenchAt(int position) {
  return position >= 1 && position <= 10 ? Bench().BenchCountAtPosition[position] : 0;
}

int RealGamesAt(const store::PlayerRecord& p, int position) {
  return position >= 1 && position <= 9 ? p.Fielding(position, 1).G : 0;
}

int MainPosition(const store::PlayerRecord& p) {
  store::Array1<int, 1, 9> games{};
  for (int position = 1; position <= 9; ++position) games[position] = p.Fielding(position, 1).G;
  return MainPosition(games);
}

int MainPosition(const store::Array1<int, 1, 9>& games) {
  int best = 10;
  for (int position = 1; position <= 9; ++position) {
    // The test for 10 must come first, as `games` has no element 10. The strict comparison keeps
    // the lower position: 40 games at both 4 and 6 give 4.
    if (games[position] > 0 && (best == 10 || games[position] > games[best])) best = position;
  }
  return best;
}

int PlateAppearancesToday(const store::PlayerRecord& p) {
  int count = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& line = p.Batting(3, hand);
    count += line.AB + line.BB + line.HBP + line.SH + line.SF;
  }
  return count;
}

bool LastLogLineEndsWith(std::string_view word) {
  const game::CurrentPlay& play = game::Game().Play;
  // The count is also the index of the newest entry, so it is checked before it is used.
  if (play.PitchLogCount < 1 || play.PitchLogCount > game::kPitchLogCapacity) return false;
  return game::TrimmedText(play.PitchLog[play.PitchLogCount].Description.Raw()).ends_with(word);
}

// A value of 3 allows the move from inning 7 on, a value of 8 from inning 2 on.
bool TendencyAllows(int value, int inning) { return value >= 1 && value <= 8 && inning >= 10 - value; }

// `side` must be valid, as it is used as an index unchecked. Without a valid team number the 0
// returned makes TendencyAllows refuse.
int TendencyOf(int side, int item) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Managers(team).Tendencies[item] : 0;
}

}  // namespace zephra::manager
