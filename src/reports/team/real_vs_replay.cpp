/*
 * Prints two lines per player, stat set 1 above stat set 2, for batting or for pitching.
 * EachPlayer writes the title, walks side 1's slots with the shared cursor on each player and
 * hands him to the caller's function. That function sets the stat set, runs the calculation and
 * reads its texts at once. Counts come from the player's records, added over both hands where they
 * are split; averages, innings and ERA come from the calculated texts.
 */
#include "reports/team/real_vs_replay.h"

#include <array>

#include "platform/text_helpers.h"
#include "reports/leader_boards/leader_rows.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

// Indexed by stat set, which starts at 1, so entry 0 is only a filler.
constexpr std::array<const char*, 3> kSetLabels{"", "Real", "Computer"};

// The value's text with a positive number's leading blank, cut from the
// left to the width.
std::string Field(long long value, int width) { return RightIn((value >= 0 ? " " : "") + std::to_string(value), width); }

std::string ShortName(const store::PlayerRecord& p) { return p.ShortName.Str().substr(0, 12); }

// A name of at most 12 characters leaves at least one blank before column 14, where the heading
// starts.
std::string NameLine(const store::PlayerRecord& p, const char* heading) {
  std::string line = ShortName(p);
  PadTo(line, 14);
  return line + heading;
}

// Side and slot are set before `write` is called, and it may change StatSet freely, since the
// whole cursor is put back at the end. Records of team + 100 are passed on as well.
template <class Write>
void EachPlayer(const char* title, std::vector<std::string>& out, Write write) {
  store::Cursors& cursor = store::Cursor();
  const store::Cursors kept = cursor;
  cursor.CurrentSide = 1;
  const int team = cursor.CurrentTeam;
  out.push_back(std::string(platform::Trimmed(store::Teams(team).City.Str())) + title);
  out.emplace_back();
  if (store::League().LeagueRules.HideRealStats != 1) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      if (p.Team != team && p.Team != team + 100) continue;
      cursor.PlayerSlot = slot;
      write(p);
    }
  }
  cursor = kept;
}

}  // namespace

void DisplayBattingRealVsComp(bool pitcherBatting, std::vector<std::string>& out) {
  EachPlayer(" Batting (Real vs Computer)", out, [&](const store::PlayerRecord& p) {
    if (p.Batting(1, 1).AB + p.Batting(1, 2).AB <= 0) return;
    // With pitcher batting off, more than 3 real games pitched leave a player out; with exactly 3
    // he is still printed.
    if (!pitcherBatting && p.Pitching[1].G > 3) return;
    out.push_back(NameLine(p, " AB   H  2B  3B  HR   R  RBI  BB   K   SB   Avg"));
    for (int set = 1; set <= 2; ++set) {
      // The set must be on the cursor before the calculation, and the line is built right after it
      // because the next pass calculates anew.
      store::Cursor().StatSet = set;
      store::CalcBattingLine();
      const store::BattingStatLine& l = p.Batting(set, 1);
      const store::BattingStatLine& r = p.Batting(set, 2);
      const store::BattingExtraLine& extra = p.BattingExtra[set];
      std::string line = kSetLabels[static_cast<std::size_t>(set)];
      // Numbers start at column 13, one before the heading: the first field is 4 wide and its
      // title 3, so both end at column 16.
      PadTo(line, 13);
      line += Field(l.AB + r.AB, 4) + Field(l.H + r.H, 4) + Field(l.Doubles + r.Doubles, 4) +
              Field(l.Triples + r.Triples, 4) + Field(l.HR + r.HR, 4) + Field(extra.R, 4) + Field(l.RBI + r.RBI, 5) +
              Field(l.BB + r.BB, 4) + Field(l.K + r.K, 4) + Field(extra.SB, 5) +
              RightIn(store::StatLines().AverageTexts[3], 6);
      out.push_back(std::move(line));
    }
    out.emplace_back();
  });
}

void DisplayPitchingRealVsComp(std::vector<std::string>& out) {
  EachPlayer(" Pitching (Real vs Computer)", out, [&](const store::PlayerRecord& p) {
    // The test is on real at-bats against, not on games, so a pitcher without any is left out
    // whatever his replay line holds.
    if (p.Against(1, 1).AB + p.Against(1, 2).AB <= 0) return;
    out.push_back(NameLine(p, "  G  GS    IP   H  HR  BB   K  WP   W   L  SV   Avg   ERA"));
    for (int set = 1; set <= 2; ++set) {
      store::Cursor().StatSet = set;
      store::CalcPitchingLine();
      const store::StatLineResults& lines = store::StatLines();
      const store::PitchingStatLine& pitching = p.Pitching[set];
      const store::BattingStatLine& l = p.Against(set, 1);
      const store::BattingStatLine& r = p.Against(set, 2);
      std::string line = kSetLabels[static_cast<std::size_t>(set)];
      PadTo(line, 13);
      // The widths follow the heading text and must change with it: 6 for IP, Avg and ERA, 4 for
      // the rest.
      line += Field(pitching.G, 4) + Field(pitching.GS, 4) + RightIn(lines.ScratchNumberText2, 6) +
              Field(l.H + r.H, 4) + Field(l.HR + r.HR, 4) + Field(l.BB + r.BB, 4) + Field(l.K + r.K, 4) +
              Field(pitching.WP, 4) + Field(pitching.W, 4) + Field(pitching.L, 4) + Field(pitching.Sv, 4) +
              RightIn(lines.OpponentAverageTexts[3], 6) +
              RightIn(store::FormatNumber(store::Val(lines.ScratchNumberText), "##0.00"), 6);
      out.push_back(std::move(line));
    }
    out.emplace_back();
  });
}

}  // namespace zephra::reports
