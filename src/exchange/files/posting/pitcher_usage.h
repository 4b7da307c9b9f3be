#pragma once

#include <array>

#include "postgame/box_file/box_score_record.h"

// The imported game's posting steps that keep fatigue and availability in
// step: recent pitch usage, the pitch-count calendar, rest days, days played
// and games caught, injuries carried by the box and the usage targets. An
// imported game counts as a new day only when it is later than every earlier
// game of the team; the earlier games are the played games but the last
// (the imported one).
namespace zephra::exchange::files {

// The largest date number (month x 100 + day) of the team's earlier games; 0 when none.
int LatestEarlierDate(int team);

// Before the side's entries: games missed and injury kinds from the box's
// slot cells (each block only when its marker is 99), then the rest-day
// shifts of the recent usage and the game day's shift.
void PostUsageBeforeEntries(int side, const postgame::BoxScoreRecord& box);

// For a box entry (1..25 of the side) matched to roster slot `slot`: the
// injured-until date (a later game only), the recent usage and calendar
// cell of the entry's pitches, and the games caught in a row.
void PostEntryUsage(int side, int slot, int entry, const postgame::BoxScoreRecord& box, bool playoff);

// The appearance marks of the side's roster slots 1..100 (entry 0 unused).
using AppearanceMarks = std::array<bool, 101>;
// The roster slot each box entry 1..25 of the side matched, 0 when none.
using EntrySlots = std::array<int, 26>;

// After the entries: the days played in a row, from whether the team played
// the day before and whether the slot's entry played the day as a game
// played here counts it (a place in the batting order, with a game in the
// field or more than one plate appearance), and the games caught of the
// slots that did not appear.
void PostDaysPlayed(int side, const postgame::BoxScoreRecord& box, const AppearanceMarks& appeared,
                    const EntrySlots& slots);

// A player over a usage target whose "Deactivate When Over Target" box is
// checked goes to the inactive list; the flag is never cleared here.
void ApplyUsageTargets(int side);

}  // namespace zephra::exchange::files
