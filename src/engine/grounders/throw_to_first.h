#pragma once

#include <string_view>

// The throw to first of a ground ball with no force elsewhere, in the
// steps its four plays share.
namespace zephra::engine {

// The four plays differ in small ways by the runners before the play.
enum class FirstBasePlay { BasesEmpty, RunnerOnSecond, RunnerOnThird, SecondAndThird };

// Who takes the throw (RelayPosition): the first baseman, the pitcher or
// the second baseman covering; with a runner on second, on a bad bunt,
// the man at third.
void ChooseReceiver(FirstBasePlay play);

// The throw's target beside first base for the receiver, on the current line.
void CueReceiverAtFirst();

// The pitcher or the second baseman, named `name`, covering first: he is
// flipped the ball, or thrown it from the left side, on a bunt or after a
// dive.
void TellCoveringMan(std::string_view name);

// The throw told for a receiver at first (pitcher, first or second
// baseman), then the throwing-error test where the play has one.
void TellThrowToFirst(FirstBasePlay play);

// After a throw without a throwing error: the receiver's error test, then
// the out at first or the batter safe on the dropped throw.
void SettleThrowToFirst(FirstBasePlay play);

// The out at first when the receiver held the throw: the line's effect,
// the out call, the count, the crowd, the summary (bases empty: the
// ground ball's own stands), the credits and the notation.
void PutOutAtFirst(FirstBasePlay play);

// The receiver dropped the throw: the batter on first, his run unearned,
// the error charged.
void BatterSafeOnDroppedThrow();

// After a throwing error: the error charged and the summary; the caller
// moves the batter and the runners.
void ChargeBadThrowToFirst();

// The receiver test took back a drop the play does not allow: the drop
// and the out it counted for the earned runs both go.
void TakeBackDroppedThrow();

}  // namespace zephra::engine
