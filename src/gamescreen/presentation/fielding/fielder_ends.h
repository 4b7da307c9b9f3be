#pragma once

#include "gamescreen/presentation/play_points.h"

// Where each fielder marker's run ends on a shown batted-ball line. The
// rules interleave with the ball's: some read the landing point as one of
// the ball rules left it, which the ball rules note here as they run.
namespace zephra::gamescreen {

// The landing points and moves the fielder rules read, as the ball rules
// of the flight kind left them at the named moment.
struct FlightLandings {
  play::Point PopUpCatch;      // a pop-up after its two-fielder lift
  play::Point PopUpConverge;   // a pop-up after a popped single's drop
  play::Point LinerCatch;      // a line drive before its foul and outfield limits
  play::Point GrounderFielded;  // a grounder before a bunt's jitter, an error and a foul
  play::Point BuntFielded;     // the same after the bunt's jitter
  play::Point FlyCatch;        // a fly ball before the fence and foul rules
  double FoulFlyTop = 0;       // a foul fly's top after its scatter
  play::Point ShallowFly;      // the landing the shallow-fly rule set
  bool InfieldEdgeMoved = false;
  double InfieldEdgeTop = 0;
  bool ShallowFlyMoved = false;
  bool FlyDescribedMoved = false;
  double SingleGrounderLeft = 0;  // a grounder single's left before the 56 move
  play::Point ExtraBaseBeforeFence;  // a hustle double before the fence limits
  double WallClearance = 0;  // feet a home run clears the wall by
};

FlightLandings& Landings();

// The collision of two fielders of a two-position area, at the ball target
// as it stands before the flight rules.
void PlaceCollidingFielders();
// A double's or triple's chaser runs toward where the ball is run down;
// the play's fielder becomes the chaser.
void RunDownExtraBaseHit();
// The rules of the flight kind, after the ball's.
void SetFlightFielderEnds();
// The common rules: the second fielder to 21, in their groups.
void SecondFielderAndCovers();
void KeepOutfielderShallower(int position);
void CatcherAndBuntCovers();
void LateFielderRules();
void FielderAtParkBottom();
void FoulHomeRunAndLineLimits();
void CatcherAtShortBall();

}  // namespace zephra::gamescreen
