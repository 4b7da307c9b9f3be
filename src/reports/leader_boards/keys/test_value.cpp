/*
 * Evaluates one key for one player. EvaluateKey gathers the player's batting sums and team games
 * into a KeyContext, lets the key's function write Value, then applies the minimum through
 * MeetsRule and the zero for real statistics. FindTestVal adds the lookup by name, so a caller
 * ranking many players can look the key up once and call EvaluateKey directly.
 */
#include "reports/leader_boards/keys/test_value.h"

#include "reports/leader_boards/boards/batting_categories.h"
#include "reports/leader_boards/keys/key_lines.h"
#include "reports/leader_boards/team_games.h"
#include "store/league/league_players.h"
#include "store/stats/batting_line_totals.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

bool MeetsRule(const KeyContext& c, Qualification rule) {
  const double g = c.TeamGames;
  const store::PlayerRecord& p = c.P;
  const int homePA = PlateAppearances(LineOf(p.BattingHome));
  const store::BattingExtraLine& extra = p.BattingExtra[c.StatSet];
  switch (rule) {
    case Qualification::PlateAppearances: return ReachesMinimum(c.SumPlateAppearances, g);
    case Qualification::HomePlateAppearances: return homePA >= g;
    // Road appearances are what remains of both lines after the home ones.
    case Qualification::RoadPlateAppearances: return c.SumPlateAppearances - homePA >= g;
    // Compared in outs, which avoids fractions of an inning: 162 team games need 486 outs.
    case Qualification::Innings: return p.Pitching[c.StatSet].Outs >= 3 * g;
    case Qualification::StealAttempts: return extra.SB + extra.CS >= 0.1 * g;
    case Qualification::StealsOfSecond: return p.StealsOf2nd >= 0.1 * g;
    case Qualification::StealsOfThird: return p.StealsOf3rd > 0;
    case Qualification::StealsOfHome: return p.StealsOfHome > 0;
    default: return true;
  }
}

double FindTestVal(std::string_view key, int player, int statSet) { return EvaluateKey(FindKey(key), player, statSet); }

double EvaluateKey(const KeyEntry* entry, int player, int statSet) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  // Leaves before the shared batting totals are touched, so a bad player number or stat set
  // changes nothing.
  if (player < 1 || player > static_cast<int>(all.Players.size()) || statSet < 1 || statSet > 3) return 0;
  const store::PlayerRecord& p = all.LeaguePlayers(player);
  KeyContext c{player, statSet, p, all.LeaguePlayers2(player)};
  const KeyLine both = LineOf(p.Batting(statSet, 1)) + LineOf(p.Batting(statSet, 2));
  c.SumAtBats = both.AB;
  c.SumHits = both.H;
  c.SumPlateAppearances = PlateAppearances(both);
  store::BattingLineTotals& totals = store::BattingTotals();
  totals.SumAtBats = c.SumAtBats;
  totals.SumHits = c.SumHits;
  c.Value = c.SumAtBats >= 1 ? static_cast<double>(c.SumHits) / c.SumAtBats : 0;
  c.TeamGames = LeaderTeamGames(p, statSet, store::Combos().ComboTeamText(player));
  // An unknown key or one without a number returns here, past both the minimum and the zero for
  // real statistics.
  if (entry == nullptr || !entry->Compute(c, entry->Arg)) return c.Value;
  if (!MeetsRule(c, entry->Rule)) c.Value = 0;
  if (statSet == 1 && entry->RealZero) c.Value = 0;
  return c.Value;
}

}  // namespace zephra::reports
