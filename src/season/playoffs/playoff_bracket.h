#pragma once

#include "store/records/league/playoffs_record.h"

// The playoff bracket being edited or played (`Playoffs(CurrentBracket)`):
// seeds 1..8 of the top half and 9..16 of the bottom half, 15 series in
// four rounds. In a series the first team (`SeriesTeamA`) holds the home
// field, the second (`SeriesTeamB`) is the road team.
namespace zephra::season {

// The series of round 1..4: 1..8, 9..12, 13..14, 15.
int FirstSeriesOfRound(int round);
int LastSeriesOfRound(int round);

enum class SeriesState { Empty, Waiting, Ready, InProgress, Decided };

store::PlayoffsRecord& CurrentPlayoffs();

// Wins that decide series s: the length code of its round.
int WinsNeeded(const store::PlayoffsRecord& b, int series);
SeriesState StateOf(const store::PlayoffsRecord& b, int series);
// The team that won series s, 0 while undecided.
int SeriesWinner(const store::PlayoffsRecord& b, int series);
// Some series of the bracket has a win recorded.
bool BracketBegun(const store::PlayoffsRecord& b);

// Seeding list k (1..16) chooses team (0 empties it); refused, with a
// message, unless the seed above is set. Saves every bracket.
void ChooseSeed(int k, int team);

// "Set Pairings": the series of the first round from the seeds, then the dates.
void SetPairings();

// The home field of the later rounds, on every redisplay: a team held in
// both slots is replaced by the feeder winner missing from the pair, then
// the better seed is put at home (the worse one in a swapped final) until
// the series' first game; best-of-5 rounds played "2-3" keep their order.
void AssignLaterRoundHomes(store::PlayoffsRecord& b);

// "Swap Home Field Advantage" of the final.
void SwapFinalHomeField();

// Round list r (1..4) chooses length code 1..5; refused once the round has begun.
void ChooseRoundLength(int round, int code);

// "Clear Seedings", after the user agrees; refused once the bracket has begun.
void ClearSeedings();

// "Re-Seed Between Rounds": stored and saved, and the brackets read again
// so the re-pairing it asks for stands at once.
void SetReSeed(bool on);

// "Clear Playoffs", after the user agrees: every bracket back to its seeds
// with the default October dates, the clubs' playoff records, the played
// playoff games and the players' playoff lines cleared. False when the user
// said No.
bool ClearPlayoffs();

}  // namespace zephra::season
