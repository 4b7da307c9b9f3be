#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kTeamFile[] = "Teamdata";
inline constexpr int kTeamRecordLength = 1000;

// A team's batting counters: each is the sum of the same counter of its
// players' batting lines, in the team file's own order.
struct TeamBattingLine {
  std::int16_t AB = 0;
  std::int16_t HR = 0;
  std::int16_t Triples = 0;
  std::int16_t Doubles = 0;
  std::int16_t H = 0;
  std::int16_t BB = 0;
  std::int16_t K = 0;
  std::int16_t RBI = 0;
  std::int16_t IBB = 0;
  std::int16_t HBP = 0;
  std::int16_t SH = 0;
  std::int16_t SF = 0;
};

template <class Io>
void Fields(Io& io, TeamBattingLine& r) {
  io(r.AB, r.HR, r.Triples, r.Doubles, r.H, r.BB, r.K, r.RBI, r.IBB, r.HBP, r.SH, r.SF);
}

struct TeamBattingTotals {
  std::int16_t G = 0;
  std::int16_t R = 0;
  std::int16_t SB = 0;
  std::int16_t CS = 0;
  SpareBytes<4> Field8;
  std::int16_t GrandSlams = 0;
  std::int16_t GIDP = 0;
  SpareBytes<3> Field16;
};

template <class Io>
void Fields(Io& io, TeamBattingTotals& r) {
  io(r.G, r.R, r.SB, r.CS, r.Field8, r.GrandSlams, r.GIDP, r.Field16);
}

struct TeamPitchingTotals {
  std::int16_t G = 0;
  std::int16_t Field2 = 0;
  std::int16_t Field4 = 0;
  std::int16_t CG = 0;
  std::int16_t Sv = 0;
  std::int16_t SvOpp = 0;
  std::int16_t Hold = 0;
  std::int16_t Field7 = 0;  // sum of the pitchers' counter of the same name
  std::int16_t W = 0;
  std::int16_t L = 0;
  std::int16_t ER = 0;
  std::int16_t R = 0;
  std::int16_t ShO = 0;
  std::int16_t WP = 0;
  std::int16_t BK = 0;
  std::int16_t BF = 0;
  std::int16_t Outs = 0;
  std::uint8_t StarterReliefStamp = 0;  // 99 when the four counters below are valid
  std::int16_t StarterOuts = 0;
  std::int16_t StarterER = 0;
  std::int16_t RelieverOuts = 0;
  std::int16_t RelieverER = 0;
  std::uint8_t LoadStamp = 0;
  std::int16_t PoorPlays = 0;  // kept in the stat-set-1 entry only
  SpareBytes<2> Field46;
};

template <class Io>
void Fields(Io& io, TeamPitchingTotals& r) {
  io(r.G, r.Field2, r.Field4, r.CG, r.Sv, r.SvOpp, r.Hold, r.Field7, r.W, r.L, r.ER, r.R, r.ShO, r.WP,
     r.BK, r.BF, r.Outs, r.StarterReliefStamp, r.StarterOuts, r.StarterER, r.RelieverOuts,
     r.RelieverER, r.LoadStamp, r.PoorPlays, r.Field46);
}

struct TeamFieldingTotals {
  std::int16_t G = 0;
  std::int16_t PO = 0;
  std::int16_t A = 0;
  std::int16_t E = 0;
  std::int16_t Field8 = 0;
  std::uint8_t TP = 0;
  std::int16_t GreatPlays = 0;
};

template <class Io>
void Fields(Io& io, TeamFieldingTotals& r) {
  io(r.G, r.PO, r.A, r.E, r.Field8, r.TP, r.GreatPlays);
}

