/*
 * Prints a pitching table for each side: a header, a row per pitcher who took part in order of
 * use, and the totals. Header, pitcher rows and totals test the same options in the same order, so
 * a column changed in one has to be changed in the others. Printing is not read-only: building the
 * decision labels can raise a pitcher's record on an internet client, and a flag set after both
 * sides are written keeps a later printing from raising it again. Innings and ERA pass through the
 * shared cursor and scratch texts, which each pitcher's row sets anew.
 */
#include "postgame/text_box/pitching_section.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "postgame/box_file/box_values.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/text_box_layout.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/basics/numbers.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"
#include "store/state/sides.h"
#include "store/stats/stat_texts.h"

namespace zephra::postgame::text_box {

namespace {

constexpr int kFirstSlotsOfUse = 30;  // the pitchers a side's list of use keeps

// The game's pitching values of one pitcher, summed into the side's totals.
struct PitchingCounts {
  // Innings are kept as outs so that sums stay whole: six and a third innings are 19.
  int Outs = 0;
  int BattersFaced = 0;
  int Pitches = 0;
  int EarnedRuns = 0;
  int Runs = 0;
  int Walks = 0;
  int Strikeouts = 0;
  int Hits = 0;
  int HomeRuns = 0;
};

// Joins three sources: the pitcher's own game line for outs, batters faced and runs, the batting
// against him for hits, walks, strikeouts and home runs, and the game state for pitches.
PitchingCounts GamePitching(int side, int slot) {
  const store::PitchingStatLine& line = store::Sides().SidePlayers(side, slot).Pitching[3];
  const store::BattingCounts against = GameAgainst(side, slot);
  PitchingCounts c;
  c.Outs = line.Outs;
  c.BattersFaced = line.BF;
  c.Pitches = game::Game().PitchesThrown(side, slot);
  c.EarnedRuns = line.ER;
  c.Runs = line.R;
  c.Walks = against.BB;
  c.Strikeouts = against.K;
  c.Hits = against.H;
  c.HomeRuns = against.HR;
  return c;
}

// Zero outs alone do not drop a pitcher from the table. Any one sign of work is enough, such as a
// pitch, a balk, a walk or a steal tried against him.
bool TookPart(int side, int slot) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  return p.Pitching[3].BK > 0 || p.Pitching[3].Outs > 0 || game::Game().PitchesThrown(side, slot) > 0 ||
         p.StolenVsPitcher[3] > 0 || p.CaughtStealingVsPitcher[3] > 0 || p.Against(3, 1).BB > 0 ||
         p.Against(3, 2).BB > 0;
}

// The line the decisions are counted in: the season's, or the playoffs'.
store::PitchingStatLine& RecordLine(int side, int slot) {
  // Returned by reference, because LeagueDecisions raises the wins, losses and saves in the record
  // itself.
  if (game::Game().PlayoffGame) return store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
  return store::Sides().SidePlayers(side, slot).Pitching[2];
}

// True only on the internet client, for its own side, and until the decisions are credited. The
// flag must stay unset until both sides are written, since this is asked again for each pitcher.
bool CreditsHere(int side) {
  const game::GameState& g = game::Game();
  return g.IsInternetClient && g.LocalInternetSide > 0 && side == g.LocalInternetSide &&
         !g.Records.ClientDecisionsCredited;
}

// Stops at 255, where the byte would otherwise wrap round to 0.
void Raise(std::uint8_t& counter) {
  if (counter < 255) ++counter;
}

std::string WonLost(const store::PitchingStatLine& line) { return Trimmed(line.W) + "-" + Trimmed(line.L); }

std::string LeagueDecisions(int side, int slot, int winningSide) {
  game::GameState& g = game::Game();
  const int saveSlot = g.Counts.SavePitcherSlot;
  store::PitchingStatLine& record = RecordLine(side, slot);
  store::PitchingStatLine& game = store::Sides().SidePlayers(side, slot).Pitching[3];
  std::string labels;
  if (side == winningSide) {
    // The counters go up before the labels are built, so the text already includes this game: a
    // pitcher who stood at 4-2 and wins here prints 5-2.
    if (CreditsHere(side)) {
      if (slot == g.Record.WinningPitcherSlot) Raise(record.W);
      if (slot == saveSlot) Raise(record.Sv);
    }
    if (slot == g.Record.WinningPitcherSlot) labels += std::string(kWinLabel) + "(" + WonLost(record) + ")";
    if (slot == saveSlot) labels += std::string(kSaveLabel) + "(" + Trimmed(record.Sv) + ")";
  } else if (side == g.Record.LosingPitcherSide) {
    if (CreditsHere(side) && slot == g.Record.LosingPitcherSlot) Raise(record.L);
    if (slot == g.Record.LosingPitcherSlot) labels += std::string(kLossLabel) + "(" + WonLost(record) + ")";
  }
  // This game's chance decides whether the label appears, but the number is the season's chances
  // less its saves: 5 chances and 3 saves print 2.
  if (!g.PlayoffGame && slot != saveSlot && game.SvOpp == 1) {
    const store::PitchingStatLine& season = store::Sides().SidePlayers(side, slot).Pitching[2];
    labels += std::string(kBlownSaveLabel) + "(" + Trimmed(season.SvOpp - season.Sv) + ")";
  }
  // A pitcher who got no out loses his hold, and it is cleared in the game line itself, not just
  // left out of the text. Playoff outs run on across games, so there "no out" means a total equal
  // to the snapshot from the start.
  if (g.PlayoffGame) {
    const int outsNow = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.Outs;
    if (outsNow == game::GameStart().PlayoffPitchingAtGameStart(side, slot).Outs) game.Hold = 0;
  } else if (game.Outs == 0) {
    game.Hold = 0;
  }
  // The game's hold decides whether the label appears; the number is the running total of the
  // season or the playoffs.
  if (game.Hold != 0) labels += std::string(kHoldLabel) + "(" + Trimmed(record.Hold) + ")";
  return labels;
}

// These labels carry no numbers and no record is changed. The order also differs from the
// league's: the hold comes first and the blown save last.
std::string ExhibitionDecisions(int side, int slot, int winningSide) {
  const game::GameState& g = game::Game();
  const int saveSlot = g.Counts.SavePitcherSlot;
  const store::PitchingStatLine& game = store::Sides().SidePlayers(side, slot).Pitching[3];
  std::string labels;
  if (slot != saveSlot && game.Hold != 0) labels += kHoldLabel;
  if (side == winningSide) {
    if (slot == g.Record.WinningPitcherSlot) labels += kWinLabel;
    if (slot == saveSlot) labels += kSaveLabel;
  } else if (side == g.Record.LosingPitcherSide && slot == g.Record.LosingPitcherSlot) {
    labels += kLossLabel;
  }
  if (slot != saveSlot && game.SvOpp == 1) labels += kBlownSaveLabel;
  return labels;
}

// Fills four characters up to 999: 7, 85 and 102 give "   7", "  85" and " 102".
std::string PitchCount(int pitches) {
  const std::string blanks = pitches < 10 ? "   " : pitches < 100 ? "  " : " ";
  return blanks + Trimmed(pitches);
}

std::string EraColumn(int side, int slot) {
  // CalcPitchingLine takes no arguments. It works on the side, slot and stat set held in the
  // shared cursor and leaves its results in the scratch texts, so the cursor has to be set first.
  // It is not put back afterwards.
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 2;
  store::CalcPitchingLine();
  double era = store::Val(store::StatLines().ScratchNumberText);
  if (game::Game().PlayoffGame) {
    const store::PitchingStatLine& p = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
    // Replaces the season's value in a playoff game. Four earned runs in 18 outs are 4 * 9 / 6 =
    // 6.00; without an out the result is 0, which avoids a division by zero.
    era = p.Outs < 1 ? 0.0 : p.ER * 9.0 / (p.Outs / 3.0);
  }
  std::string text;
  // The blanks make up for the digits a smaller number lacks, so 4.50, 12.00 and 108.00 all end in
  // the same column.
  if (era < 100) text += " ";
  if (era < 10) text += " ";
  return text + " " + store::FormatNumber(era, "##0.00");
}

// Each mark is two characters wide, blanks included, so the game score after it keeps its column.
// Values outside the four cases print as blanks.
std::string StuffMark(int mark) {
  switch (mark) {
    case -2: return "--";
    case -1: return " -";
    case 1: return " +";
    case 2: return "++";
    default: return "  ";
  }
}

std::string PitchReport(int side, int slot) {
  const store::SideFatigueTables& f = store::FatigueTables();
  // An estimate of 85 with a limit of 100 gives "85(100)s" when the flag is 1. Otherwise a blank
  // takes the place of the "s", which keeps the parentheses in line once the text is
  // right-justified.
  const std::string report = Trimmed(f.EstimatedPitchCount(side, slot)) + "(" + Trimmed(f.PitchLimitToday(side, slot)) +
                             ")" + (f.EstimatedPitchCountFlag(side, slot) == 1 ? "s" : " ");
  // Estimate and mark stand under "     EPC  Stf": ten columns, a blank, two.
  return store::RightJustified(report, kPitchReportWidth) + " " + StuffMark(game::Game().Players.PitcherRestMarks(side, slot));
}

// The bonus is 2 for each full inning after the fourth: 14 outs give none, 15 give 2. For 21 outs,
// 6 strikeouts, 5 hits, 3 runs of which 2 earned, and 1 walk, the score is 50 + 21 + 6 + 6 - 10 -
// 8 - 2 - 1 = 62.
int GameScore(const PitchingCounts& c) {
  int score = 50 + c.Outs;
  if (c.Outs > 14) score += 2 * (c.Outs / 3 - 4);
  return score + c.Strikeouts - 2 * c.Hits - 4 * c.EarnedRuns - 2 * (c.Runs - c.EarnedRuns) - c.Walks;
}

std::string PitcherLine(int side, int slot, bool first, const BoxOptions& o, int winningSide) {
  const game::GameState& g = game::Game();
  const std::string_view shortName = store::Sides().SidePlayers(side, slot).ShortName.Raw();
  std::string line = first ? std::string(RightTrimmedText(store::Left(shortName, kFirstPitcherNameCut)))
                           : " " + std::string(RightTrimmedText(store::Left(shortName, kReliefPitcherNameCut)));
  // The labels join the name before the padding, so name and decisions share one column. Until the
  // game is over the name stands alone.
  if (g.GameOver) {
    if (g.GameType == game::GameKind::League) line += LeagueDecisions(side, slot, winningSide);
    if (g.GameType == game::GameKind::Exhibition) line += ExhibitionDecisions(side, slot, winningSide);
  }
  line = store::LeftPadded(line, kPitcherNameWidth);

  // The stat set has to be chosen again for every pitcher: the innings need the game's set 3,
  // while EraColumn leaves the cursor on set 2.
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = side;
  cursor.PlayerSlot = slot;
  cursor.StatSet = 3;
  store::CalcPitchingLine();
  line += store::RightJustified(store::StatLines().ScratchNumberText2, kInningsPitchedWidth);

  const PitchingCounts c = GamePitching(side, slot);
  line += ThreeWide(c.Hits) + ThreeWide(c.Runs) + ThreeWide(c.EarnedRuns);
  if (o.PitcherHomeRuns) line += c.HomeRuns <= 9 ? " " + Untrimmed(c.HomeRuns) : Untrimmed(c.HomeRuns);
  line += ThreeWide(c.Walks) + ThreeWide(c.Strikeouts) + " ";
  line += PitchCount(c.Pitches);
  if (o.StrikesBalls) {
    // Strikes have no counter here; they are the pitches less the balls, so 95 pitches with 33
    // balls print 62 and 33.
    const int balls = g.PitcherBallsThrown(side, slot);
    line += " " + store::RightJustified(Trimmed(c.Pitches - balls), kBallStrikeWidth) + " " +
            store::RightJustified(Trimmed(balls), kBallStrikeWidth);
  }
  if (o.Era) line += EraColumn(side, slot);
  line += " " + ThreeWide(c.BattersFaced);
  if (o.PitchReport) line += PitchReport(side, slot);
  if (o.GameScore) {
    // The first pitcher in the list of use counts as a starter even if his game line shows no
    // start. Others get blanks of the same width.
    const bool started = first || store::Sides().SidePlayers(side, slot).Pitching[3].GS > 0;
    line += started ? store::RightJustified(Trimmed(GameScore(c)), kGameScoreWidth) : std::string(kGameScoreWidth, ' ');
  }
  return line;
}

// One or two outs are written out here, 2 as "  0.2"; from three on InningsPitchedText makes the
// text, with a blank in front below ten innings.
std::string TotalsInnings(int outs) {
  if (outs <= 2) return "  0." + Trimmed(outs);
  return (outs / 3 < 10 ? " " : "") + store::InningsPitchedText(outs);
}

// Gives the same four-character column as PitchCount: 7 becomes "   7" and 120 becomes " 120".
std::string TotalsPitches(int pitches) {
  if (pitches > 99) return Untrimmed(pitches);
  return (pitches <= 9 ? "  " : " ") + Untrimmed(pitches);
}

// In the playoffs the ERA is summed from the players' own playoff lines; otherwise it starts from
// the team's season totals. No outs give 0 instead of a division by zero.
double SideEra(int side) {
  int outs = 0;
  int earnedRuns = 0;
  if (game::Game().PlayoffGame) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const store::PitchingStatLine& p = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
      outs += p.Outs;
      earnedRuns += p.ER;
    }
  } else {
    const store::TeamPitchingTotals& t = SideTeamRecord(side).PitchingTotals[2];
    outs = t.Outs;
    earnedRuns = t.ER;
    // When the team's totals lack this game, its lines are added here: 300 outs and 40 earned runs
    // plus 27 and 3 give 43 * 9 / 109, about 3.55 instead of 3.60.
    if (GameLeftOutOfTeamSeason()) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        if (!store::IsTeamPlayer(side, slot)) continue;
        const store::PitchingStatLine& game = store::Sides().SidePlayers(side, slot).Pitching[3];
        outs += game.Outs;
        earnedRuns += game.ER;
      }
    }
  }
  return outs == 0 ? 0.0 : earnedRuns * 9.0 / (outs / 3.0);
}

