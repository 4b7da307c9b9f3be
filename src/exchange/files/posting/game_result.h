#pragma once

#include "exchange/files/posting/player_credits.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/box_score_text.h"

// The result of an imported game as its box tells it, and what the result
// credits: the pitchers' decisions, the standings, streaks, the managers'
// split records and wins against each opponent, and the team totals of the
// side that are not an entry's.
namespace zephra::exchange::files {

struct ImportedResult {
  CreditGame Game;
  int ScheduledInnings = 9;
  int FinalInning = 0;
  int Runs[3] = {0, 0, 0};   // by side 1, 2
  int Teams[3] = {0, 0, 0};  // by side 1, 2
};

// The winning side is the home side only when it scored more; a tied box is
// the visitors' win, as other members post it.
ImportedResult ResultOfBox(const postgame::BoxScoreRecord& box, int scheduledInnings, int seasonMonthIndex);

// A regular game's box entry k of `side`, matched and credited: the pitching
// decision of its slot, the starter or reliever outs and earned runs, and the
// poor plays, on the side's team.
void CreditEntryResult(int side, int slot, int k, const postgame::BoxScoreRecord& box,
                       const postgame::BoxScoreText& text, const ImportedResult& result);

// A regular game's team totals of `side` that the box keeps per side: double
// and triple plays, runners left on base and a shutout.
void CreditSideTotals(int side, const postgame::BoxScoreRecord& box, const ImportedResult& result);

// The decisions to whoever holds the box's slots on the loaded side, the
// won-lost counters, the managers' splits, wins against the opponent, the
// streak, the last ten and the home record (regular games); the playoff
// wins and losses in a playoff game.
void CreditDecisionsAndStandings(int side, const postgame::BoxScoreRecord& box, const ImportedResult& result);

}  // namespace zephra::exchange::files
