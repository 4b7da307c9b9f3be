/*
 * Gathers the typed message tables into one constant list, so that code can walk them without
 * knowing their field enumerations. Any reduces each table to its tag, length and rows, and
 * WireLayouts hands out a read-only view of the list, which lives as long as the program.
 */
#include <array>

#include "exchange/internet/call_layouts.h"
#include "exchange/internet/coach_layouts.h"
#include "exchange/internet/control_layouts.h"
#include "exchange/internet/game_start_layouts.h"
#include "exchange/internet/game_state_layout.h"
#include "exchange/internet/play_layout.h"
#include "exchange/internet/player_layouts.h"
#include "exchange/internet/wire_layout.h"

namespace zephra::exchange {

namespace {

// The count is part of the type: a 31st row does not compile, but a row taken away leaves a blank
// entry of length 0, so change both together.
constexpr std::array<AnyWireLayout, 30> kLayouts = {{
    Any(kCallerNameMessage),
    Any(kRulesMessage),
    Any(kNetGameDataRecord),
    Any(kTeamGameDataMessage),
    Any(kPlayerGameDataMessage),
    Any(kPlayerPlayoffDataMessage),
    Any(kManager1Message),
    Any(kManager2Message),
    Any(kNetPreGameLinesRecord),
    Any(kNetAtBatTextRecord),
    Any(kTiredMessage),
    Any(kNetGameStateRecord),
    Any(kNetLineupRecord),
    Any(kNetPlayCallRecord),
    Any(kNetPlayBoxRecord),
    Any(kNetPlayRecord),
    Any(kBatterMessage),
    Any(kPitcherMessage),
    Any(kBatterPlayoffMessage),
    Any(kPitcherPlayoffMessage),
    Any(kNetFieldBaseRunRecord),
    Any(kNetFieldBaseRunPlayoffRecord),
    Any(kBaseCoachMessage),
    Any(kBaseCoachChoiceMessage),
    Any(kNetChanceGridRecord),
    Any(kNetQuickPrintRecord),
    Any(kReplayMessage),
    Any(kChallengeMessage),
    Any(kCloseChallengeMessage),
    Any(kChatMessage),
}};

}  // namespace

std::span<const AnyWireLayout> WireLayouts() { return kLayouts; }

}  // namespace zephra::exchange
