#pragma once

// The resolvers of balls in play that are caught or fielded: each makes the
// outs of the current play, moves the runners, credits the fielders and
// tells the play.
namespace zephra::engine {

void ResolveGroundBall();
// The ground ball with runners on first and second and nobody out that
// becomes a triple play.
void ResolveGroundBallTriplePlay();
void ResolveFlyOut();
void ResolveLineOut();
// The line out with runners on first and second and nobody out that
// becomes a triple play; ResolveLineOut calls it after the catch.
void ResolveLineDriveTriplePlay();
void ResolvePopOut();
// A pop-up dropped for an error.
void ResolvePopUpError();
// A bunt popped up into a fielder's glove.
void ResolveBuntPopUp();

}  // namespace zephra::engine
