#pragma once

// The replay review of a close call: whether it is reviewed, offering it,
// and applying its outcome.
namespace zephra::engine {

// Applies the league's review rules and the situation to the call named by
// `ReviewPlayCode`: a manager's challenge, the crew chief's or the booth's
// review is granted (`ReviewOffered`) or the call is closed to review.
void DecideReplayChallenge();
// Shows the replay window to the managers (with the screen, when a person
// manages a side) or decides the review at once with the call's overturn
// chance (without the screen).
void OfferReplayChallenge();

// The call stands; a manager's failed challenge costs one.
void ApplyReplayUpheld();
// The call is reversed: count, outs, runners, credits, notation, texts and
// notes rewritten for the play `ReviewPlayCode` names.
void ApplyReplayOverturn();

// The situation before the play, from the replay snapshot.
void RestoreReplaySnapshot();
// The fielders' and the pitcher's counts before the play.
void RestoreReviewDefence();
// One hit taken from, or given to, the current batter and pitcher in every
// counter a hit raises; the team and inning hits rise with a credit and are
// left to the caller of a removal.
void RemoveReviewedHit();
void CreditReviewedHit();

}  // namespace zephra::engine
