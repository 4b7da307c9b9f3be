/*
 * Prints the top of the box score: a header row with the date and the inning numbers, then one row
 * per side with its runs by inning and its totals. WriteLineScore settles the winning side first,
 * because the home row needs it to tell a half inning that was not played from a scoreless one,
 * and hands that side back to its caller. Header and team rows tab to the same column and share
 * the inning widths and group gaps, which keeps the runs under their innings. The rain notes are a
 * separate step that reads only the game records.
 */
#include "postgame/text_box/line_score.h"

#include <string>

#include "game/parts/fixed_line.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/state.h"
#include "postgame/text_box/number_texts.h"
#include "postgame/text_box/text_box_layout.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"

namespace zephra::postgame::text_box {

namespace {

int InningWidth(int inning) { return inning < kFirstExtraInning ? kInningWidth : kExtraInningWidth; }

// The gap follows an inning that fills a group, up to kLastGroupedInning; later innings run on
// without one.
void GroupGap(store::LineWriter& page, int inning) {
  if (inning % kInningsPerGroup == 0 && inning <= kLastGroupedInning) page.Write(kInningGroupGap);
}

// The month and day of the game; the schedule entry's during the autoplay.
std::string DateText() {
  const game::GameState& g = game::Game();
  int month = g.CurrentMonth;
  int day = g.CurrentDay;
  const store::LeagueTables& league = store::League();
  // The schedule is indexed from 1, so an entry number outside 1..ScheduleCount leaves the current
  // date in place.
  if (game::Run().AutoPlayActive && g.CurrentScheduleGame >= 1 && g.CurrentScheduleGame <= league.ScheduleCount) {
    month = league.Schedule[g.CurrentScheduleGame].Month;
    day = league.Schedule[g.CurrentScheduleGame].Day;
  }
  const auto& months = narration::Names().MonthAbbreviations;
  // A month outside the table gives an empty name instead of a bad read. Untrimmed supplies the
  // blank after the comma, so day 4 of 1998 ends the text with " 4, 1998".
  std::string text = months.Contains(month) ? std::string(game::TrimmedText(months[month])) : std::string();
  return text + " " + Trimmed(day) + "," + Untrimmed(g.Records.CurrentYear);
}

void WriteHeader(store::LineWriter& page) {
  const game::GameState& g = game::Game();
  page.Write(DateText());
  if (g.PlayoffGame) {
    page.Write(kPlayoffGameLabel);
    page.Write(Trimmed(g.PlayoffSeriesGameNumber));
  }
  page.TabTo(kLineScoreInningsColumn);
  for (int i = 1; i <= g.Counts.Inning; ++i) {
    page.Write(store::RightJustified(Trimmed(i), InningWidth(i)));
    GroupGap(page, i);
  }
  page.Line(kLineScoreTotalsHeader);
}

// A city that names no season gets the team's season in front; a city that
// starts with a two-digit season gets its century.
std::string TeamLabel(int side) {
  const store::TeamRecord& team = SideTeamRecord(side);
  std::string label(SideCity(side));
  // With season 1927, "27 Chicago" becomes "1927 Chicago" and plain "Chicago" gets "1927 " in
  // front. A label that already starts with four digits matches neither branch and stays as it is.
  const double leading = store::Val(label);
  if (leading == 0) {
    label = Trimmed(team.Season) + " " + label;
  } else if (leading >= 1 && leading <= 99) {
    if (team.Season >= 2000) {
      label = "20" + label;
    } else if (team.Season >= 1900) {
      label = "19" + label;
    } else if (team.Season >= 1800) {
      label = "18" + label;
    }
  }
  const game::GameState& g = game::Game();
  if (g.GameOver && g.GameType != game::GameKind::Exhibition && !g.PlayoffGame) {
    label += " " + Trimmed(team.Wins) + "-" + Trimmed(team.Losses);
  }
  return std::string(game::TrimmedText(label));
}

void WriteTeamLine(store::LineWriter& page, int side, int winningSide) {
  const game::GameCounts& c = game::Game().Counts;
  page.Write(TeamLabel(side));
  page.Write(' ');
  page.TabTo(kLineScoreInningsColumn);
  for (int i = 1; i <= c.Inning; ++i) {
    // The mark needs both a home win and no runs in the last inning. A home side that wins in its
    // last turn at bat has runs there, and these are printed as usual.
    if (side == 2 && i == c.Inning && winningSide == 2 && c.InningRuns(2, game::LineScoreColumn(i)) == 0) {
      page.Write(kHomeDidNotBat);
    } else {
      page.Write(store::RightJustified(Trimmed(c.InningRuns(side, game::LineScoreColumn(i))), InningWidth(i)));
    }
    GroupGap(page, i);
  }
  page.Write(kLineScoreTotalsGap);
  page.Line(TwoWide(c.TeamRuns[side]) + " " + TwoWide(c.TeamHits[side]) + " " + TwoWide(c.TeamErrors[side]));
}

}  // namespace

int WriteLineScore(store::LineWriter& page) {
  const game::GameCounts& c = game::Game().Counts;
  // Level runs give side 1, so in a tie the home row prints a plain 0 for a scoreless last inning
  // and not the mark.
  const int winningSide = c.TeamRuns[1] < c.TeamRuns[2] ? 2 : 1;
  WriteHeader(page);
  for (int side = 1; side <= 2; ++side) WriteTeamLine(page, side, winningSide);
  return winningSide;
}

void WriteRainNotes(store::LineWriter& page) {
  const game::GameRecords& r = game::Game().Records;
  if (!r.RainDelayNote.Empty()) {
    page.EndLine();
    page.Line(r.RainDelayNote.View());
  }
  if (r.GameRainedOut) {
    page.EndLine();
    page.Line(kRainCalledLine);
  }
}

}  // namespace zephra::postgame::text_box
