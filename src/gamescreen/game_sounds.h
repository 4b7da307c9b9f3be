#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Sound and speech of the game window.
namespace zephra::gamescreen {

// The park's ambience loop on the ambience player.
void PlayAmbience();
// The home team's victory song on the game window's seventh media player,
// at volume 50.
void PlayVictorySong(const std::filesystem::path& file);
// The final-score summary: winner and loser with records and streaks, the
// save, home runs and innings.
std::string AnnounceFinalScore();
// Speaks the text with the chosen voice.
void SpeakText(std::string_view text);
// Stops every effect sound that is playing.
void StopEffectSounds();
// The public-address announcement of the batter now up for the batting
// side, in its pinch-hitter form for a pinch hitter.
void AnnouncePinchHitter();
// The crowd's loop on the first two media players.
void StartCrowdLoop();
// Speaks what the narrator has queued, window events handled first.
void SpeakQueued();
// The narrator's introduction of the game before its first pitch.
void AnnouncePreGame();
// The public-address announcement of a new pitcher.
void AnnounceNewPitcher();
// The batter's walk-up music.
void PlayWalkUpMusic();

}  // namespace zephra::gamescreen
