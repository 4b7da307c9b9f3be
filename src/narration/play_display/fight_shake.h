#pragma once

// When benches clear, the markers of the players involved shake: 25
// rounds, each moving every involved marker by a small random offset, then
// the markers go back and the players thrown out walk off, as does a
// runner thrown out for his slide. The offsets change only what the window
// shows, so they come from the display generator and leave the game's
// draws as a game without a screen makes them.
namespace zephra::narration {

// The markers, by the codes the window moves them with; a fielder who
// joined the fight by his position.
inline constexpr int kBatterMarker = 100;
inline constexpr int kPitcherMarker = 1;
inline constexpr int kCatcherMarker = 2;

void FightShake();

}  // namespace zephra::narration
