#pragma once

// The runner-advance phases a play may continue with after its lines are
// shown, and the services of the phase the resolvers call.
namespace zephra::engine {

// "S-CONTINUE": the runners on a single may try for an extra base.
void ContinueSingle();
// "STRETCH-S": the batter tries for second on his single.
void StretchSingleToDouble();
// "D-CONTINUE": the runner from first on a double may try to score.
void ContinueDouble();
// "STRETCH-D": the batter tries for third on his double.
void StretchDoubleToTriple();
// "STRETCH-T": the batter tries to score on his triple.
void StretchTripleToHomeRun();
// "GB-CONTINUE": the runner on third on a grounder.
void ContinueGroundBall();
// "FO-CONTINUE": the tag-ups after a fly or line out.
void ContinueFlyOut();
// "IF-CHANCE-CONTINUE": the infielder's play on a weak ball, out or safe.
void ContinueInfieldChance();
// "OF-CHANCE-CONTINUE": the outfielder's try for a sinking liner.
void ContinueOutfieldChance();
// "CONTINUE-BALL-WP", "CONTINUE-BALL-PB": the runners on a wild pitch or
// passed ball may try for a further base.
void ContinueWildPitchPassedBall();
// "STEAL-13": the catcher's throw on a double steal from first and third,
// a human manager deciding.
void ContinueFirstAndThirdSteal();

// The sacrifice-fly rule of the season, applied at most once per play
// however many runners tag up and score.
void CreditSacrificeFlyOnce();

// Sets RelayPosition, the cut-off man of a throw from the outfield, from
// the fielder with the ball, HitLocation, the runners and DecisionBase.
void ChooseCutoffMan();

}  // namespace zephra::engine
