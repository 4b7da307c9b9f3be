#pragma once

#include <string_view>

// The steps of ResolveHomeRun, in the order it takes them. They share the
// play's state (the home run's own values are `CurrentPlay::ExtraBase` and
// the game's `HomeRunRecords`).
namespace zephra::engine {

// The batter's pull field: line and gap codes and the corner outfielder.
struct PullField {
  int Line, Gap, Corner;
};
PullField BatterPullField();

// Where the ball leaves the park: by the batter's type and power, then
// kept in by deep walls and by the batter's reach.
void PlaceHomeRun();

// The depth of the drive and the kind of home run that tells it.
void ChooseHomeRunKind();

// The number of runners on base before the play, 0..3.
int RunnersOnBase();

// "with bases empty", "with bases full", "with 2 on base".
std::string_view HomeRunPlaceText();

// The batter's season home runs: stat set 2, or his playoff lines.
int SeasonHomeRuns();

// The summary, labels, no-hitter and walk-off lines of the call.
void SummarizeHomeRun();

// The distance in the scorebook cell and the play's description.
void NoteHomeRunDistance();

// The lead-off line and the several-home-runs lines, before the runs score.
void DescribeHomeRunMilestonesBeforeRuns();

// The colour lines after the runs: the pitch he hit, wind, season and
// career counts, the opponent, the month and the cycle.
void DescribeHomeRunMilestones();

// The park's own lines and the distance line.
void DescribeHomeRunDistanceLines();

// The pitcher who has given up three earned runs or more may be struggling.
void CheckStrugglingAfterHomeRun();

// The game's running home-run note gets this one.
void ExtendHomeRunNote();

// Tied games, the home crowd's first runs, a lead out of reach and the
// first-pitch homer.
void DescribeHomeRunScoreLines();

// The box score's home-run entry of the batting side.
void WriteHomeRunBoxNote();
// The same entry naming the batter as given, `ending` after its runners.
void WriteHomeRunBoxNote(std::string_view batterName, std::string_view ending);

// The distance joins that entry when the box score shows distances.
void AddDistanceToBoxNote();

// The animation's path of the batter circling the bases.
void MarkHomeRunTrot();

// Whether a career total is a milestone: every 50 from 100, and every 25
// past 300.
bool CareerHomeRunMilestone(int total);

// The career line of a milestone total, which makes the play a highlight;
// nothing for any other total.
void DescribeCareerHomeRun(int total);

// The home run entered by hand with every runner's final base.
void ResolveEnteredHomeRun();

}  // namespace zephra::engine
