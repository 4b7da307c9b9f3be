#pragma once

#include "manager/general_manager/gm_state.h"

namespace zephra::teams {

// The kind of player a computer general manager wants with a pick.
enum class WantedKind { kNone, kPitcher, kPosition, kStarter, kRelief };

// A computer general manager's judgement of the roster of side 1 before a
// pick: its counts of players and regulars, where it has holes, the share
// of pitchers it aims at and the kind of player it wants.
struct TeamJudgement {
  int Team = 0;
  int Season = 0;
  int RosterCount = 0;
  int Regulars = 0;
  int RegularPitchers = 0;
  int RegularStarters = 0;
  int RegularRelievers = 0;
  int RegularPositionPlayers = 0;
  bool NeedMode = false;
  double PitcherShare = 0;
  WantedKind Wanted = WantedKind::kNone;

  int RegularsAt(int position) const { return manager::DraftNeeds().RegularsAtPosition(1, position); }
  int CoveredGamesAt(int position) const { return manager::DraftNeeds().PositionGamesCovered(1, position); }
  // (rank 1..20, kind 0 relievers, 1 starters, 2..9 the position)
  double Depth(int rank, int kind) const { return manager::DraftNeeds().TopValuesByClass[1](rank, kind); }
};

// Loads `team` into side 1, surveys and measures its roster and judges it;
// the draws are made in the order the judgement takes them.
TeamJudgement JudgeDraftingTeam(int team);

}  // namespace zephra::teams
