#pragma once

#include <string>

// The notes column of the game logs: a player's notable feats in one game.
namespace zephra::teams {

struct BattingGameFacts {
  bool Injured = false;
  bool Ejected = false;
  int H = 0, Doubles = 0, Triples = 0, HR = 0, RBI = 0, SB = 0, E = 0;
  int GrandSlams = 0;
  int InsideParkHR = 0;
};

struct PitchingGameFacts {
  bool Injured = false;
  bool Ejected = false;
  int OtherRuns = 0, OtherHits = 0;  // what the other side ended the game with
  int OwnRuns = 0;
  int PitchersUsed = 0;  // by his side
  int BB = 0, HBP = 0, K = 0;
  bool Won = false, Saved = false, Lost = false;  // the box names him
};

// The note as the log shows it: a blank, then the trimmed text.
std::string BattingNote(const BattingGameFacts& f);
std::string PitchingNote(const PitchingGameFacts& f);

}  // namespace zephra::teams
