#pragma once

#include "store/records/players/player_record.h"

// The rule chain that judges whether the fielding side's pitcher comes out.
namespace zephra::manager {

enum class Verdict { GoOn, Keep, Pull, PullSpent };

// What the rules read of the game, the pitcher and the bullpen, taken once
// per judgement.
struct PitcherJudgement {
  int side = 0;
  int other = 0;
  int pitcher = 0;
  const store::PlayerRecord* p = nullptr;
  int inning = 1;
  int scheduled = 9;
  int outs = 0;
  int lead = 0;
  int absLead = 0;
  int oppRuns = 0;
  int oppHits = 0;
  int runners = 0;
  bool basesEmpty = true;
  int pitchesLeft = 0;
  double completeGames = 0;
  int epc = 0;
  int pitches = 0;
  int available = 0;  // relievers
  bool starterIn = true;
  int gameEarnedRuns = 0;
  int hits = 0;
  int walks = 0;
  int battersFaced = 0;
  int gameOuts = 0;
  double realInningsPerGame = 0;
  double replayInningsPerGame = 0;
  double realEra = 0;
  int year = 0;
  bool cleanInning = false;
};

// The first stage of the chain: the verdict and the rule (1..39) that gave
// it; 0 when every rule let the chain go on. May lower or raise
// `pitchesLeft` (and `Relief().PitchesLeft`). Draws.
struct ChainResult {
  Verdict verdict = Verdict::GoOn;
  int rule = 0;
};
ChainResult JudgeFirstStage(PitcherJudgement& j);

// The second stage, run once the situation has been sized up again: the
// verdict and the rule that gave it as 100 + its number (101..144); a pull
// of the last rule (platoon switch) is reported as such with rule 144; 0
// when every rule let the chain go on. May set `completeGames` to 0. Draws.
inline constexpr int kSecondStageRules = 44;
inline constexpr int kSecondStageBase = 100;
ChainResult JudgeSecondStage(PitcherJudgement& j);
// One rule of the second stage (1..44) alone, as the chain would try it.
Verdict SecondStageRule(int number, PitcherJudgement& j);

// The judgement of `ManagePitchingChange` for the fielding side `side`
// without its final checks: the
// situation sized up, the bench counted and both stages of the chain run. Not judged (the
// play still running, the game over, no reliever): keep, rule 0; no pitcher
// on the mound: pull, rule 0.
ChainResult JudgePitchingChange(int side);

}  // namespace zephra::manager
