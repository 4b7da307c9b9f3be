#include "postgame/logs/game_recap.h"

#include "game/state.h"
#include "narration/state.h"
#include "postgame/game_done_flags.h"
#include "postgame/logs/recap_parts.h"
#include "postgame/state.h"
#include "store/league/league_teams.h"
#include "store/sides.h"

namespace zephra::postgame {

namespace recap {

std::string LineStart(int side) {
  const int team = store::Sides().SideTeam[side];
  return LeftAligned(store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string(), 4);
}

std::string NameText(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return " " + p.FirstName.Str() + " " + p.LastName.Str();
}

std::string Ordinal(int n) {
  const auto& ordinals = narration::Names().OrdinalTexts;
  return ordinals.Contains(n) ? ordinals[n] : std::string();
}

std::string InningsText(int outs) {
  const int whole = outs / 3;
  const int rest = outs % 3;
  return rest == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(rest);
}

double InningsValue(int outs) { return outs / 3 + (outs % 3) / 10.0; }

}  // namespace recap

void WriteGameRecap(ReportText& out) {
  game::GameState& g = game::Game();
  const BoxScoreState& box = Box();
  if (box.CurrentBoxScoreText.InningTablesMarker != 55) return;
  if (g.GameInProgress && !g.GameOver) return;
  out.EndLine();
  out.Line("Recap");
  out.EndLine();
  g.Counts.Inning = box.CurrentBoxScore.Game.Inning;
  if (g.Counts.Inning < 1) return;
  recap::WriteInnings(out);
  out.EndLine();
  recap::WriteHitters(out);
  if (BoxScoreShowing()) return;
  out.EndLine();
  recap::WriteDecisions(out);
}

}  // namespace zephra::postgame