void WriteTotals(store::LineWriter& page, int side, const PitchingCounts& sum, const BoxOptions& o) {
  const game::GameState& g = game::Game();
  // PitchingCounts holds no balls, so they are summed here over the whole roster.
  int balls = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) balls += g.PitcherBallsThrown(side, slot);
  page.TabTo(kTotalsInningsColumn);
  page.Write(store::RightJustified(TotalsInnings(sum.Outs), kTotalsInningsWidth));
  page.Write(ThreeWide(sum.Hits) + ThreeWide(sum.Runs) + ThreeWide(sum.EarnedRuns));
  if (o.PitcherHomeRuns) page.Write(ThreeWide(sum.HomeRuns));
  page.Write(ThreeWide(sum.Walks) + ThreeWide(sum.Strikeouts));
  page.Write(" " + TotalsPitches(sum.Pitches));
  if (o.StrikesBalls) {
    page.Write(" " + store::RightJustified(Untrimmed(sum.Pitches - balls), kBallStrikeWidth) + " " +
               store::RightJustified(Untrimmed(balls), kBallStrikeWidth));
  }
  // This is the side's ERA over the season or the playoffs, like the pitchers' own column, not one
  // worked out from the sums in this row.
  if (o.Era) page.Write(store::RightJustified(store::FormatNumber(SideEra(side), "##0.00"), kTotalsEraWidth));
  page.Line(" " + ThreeWide(sum.BattersFaced));
}

