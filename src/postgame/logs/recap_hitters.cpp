/*
 * Adds the batter lines of the game recap. It goes through both sides' roster slots, passes over
 * players who no longer carry the side's team number or had no game, and drops those whose game
 * was ordinary. A line is built from the game batting line, the extra batting line at index 3 and
 * fielding counts summed over nine positions. Notable decides whether a player is mentioned and
 * Clauses what is said of him, each with its own thresholds.
 */
#include <string>
#include <vector>

#include "game/helpers/game_lines.h"
#include "postgame/leaders/game_scores.h"
#include "postgame/logs/recap_parts.h"
#include "store/state/sides.h"

namespace zephra::postgame::recap {

namespace {

struct FieldingGame {
  int Errors = 0;
  int GreatPlays = 0;
};

FieldingGame FieldingOf(const store::PlayerRecord& p) {
  FieldingGame f;
  for (int position = 1; position <= 9; ++position) {
    f.Errors += p.Fielding(position, 3).E;
    f.GreatPlays += p.Fielding(position, 3).Great;
  }
  return f;
}

bool Notable(const store::BattingStatLine& b, const store::BattingExtraLine& x, const FieldingGame& f) {
  const int extraBases = b.Doubles + b.Triples + b.HR;
  // The 0.1 avoids a division by zero at no at-bats and makes the quotient a fraction. Three hits
  // in 7 at-bats give 3 / 7.1 = 0.42 and pass; three in 8 give 3 / 8.1 = 0.37 and do not.
  return BatterGameScore(b, x, 0) > 6 || (b.H > 2 && b.H / (b.AB + 0.1) > 0.39) || extraBases > 1 || b.RBI > 3 ||
         x.SB > 3 || b.BB > 2 || b.K > 3 || f.Errors >= 2 || f.GreatPlays >= 3;
}

// "double" for one, "3 doubles" for more.
void Count(std::vector<std::string>& clauses, int n, const std::string& one, const std::string& many) {
  if (n == 1) clauses.push_back(one);
  if (n > 1) clauses.push_back(std::to_string(n) + " " + many);
}

void Above(std::vector<std::string>& clauses, int n, int floor, const std::string& words) {
  // The floor itself is still left out: with a floor of 2, two strikeouts add nothing and three
  // add "3 K".
  if (n > floor) clauses.push_back(std::to_string(n) + " " + words);
}

std::string Clauses(const store::BattingStatLine& b, const store::BattingExtraLine& x, const FieldingGame& f) {
  std::vector<std::string> clauses;
  // A player with neither a hit nor a walk gets no "0 for 4" opening, while one walk is enough to
  // show "0 for 2".
  if (b.H + b.BB > 0) clauses.push_back(std::to_string(b.H) + " for " + std::to_string(b.AB));
  Count(clauses, b.Doubles, "double", "doubles");
  Count(clauses, b.Triples, "triple", "triples");
  Count(clauses, b.HR, "HR", "HRs");
  Above(clauses, b.RBI, 1, "RBI");
  Above(clauses, x.R, 1, "runs");
  Above(clauses, b.BB, 1, "W");
  Above(clauses, b.K, 2, "K");
  Above(clauses, x.SB, 1, "SB");
  Count(clauses, x.GrandSlams, "grand slam", "grand slams");
  Above(clauses, f.Errors, 1, "errors");
  Above(clauses, f.GreatPlays, 1, "great plays");
  std::string text;
  // The separator goes in only once there is text, giving for example "2 for 4, double, 3 RBI".
  for (const std::string& clause : clauses) text += (text.empty() ? "" : ", ") + clause;
  return text + ".";
}

}  // namespace

void AddHitters(std::vector<RecapLine>& lines, const RecapOptions& options) {
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
      // EveryPlayerBats lifts only the games test; the team check and Notable still apply.
      if (p.Team != team || (p.BattingExtra[3].G == 0 && !options.EveryPlayerBats)) continue;
      const store::BattingStatLine b = game::GameBatting(side, slot);
      const FieldingGame f = FieldingOf(p);
      if (!Notable(b, p.BattingExtra[3], f)) continue;
      lines.push_back({side, {}, NameText(side, slot) + ": " + Clauses(b, p.BattingExtra[3], f), RecapLineKind::Batter});
    }
  }
}

}  // namespace zephra::postgame::recap
