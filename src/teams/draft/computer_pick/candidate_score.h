#pragma once

#include "store/records/players/player_record.h"
#include "teams/draft/computer_pick/team_judgement.h"

namespace zephra::teams {

// What the team's general manager prefers: `Preferences`(k) for kinds 1..6
// and the draft-age preference (0 none, 1 "Lean Young", 2 "Mostly Young!").
struct GMPreferences {
  int Kind[7] = {};
  int Sum = 0;  // the sum of (preference + 1) over the six kinds, at least 6
  int Age = 0;
};

// The preferences of `team` in the draft log in memory.
GMPreferences PreferencesOf(int team);

// The score of one eligible free agent for the judged team: his salary
// value and a weighted share of his prospect value, with a little noise,
// scaled by the team's needs and depth and the general manager's
// preferences and age preference. The draws are made in the order the
// steps take them.
double ScoreCandidate(const TeamJudgement& team, const GMPreferences& prefs, int player, const store::PlayerRecord& p);

}  // namespace zephra::teams