void WriteSide(store::LineWriter& page, int side, const std::string& header, const BoxOptions& o, int winningSide) {
  const game::GameState& g = game::Game();
  page.EndLine();
  page.Write(store::LeftPadded(SideCity(side), kCityWidth));
  page.TabTo(kPitchingHeaderColumn);
  page.Line(header);
  PitchingCounts sum;
  std::vector<int> printed;
  const int used = std::min(g.PitchersUsedCount[side], kFirstSlotsOfUse);
  for (int n = 1; n <= used; ++n) {
    const int slot = g.PitchersUsed(side, n);
    // IsGameSlot comes first because TookPart uses the slot to index the player records. The list
    // of printed slots keeps a pitcher who appears twice from getting a second row and being added
    // to the totals again.
    if (!IsGameSlot(side, slot) || std::ranges::find(printed, slot) != printed.end() || !TookPart(side, slot)) {
      continue;
    }
    // "First" is the place in the list of use, not the first row printed: if entry 1 is skipped,
    // the next pitcher is still written as a reliever.
    page.Line(PitcherLine(side, slot, n == 1, o, winningSide));
    printed.push_back(slot);
    const PitchingCounts c = GamePitching(side, slot);
    sum.Outs += c.Outs;
    sum.BattersFaced += c.BattersFaced;
    sum.Pitches += c.Pitches;
    sum.EarnedRuns += c.EarnedRuns;
    sum.Runs += c.Runs;
    sum.Walks += c.Walks;
    sum.Strikeouts += c.Strikeouts;
    sum.Hits += c.Hits;
    sum.HomeRuns += c.HomeRuns;
  }
  WriteTotals(page, side, sum, o);
}

}  // namespace

