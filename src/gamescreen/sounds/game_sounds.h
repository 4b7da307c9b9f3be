#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Sound and speech of the game window.
namespace zephra::gamescreen {

// A home rally sound from the batting team's sound table on player 3, when
// the situation calls for one and nothing else plays; with the visitors
// batting the rally player pauses, with no ambient crowd the crowd falls
// silent.
void PlayRallySound();
// The home team's victory song on the game window's seventh media player,
// at volume 50.
void PlayVictorySong(const std::filesystem::path& file);
// The final-score summary to be spoken: the park, the innings past nine,
// winner and loser with streaks and records, the save, the home runs and
// the time of the game.
std::string AnnounceFinalScore();
// Speaks the text with the chosen voice, volume and speed, as the
// narrator's `NarratorSpeakFlags` ask, after the pronunciation rules and the
// translation table; returns the text as prepared for the voice. An empty
// text is not spoken.
std::string SpeakText(std::string_view text);
// Speaks a public-address announcement in the background, at `volume`
// (0..100), without the narrator's pronunciation rules.
void SpeakAnnouncement(std::string_view text, int volume);
// Silences players 3 to 10 (effects, calls, crowd reactions, rally and
// walk-up music); the crowd loop on players 0 to 2 plays on.
void StopEffectSounds();
// The narrator announces the batter now up, before his first pitch: the
// lead-off man, a pinch hitter, or anyone the "Batter Announcements" setting
// asks for, once per scoresheet column.
void AnnounceBatter();
// The crowd loop: four files drawn from the crowd background's slots, one
// started on player 0, quiet early in a game; the ambience timer is
// switched on unless the game runs without a screen.
void StartCrowdAmbience();
// Speaks the pinch runner's announcement once, waiting until it is spoken;
// again only after a play result clears the mark.
void SpeakQueued();
// The introduction of the game before its first pitch: the anthem starts,
// and at the very start of the game the pre-game frame shows the
// announcer's text; at any other time the frame is hidden.
void AnnouncePreGame();
// The narrator speaks the pre-game introduction in the background.
void SpeakPreGameText();
// The narrator announces the pitcher now on the mound, once a game and only
// before he faced a batter; after the pre-game anthem has ended.
void AnnounceNewPitcher();
// Speaks the text with the speak flags of the announcements: in the
// background, queued behind what is spoken.
std::string SpeakInBackground(std::string_view text);
// The batter's walk-up music: a home batter's own file at his first pitch,
// once per scoresheet column, or the boo for a visiting batter marked for
// it; a human manages a side and sound effects are on.
void PlayWalkUpMusic();

}  // namespace zephra::gamescreen
