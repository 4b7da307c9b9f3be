#pragma once

// A person sends a bench player up to pinch hit for the batter due: the
// designated hitter's rule, the confirmation, then the change itself.
namespace zephra::manager::dialogs {

inline constexpr const char* kDesignatedHitterMustBat =
    "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!";

// Whether the spot's designated hitter may not be replaced yet: he has not
// come to the plate while the other side's first pitcher still pitches.
bool DesignatedHitterMustBat(int side, int spot);

// `slot` of `side` pinch hits for the batter due. `usagePenalty`: his name
// carries the usage-penalty mark. True when he went in.
bool SendUpPinchHitter(int side, int slot, bool usagePenalty);

}  // namespace zephra::manager::dialogs