// The headings follow the order in which PitcherLine adds its columns. Pitch report and game score
// have no entry in the totals row, which ends with the batters faced.
std::string PitchingHeader(const BoxOptions& o) {
  std::string header(kPitchingBaseHeader);
  if (o.PitcherHomeRuns) header += kHomeRunsAllowedHeader;
  header += kPitcherWalksStrikeoutsHeader;
  header += kPitchCountHeader;
  if (o.StrikesBalls) header += kStrikesBallsHeader;
  if (o.Era) header += kEraHeader;
  header += kBattersFacedHeader;
  if (o.PitchReport) header += kPitchReportHeader;
  if (o.GameScore) header += kGameScoreHeader;
  return header;
}

void WritePitchingSection(store::LineWriter& page, const BoxOptions& options, int winningSide) {
  const std::string header = PitchingHeader(options);
  for (int side = 1; side <= 2; ++side) WriteSide(page, side, header, options, winningSide);
  page.EndLine();
  game::GameState& g = game::Game();
  // Set only after the loop, because setting it earlier would stop the credits for pitchers still
  // to be written. Before the game is over no decision is credited, so the flag is left alone.
  if (g.GameOver && g.GameType == game::GameKind::League && g.IsInternetClient && g.LocalInternetSide > 0) {
    g.Records.ClientDecisionsCredited = true;
  }
}

}  // namespace zephra::postgame::text_box
