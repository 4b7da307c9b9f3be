/*
 * Writes the recap's sentences about the winning, saving and losing pitchers. Each one's game is
 * gathered into a small struct, a phrase is picked from his figures and from random draws, and the
 * figures and his record are added for the winner and the loser. In the phrase functions a later
 * test replaces the choice of an earlier one, so the order of the tests is part of the result. The
 * order and number of draws matter too, since one more or less shifts the wording of all that
 * follows.
 */
#include <string>
#include <vector>

#include "game/helpers/game_lines.h"
#include "postgame/logs/recap_parts.h"
#include "postgame/state.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame::recap {

namespace {

// A decision pitcher's game.
struct PitcherGame {
  int side = 0;
  int slot = 0;
  store::PitchingStatLine line;
  store::BattingStatLine against;
  std::string ip;
  // Holds innings and outs as 6.2, not as a fraction, so "more than 1" means at least four outs.
  double innings = 0;
  bool starter = false;
  bool complete = false;
};

// Must hold before GameOf is called, since side and slot are used there as indexes.
bool IsPitcher(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots; }

PitcherGame GameOf(int side, int slot) {
  PitcherGame p;
  p.side = side;
  p.slot = slot;
  p.line = store::Sides().SidePlayers(side, slot).Pitching[3];
  p.against = game::GameBattingAgainst(side, slot);
  p.ip = InningsText(p.line.Outs);
  p.innings = InningsValue(p.line.Outs);
  p.starter = p.line.GS == 1;
  p.complete = p.line.CG >= 1;
  return p;
}

bool PlayoffBox() { return Box().CurrentBoxScore.PlayoffGame.Str() == "Y"; }

// " 3 hits," and the like; a count of 0 is written only where zero says so.
std::string Figure(int n, const std::string& one, const std::string& many, bool writeZero) {
  if (n == 1) return " 1 " + one + ",";
  if (n > 1) return " " + std::to_string(n) + " " + many + ",";
  return writeZero ? " 0 " + many + "," : "";
}

// Each part brings its own leading blank and trailing comma, and the last comma gives way to a
// full stop. A starter with 2 earned runs, 5 hits, no walks and 7 strikeouts in seven innings gets
// " 2 earned runs, 5 hits, 0 BB, 7 K."
std::string Figures(const PitcherGame& p, bool zeroHits) {
  std::string text;
  // Starters are left out here because their innings belong to the phrase before the figures,
  // unless they went the distance.
  if (!p.starter) text += " " + p.ip + " IP,";
  text += Figure(p.line.ER, "earned run", "earned runs", false);
  text += Figure(p.against.H, "hit", "hits", zeroHits && !p.starter && p.innings > 1);
  text += Figure(p.against.BB, "BB", "BB", p.innings > 1);
  text += Figure(p.against.K, "K", "K", p.innings > 1);
  if (!text.empty() && text.back() == ',') text.pop_back();
  if (text.empty() || (text.back() != '.' && text.back() != '!')) text += '.';
  return text;
}

std::string SeasonSuffix(const RecapOptions& o, const char* season, const char* year, const char* playoffs) {
  // Drawn before the playoff test, so a playoff game uses up as many draws as any other.
  const int draw = o.Draw(10);
  if (PlayoffBox()) return playoffs;
  return draw <= 3 ? season : year;
}

std::string Record(const RecapOptions& o, std::string text, int wins, int losses, const char* const (&leadIns)[10],
                   bool cheer) {
  // The suffix is drawn before the lead-in, though it comes after it in the sentence.
  const std::string suffix = SeasonSuffix(o, " on the season", " on the year", " in the playoffs");
  // The table has ten entries, so the draw has to lie in 1 to 10.
  text += leadIns[o.Draw(10) - 1] + std::to_string(wins) + "-" + std::to_string(losses) + suffix;
  // Needs five wins and more than three for each loss: 10-3 gets the mark and 9-3, at exactly 3,
  // does not. The test for no losses comes first and avoids a division by zero.
  if (cheer && wins > 4 && (losses == 0 || static_cast<double>(wins) / losses > 3)) text += "!";
  if (text.back() != '.' && text.back() != '!') text += '.';
  return text;
}

// A lead-in is repeated to make it more likely; " He's " holds six of the ten places.
constexpr const char* kWinnerLeadIns[10] = {" He's ",     " He goes to ", " He moves to ", " He's now ", " He's now ",
                                            " He's ",     " He's ",       " He's ",        " He's ",     " He's "};
// Here " He drops to " holds half of the places.
constexpr const char* kLoserLeadIns[10] = {" He's ",        " He goes to ",  " He's ",        " He's now ",
                                           " He's now ",    " He drops to ", " He drops to ", " He drops to ",
                                           " He drops to ", " He drops to "};

std::string WinnerPhrase(const RecapOptions& o, const PitcherGame& p, int opponentRuns) {
  const int er = p.line.ER;
  const int h = p.against.H;
  if (p.starter && p.complete) {
    // A complete game without a run returns at once and takes no draw for its phrase.
    if (opponentRuns == 0) {
      const int teamErrors = o.Decisions.TeamErrors[p.side];
      if (h == 0 && p.against.BB == 0 && teamErrors == 0) return " pitched a perfect game";
      return h == 0 ? " threw a no-hitter" : " threw a shutout";
    }
    // Taken even when the figures below replace the phrase, so the number of draws does not depend
    // on them.
    const int draw = o.Draw(10);
    std::string phrase = draw <= 3   ? " went the distance for the win"
                         : draw <= 5 ? " pitched a complete game for the win"
                                     : " threw a complete game for the win";
    if (er <= 2 && h <= 6) phrase = " pitched a solid complete game for the win";
    // Meets the looser test above as well, so it must come after it: 1 earned run and 4 hits end
    // as outstanding, 2 and 6 as solid.
    if (er <= 1 && h <= 4) phrase = " pitched an outstanding complete game for the win";
    return phrase;
  }
  if (p.starter) {
    std::string phrase = " pitched " + p.ip + " innings to earn the win";
    if (er <= 2 && h <= 6) phrase = " pitched a solid " + p.ip + " innings for the win";
    if (er <= 1 && h <= 4) phrase = " pitched a great " + p.ip + " innings for the win";
    // Cannot clash with the two tests above, which allow at most 2 earned runs.
    if (er >= 6 && p.innings < 6 && h + p.against.BB >= 10) phrase = " pitched poorly for " + p.ip + " innings but earned the win";
    return phrase;
  }
  return p.innings > 1 ? " pitched " + p.ip + " innings and picked up the win" : " picked up the win";
}

std::string LoserPhrase(const RecapOptions& o, const PitcherGame& p) {
  const int er = p.line.ER;
  const int h = p.against.H;
  const int onBase = h + p.against.BB;
  // Tested before the starter case, which would otherwise take the complete games.
  if (p.complete) {
    const int draw = o.Draw(10);
    std::string phrase = draw <= 3   ? " went the distance and took the loss"
                         : draw <= 5 ? " pitched a complete game but took the loss"
                                     : " threw a complete game but took the loss";
    if (er <= 2 && h <= 5) phrase = " pitched a solid complete game but took the loss";
    if (er <= 1 && h <= 3) phrase = " pitched an outstanding complete game but took the loss";
    return phrase;
  }
  if (p.starter) {
    std::string phrase = " pitched " + p.ip + " innings and took the loss";
    if (er >= 6 && p.innings < 3 && onBase >= 8) phrase = " was bombed, lasted only " + p.ip + " innings and took the loss";
    // Replaces the phrase above when ten or more reached base, so "was bombed" is left for eight
    // or nine.
    if (er >= 6 && p.innings < 6 && onBase >= 10) phrase = " pitched poorly for " + p.ip + " innings and took the loss";
    if (er <= 3 && p.innings >= 7) phrase = " pitched " + p.ip + " solid innings but took the loss";
    // Narrower than the test above and so placed after it: 2 earned runs and 5 hits over 8 innings
    // are great, while 6 hits leave them solid.
    if (er <= 2 && p.innings >= 8 && h <= 5) phrase = " pitched a great " + p.ip + " innings but took the loss";
    return phrase;
  }
  if (p.innings > 1) {
    if (er <= 1 && p.innings >= 3) return " pitched " + p.ip + " solid innings and took the loss";
    return " pitched " + p.ip + " innings and took the loss";
  }
  // Only a reliever of one inning or less reaches this draw.
  return o.Draw(10) <= 3 ? " was the loser" : " took the loss";
}

std::string OpposingCity(int side) {
  const int team = store::Sides().SideTeam[3 - side];
  return store::IsTeamNumber(team) ? store::Teams(team).City.Str() : std::string();
}

std::string SaveText(const RecapOptions& o, const PitcherGame& p, int saves) {
  const BoxScoreState& box = Box();
  const std::string name = NameText(p.side, p.slot);
  const std::string nth = Ordinal(saves);
  // Drawn here for a long save; a short one draws its suffix again below, and this draw is still
  // used up.
  std::string suffix = SeasonSuffix(o, " of the season.", " of the year.", " of the playoffs.");
  // More than three outs is more than an inning, so the text speaks of the final innings rather
  // than of one.
  if (p.line.Outs > 3) {
    std::string text = name + " pitched the final " + p.ip + " innings";
    // From here each test asks for more than the last: no runs gives a shutout, and no hits
    // besides gives the hitless wording.
    if (p.line.R == 0) text = name + " pitched a shutout the final " + p.ip + " innings";
    if (p.line.R == 0 && p.against.H == 0) {
      text = name + " held " + OpposingCity(p.side) + " hitless the final " + p.ip + " innings";
    }
    const int draw = o.Draw(10);
    if (draw <= 4) return text + " to record his " + nth + " save" + suffix;
    if (draw <= 8) return text + " earning his " + nth + " save.";
    return text + " to record save number " + std::to_string(saves) + ".";
  }
  const int last = box.CurrentBoxScore.Game.Inning;
  const int opponent = 3 - p.side;
  // Limits the lookups by inning to 1 to 30. Outside that range the batter count is 0 and the
  // inning cannot pass as clean.
  const bool kept = last >= 1 && last <= 30;
  const int batters = kept ? box.CurrentBoxScoreText.InningBatters(last, opponent) : 0;
  const std::string inning = Ordinal(last);
  std::string text = name + " pitched the " + inning;
  // The praise for a whole inning needs his batters faced to be one more than the stored count, as
  // with 3 faced and 2 stored.
  if (p.line.BF == batters + 1) {
    if (p.line.R == 0) text = name + " pitched a shutout " + inning;
    // Runs and hits are looked up under the opponent, but errors under the pitcher's own side,
    // which was in the field.
    const bool clean = kept && box.CurrentBoxScore.Header.InningRuns(last, opponent) == 0 &&
                       box.CurrentBoxScoreText.InningHits(last, opponent) == 0 &&
                       box.CurrentBoxScore.InningErrors(last, p.side) == 0;
    if (p.line.BF == 3 && p.against.H == 0 && p.against.BB == 0 && p.against.HBP == 0 && clean) {
      text = name + " pitched a 1-2-3 " + inning;
      // All three batters faced struck out, so this replaces the 1-2-3 wording.
      if (p.against.K == 3) text = name + " struck out the side in the " + inning;
    }
  }
  suffix = SeasonSuffix(o, " of the season.", " of the year.", " of the playoffs.");
  const int draw = o.Draw(10);
  // Draws of 1, 4 and 5 record the save and 2, 3, 6 and 7 earn it, both with the suffix; 8 and
  // above earn it without one.
  if (draw == 1 || draw == 4 || draw == 5) {
    text += " to record his " + nth + " save" + suffix;
  } else if (draw <= 7) {
    text += " to earn his " + nth + " save" + suffix;
  } else {
    text += " to earn his " + nth + " save.";
  }
  // A draw of 1 or 2 sets the limit at 4 or 5 hits and walks, so the same line is not called shaky
  // every time. It is drawn even when he allowed no earned run.
  const int shaky = o.Draw(2);
  if (p.line.ER >= 1 && p.against.H + p.against.BB >= shaky + 3) {
    text = name + " pitched a shaky " + inning + " to record his " + nth + " save" + suffix;
  }
  // Comes last and overrides the rest: when the inning's stored count exceeds the batters he
  // faced, the text does not say that he pitched the inning.
  if (batters > p.line.BF) {
    text = name + (o.Draw(10) <= 2 ? " picked up the save, his " : " got the save, his ") + nth + suffix;
  }
  return text;
}

}  // namespace

