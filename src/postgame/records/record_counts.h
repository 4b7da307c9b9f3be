#pragma once

#include "postgame/records/record_categories.h"
#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"

namespace zephra::postgame {

// One batting line's counters, wide enough for a club's season.
struct LineCounts {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
  LineCounts& operator+=(const LineCounts& o);
  int Counter(RecordCounter c) const;
  int PlateAppearances() const { return AB + BB + HBP + SH + SF; }
};

LineCounts CountsOf(const store::BattingStatLine& line);
LineCounts CountsOf(const store::TeamBattingLine& line);

struct FieldCounts {
  int PO = 0, A = 0, E = 0, DP = 0, Great = 0;
  FieldCounts& operator+=(const FieldCounts& o);
};

// Everything a count category of the record book reads, for a player or a club.
struct RecordCounts {
  store::Array1<LineCounts, 1, 2> Batting;  // by pitcher's hand
  store::Array1<LineCounts, 1, 2> Against;  // by batter's hand
  int R = 0, SB = 0, CS = 0, GrandSlams = 0, HitStreak = 0;
  int BF = 0, RunsAllowed = 0, WildPitches = 0;
  store::Array1<FieldCounts, 0, 9> Fielding;  // 0: all positions
  int OutfieldAssists = 0;

  RecordCounts& operator+=(const RecordCounts& o);
  LineCounts BattingBoth() const;
};

// A player's lines of a stat set.
RecordCounts PlayerCounts(const store::PlayerRecord& p, int statSet);
// A club's season lines (stat set 2).
RecordCounts ClubSeasonCounts(const store::TeamRecord& t);

// The value of a count category; 0 for the others.
int CountValue(const RecordCategory& c, const RecordCounts& x);

}  // namespace zephra::postgame
