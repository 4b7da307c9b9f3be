/*
 * Decides which roster slots a side's batter and pitcher lists show, and in what order. Both
 * builders walk the whole roster, drop the slots that fail the team, playing time, in-game and
 * minimum tests, and sort the rest by name. The minimums arrive as entry numbers, so the step of
 * each entry list must equal the multiplier in the builder that reads it.
 */
#include "reports/analysis/matchup_lists.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "narration/state.h"
#include "store/state/sides.h"

namespace zephra::reports {

namespace {

const std::string kNoMinimum(19, '-');

// Entry 0 is the dash line for no minimum and entry n stands for n * step: Steps(50, 600) gives 13
// entries, the fourth being 150.
std::vector<std::string> Steps(int step, int last) {
  std::vector<std::string> entries = {kNoMinimum};
  for (int n = step; n <= last; n += step) entries.push_back(std::to_string(n));
  return entries;
}

int FieldGames(const store::PlayerRecord& p, int first, int last) {
  int games = 0;
  for (int position = first; position <= last; ++position) games += p.Fielding(position, 1).G;
  return games;
}

bool InLineup(int side, int slot) {
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 10; ++spot)
    if (c.BattingOrder(side, spot) == slot) return true;
  return false;
}

// One of the three marks is enough: pitches thrown, an entry code or the used flag.
bool Unavailable(int side, int slot) {
  const game::GameState& g = game::Game();
  return g.PitchesThrown(side, slot) > 0 || g.Players.GameEntryCodes(side, slot) > 0 ||
         store::Sides().UsedInGame(side, slot) == 1;
}

// The in-game rules that take a player off the lists.
bool Hidden(const MatchupAnalysis& m, int side, int slot) {
  if (!m.InGame) return false;
  const bool lineup = InLineup(side, slot);
  // A man in the lineup answers to the lineup box alone, so with that box off he stays listed even
  // if Unavailable would be true for him.
  if (lineup) return m.Choices.HidePlayersInLineup;
  return m.Choices.HideUnavailablePlayers && Unavailable(side, slot);
}

void SortByName(std::vector<int>& slots, int side) {
  const store::LoadedSides& s = store::Sides();
  std::stable_sort(slots.begin(), slots.end(), [&s, side](int a, int b) {
    const store::PlayerRecord& x = s.SidePlayers(side, a);
    const store::PlayerRecord& y = s.SidePlayers(side, b);
    const int last = x.LastName.Raw().compare(y.LastName.Raw());
    // Equal last names fall back to first names; full namesakes keep their slot order through the
    // stable sort.
    return last != 0 ? last < 0 : x.FirstName.Raw() < y.FirstName.Raw();
  });
}

bool TeamSlot(int side, int slot) {
  return store::Sides().SidePlayers(side, slot).Team == store::Sides().SideTeam[side];
}

}  // namespace

std::vector<std::string> MinPaEntries() { return Steps(50, 600); }
std::vector<std::string> MinGEntries() { return Steps(10, 60); }
std::vector<std::string> MinGSEntries() { return Steps(5, 50); }
std::vector<std::string> MinIpEntries() { return Steps(25, 250); }

int MatchupPlateAppearances(const store::PlayerRecord& p) {
  const store::BattingStatLine& s = p.SeasonBatting;
  return s.AB + s.BB + s.HBP + s.SH + s.SF;
}

// Lists positions 2 to 9 by falling bands of games, lower position numbers first within a band: 85
// games at 4 and 30 at 6 put 4 first, through bands 81 and 21. Adding stops once the text has 9
// characters; with five-character entries it grows 1, 6, 11, so two fit.
std::string MatchupPositionText(const store::PlayerRecord& p) {
  static constexpr std::array<int, 9> kBands = {81, 71, 61, 51, 41, 31, 21, 11, 1};
  const auto& names = narration::Names().PositionAbbreviations;
  std::string text = " ";
  std::array<bool, 10> taken{};
  for (const int band : kBands) {
    for (int position = 2; position <= 9; ++position) {
      if (p.Fielding(position, 1).G < band || taken[static_cast<std::size_t>(position)] || text.size() >= 9) continue;
      taken[static_cast<std::size_t>(position)] = true;
      text += names[position] + "-" + std::to_string(p.Range[position]) + " ";
    }
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string PrimaryPositionText(const store::PlayerRecord& p) {
  int best = 0, games = 0;
  for (int position = 1; position <= 9; ++position) {
    // Strictly more games are needed, so a tie goes to the lower position number.
    if (p.Fielding(position, 1).G > games) {
      games = p.Fielding(position, 1).G;
      best = position;
    }
  }
  // A player without fielding games is a pinch hitter before 1973, the designated hitter's first
  // season, and a DH from then on.
  std::string text = best == 0 ? (p.Season < 1973 ? "PH" : "DH") : narration::Names().PositionAbbreviations[best];
  text.resize(2, ' ');
  return text;
}

void BuildBatterList(MatchupAnalysis& m, int side) {
  std::vector<int>& list = m.BatterList[side];
  list.clear();
  const store::LoadedSides& s = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!TeamSlot(side, slot)) continue;
    const store::PlayerRecord& p = s.SidePlayers(side, slot);
    // A game at positions 2 to 9 is enough. Without one, he needs at-bats and no games as a
    // fielding pitcher, which keeps a pure designated hitter and leaves out a pitcher who batted.
    if (FieldGames(p, 2, 9) == 0 && !(p.Fielding(1, 1).G == 0 && p.SeasonBatting.AB > 0)) continue;
    if (Hidden(m, side, slot)) continue;
    if (m.Choices.MinPa > 0 && MatchupPlateAppearances(p) < m.Choices.MinPa * 50) continue;
    list.push_back(slot);
  }
  SortByName(list, side);
}

void BuildPitcherList(MatchupAnalysis& m, int side) {
  std::vector<int>& list = m.PitcherList[side];
  list.clear();
  const store::LoadedSides& s = store::Sides();
  const MatchupChoices& c = m.Choices;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!TeamSlot(side, slot)) continue;
    const store::PitchingStatLine& pitching = s.SidePlayers(side, slot).Pitching[1];
    if (pitching.G == 0 || Hidden(m, side, slot)) continue;
    if (c.MinG > 0 && pitching.G < c.MinG * 10) continue;
    if (c.MinGS > 0 && pitching.GS < c.MinGS * 5) continue;
    // Dividing by 3.0 keeps the thirds: for a minimum of 25 innings, 74 outs are 24.67 and fail,
    // while 75 pass.
    if (c.MinIp > 0 && pitching.Outs / 3.0 < c.MinIp * 25) continue;
    // Type 1 wants at least one start and type 2 at least one relief game, so 5 starts in 30 games
    // pass both.
    if (c.PitcherType == 1 && pitching.GS == 0) continue;
    if (c.PitcherType == 2 && pitching.G == pitching.GS) continue;
    list.push_back(slot);
  }
  SortByName(list, side);
}

}  // namespace zephra::reports