// One team of the league: record t of "Teamdata" is team number t.
struct TeamRecord {
  FixedText<15> City;  // empty = free slot
  FixedText<15> Nickname;
  FixedText<20> ManagerName;
  std::int16_t Season = 0;
  std::uint8_t League = 0;  // era-table league of the statistical basis, 1..20
  std::int16_t HomePark = 0;
  std::uint8_t InLeague = 0;
  std::int32_t HomeForeColor = 0;  // 0x00BBGGRR
  std::int32_t HomeBackColor = 0;
  FixedText<3> Abbreviation;
  FixedText<20> LogoFile;
  SpareBytes<1> Field87;
  std::uint8_t Field88 = 0;
  std::int16_t Wins = 0;
  std::int16_t Losses = 0;
  std::uint8_t HomeWins = 0;
  std::uint8_t HomeLosses = 0;
  std::int16_t Streak = 0;  // n > 0: n straight wins; n < 0: -n straight losses
  std::uint8_t DivisionWins = 0;
  std::uint8_t DivisionLosses = 0;
  Array1<std::int16_t, 0, 100> Roster;  // player numbers by slot; entry 0 unused
  Array1<TeamBattingLine, 0, 3> BattingLines;  // see TeamBatting()
  TeamBattingLine HomeBatting;
  TeamBattingLine Field421;
  TeamBattingLine ClutchBatting;
  TeamBattingLine PinchBatting;
  TeamBattingLine Field493;
  Array1<TeamBattingTotals, 1, 2> BattingTotals;
  Array1<TeamBattingLine, 0, 3> OpponentBattingLines;  // see TeamOpponentBatting()
  Array1<TeamBattingLine, 0, 3> Field651;
  Array1<TeamPitchingTotals, 1, 2> PitchingTotals;
  Array1<TeamFieldingTotals, 1, 2> FieldingTotals;
  std::int16_t RealWins = 0;
  std::int16_t RealLosses = 0;
  Array1<std::int16_t, 1, 2> OutfieldAssists;
  Array1<std::int16_t, 1, 2> StolenBasesAllowed;
  Array1<std::int16_t, 1, 2> CaughtStealing;
  Array1<std::int16_t, 1, 2> PassedBalls;
  Array1<std::uint8_t, 1, 80> OpponentWinsOld;
  Array1<std::int16_t, 1, 2> DoublePlays;
  Array1<std::int16_t, 1, 2> TriplePlays;
  Array1<std::int16_t, 1, 2> LeftOnBase;
  std::int32_t RoadForeColor = 0;
  std::int32_t RoadBackColor = 0;
  std::uint8_t ColorStamp = 0;
  Array1<std::uint8_t, 1, 10> LastTen;  // newest first: 2 win, 1 loss, 0 none
};

template <class Io>
void Fields(Io& io, TeamRecord& r) {
  io(r.City, r.Nickname, r.ManagerName, r.Season, r.League, r.HomePark, r.InLeague, r.HomeForeColor,
     r.HomeBackColor, r.Abbreviation, r.LogoFile, r.Field87, r.Field88, r.Wins, r.Losses, r.HomeWins,
     r.HomeLosses, r.Streak, r.DivisionWins, r.DivisionLosses, r.Roster, r.BattingLines,
     r.HomeBatting, r.Field421, r.ClutchBatting, r.PinchBatting, r.Field493, r.BattingTotals,
     r.OpponentBattingLines, r.Field651, r.PitchingTotals, r.FieldingTotals, r.RealWins,
     r.RealLosses, r.OutfieldAssists, r.StolenBasesAllowed, r.CaughtStealing, r.PassedBalls,
     r.OpponentWinsOld, r.DoublePlays, r.TriplePlays, r.LeftOnBase, r.RoadForeColor,
     r.RoadBackColor, r.ColorStamp, r.LastTen);
}

// The team's batting of a split (1 against left-handers, 2 against
// right-handers) and a stat set (1 real season, 2 replay season).
TeamBattingLine& TeamBatting(TeamRecord& team, int hand, int statSet);
const TeamBattingLine& TeamBatting(const TeamRecord& team, int hand, int statSet);
// The opponents' batting against the team's pitchers, same index.
TeamBattingLine& TeamOpponentBatting(TeamRecord& team, int hand, int statSet);
const TeamBattingLine& TeamOpponentBatting(const TeamRecord& team, int hand, int statSet);

}  // namespace zephra::store