// Appends to the lines already there, in the order winner, save, loser. The pitchers' wins, losses
// and saves are taken from the box score's text, not worked out here.
void AddDecisions(std::vector<RecapLine>& lines, const RecapOptions& o) {
  const RecapDecisions& d = o.Decisions;
  const BoxScoreState& box = Box();
  const BoxScoreText& t = box.CurrentBoxScoreText;
  // A game without a decision (a slot of 0) has no line and no draw for it.
  if (IsPitcher(d.WinningSide, d.WinningSlot)) {
    const PitcherGame w = GameOf(d.WinningSide, d.WinningSlot);
    const int opponentRuns = box.CurrentBoxScore.Header.TeamRuns[3 - d.WinningSide];
    std::string text = NameText(w.side, w.slot) + WinnerPhrase(o, w, opponentRuns) + ":" + Figures(w, true);
    lines.push_back({w.side, {}, Record(o, text, t.WinnerWins, t.WinnerLosses, kWinnerLeadIns, true),
                     RecapLineKind::Winner});
  }
  // The save belongs to the winning side, so there is a slot for it but no side of its own.
  if (IsPitcher(d.WinningSide, d.SaveSlot)) {
    lines.push_back({d.WinningSide, {}, SaveText(o, GameOf(d.WinningSide, d.SaveSlot), t.SaverSaves),
                     RecapLineKind::Save});
  }
  if (IsPitcher(d.LosingSide, d.LosingSlot)) {
    const PitcherGame l = GameOf(d.LosingSide, d.LosingSlot);
    std::string text = NameText(l.side, l.slot) + LoserPhrase(o, l) + ":" + Figures(l, false);
    lines.push_back({l.side, {}, Record(o, text, t.LoserWins, t.LoserLosses, kLoserLeadIns, false),
                     RecapLineKind::Loser});
  }
}

}  // namespace zephra::postgame::recap
