/*
 * Decides after a game whether one player turns out hurt, and records it. DrawPostGameInjury asks
 * InjuryDrawn for leave, draws slots and sides until Candidate accepts a player, and passes him to
 * Hurt when a last draw and the injury tables agree. Hurt changes the shared player record and the
 * game's injury notes, and WriteHistory adds the history line. The return month stored there keeps
 * Candidate from picking the same player again.
 */
#include "postgame/posting/post_game_injury.h"

#include <algorithm>
#include <string>

#include "game/parts/fixed_line.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/state.h"
#include "postgame/injuries/injury_days.h"
#include "postgame/injuries/injury_history.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/injury_history.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kCandidateDraws = 50;
constexpr std::size_t kDateWidth = 8;

std::string MonthDay(int month, int day) {
  const auto& months = narration::Names().MonthAbbreviations;
  const std::string name = months.Contains(month) ? months[month] : std::string();
  return name + " " + std::to_string(day);
}

// The game allows an injury now: the draws, the league's rules and no
// double header.
bool InjuryDrawn() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const game::GameState& g = game::Game();
  // Both draws are taken before the rules are read, so each call uses two random numbers whatever
  // the rules say. The limit is compared with the length of the notes in characters: the longer
  // they are, the less likely another injury becomes.
  const bool chance = store::RandomInt(3) == 1;
  const int notesLimit = store::RandomInt(30) + 20;
  return chance && rules.PostGameInjuries == 1 && rules.UseDailyLineups != 1 &&
         !game::Run().DoubleHeader.Found && !g.Rules.DoubleHeaderFlag &&
         static_cast<int>(g.Lists.GameInjuryNotes.View().size()) < notesLimit;
}

bool TookPart(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  if (game::Game().PitchesThrown(side, slot) > 0) return true;
  for (int hand = 1; hand <= 2; ++hand) {
    if (p.Batting(3, hand).AB > 0 || p.Batting(3, hand).BB > 0) return true;
  }
  return false;
}

bool Candidate(int side, int slot) {
  if (!store::IsTeamPlayer(side, slot)) return false;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.ReturnMonth == 0 && p.Inactive == 0 && TookPart(side, slot);
}

void WriteHistory(int side, const store::PlayerRecord& p, int returnMonth, int returnDay) {
  const game::GameState& g = game::Game();
  std::string line = MonthDay(g.CurrentMonth, g.CurrentDay);
  // Pads a short date to eight characters so that the city starts in the same column; max keeps a
  // longer date from being cut.
  line.resize(std::max(line.size(), kDateWidth), ' ');
  line += store::Teams(store::Sides().SideTeam[side]).City.Raw();
  line += " " + p.FirstName.Str() + " " + p.LastName.Str() + " " + std::string(postgame::InjuryHistoryPosition(p));
  line += " (" + MonthDay(returnMonth, returnDay) + ")";
  store::AppendInjuryHistoryLine(line);
}

void ChooseInjuryKind(int side, int slot, int days) {
  int kind = store::RandomInt(21);
  if (store::RandomInt(10) == 1) kind = 50 + store::RandomInt(10);
  // This line comes last because a long absence overrides the kinds drawn above. The threshold
  // starts from 20, so an absence of 15 days never gets a kind from this group.
  if (store::RandomInt(20) + 20 < days) kind = 79 + store::RandomInt(22);
  store::Sides().SidePlayers2(side, slot).InjuryType = static_cast<std::uint8_t>(kind);
}

void Hurt(int side, int slot) {
  game::GameState& g = game::Game();
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const postgame::InjuryLength length = postgame::CalcInjuryDays(side, slot);
  // Month times 100 plus day orders dates within a year: July 4 is 704, later than June 30 at 630.
  const bool afterToday = length.ReturnMonth * 100 + length.ReturnDay > g.CurrentMonth * 100 + g.CurrentDay;
  if (length.Days > 1 && afterToday) {
    p.ReturnMonth = static_cast<std::uint8_t>(length.ReturnMonth);
    p.ReturnDay = static_cast<std::uint8_t>(length.ReturnDay);
    std::string notes(g.Lists.GameInjuryNotes.View());
    notes += "    " + p.ShortName.Str() + "(" + MonthDay(length.ReturnMonth, length.ReturnDay) + ")";
    g.Lists.GameInjuryNotes = game::TrimmedText(notes);
    WriteHistory(side, p, length.ReturnMonth, length.ReturnDay);
  }
  // The kind is set even when the absence was too short for a return date.
  ChooseInjuryKind(side, slot, length.Days);
}

}  // namespace

void DrawPostGameInjury() {
  if (!InjuryDrawn()) return;
  for (int draw = 1; draw <= kCandidateDraws; ++draw) {
    const int slot = store::RandomInt(100);
    const int side = store::RandomInt(2);
    if (!Candidate(side, slot)) continue;
    const bool hurt = store::RandomInt(3) == 1;
    if (hurt && store::InjuryTables().InjuryEligible(side, slot) == 1) Hurt(side, slot);
    // The first candidate ends the search, hurt or not, so a call injures one player at most.
    return;
  }
}

}  // namespace zephra::postgame
