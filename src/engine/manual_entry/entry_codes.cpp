/*
 * Keeps the entry's code letters on the panel in step with the engine's result in the game state,
 * and guards the base lookup so that the batter's index 0 counts as no runner.
 */
#include "engine/manual_entry/entry_codes.h"

#include "engine/manual_entry/entry_panel.h"
#include "game/state.h"

namespace zephra::engine {

game::ResultCode EngineResult(std::string_view code) {
  if (code == "SB" || code == "SB+E" || code == "CS" || code == "K+CS") return game::ResultCode::Steal;
  return game::ResultCodeFromText(code);
}

void SetEntryCode(std::string_view code) {
  ManualPanel().Code = code;
  game::Game().Play.Result = EngineResult(code);
}

std::string_view EntryCode() { return ManualPanel().Code; }

bool RunnerOn(int base) { return base >= 1 && base <= 3 && game::Game().Counts.RunnerOnBase[base] != 0; }

}  // namespace zephra::engine
