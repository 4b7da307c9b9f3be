#pragma once

// The game screen's set-up windows as the main window opens them: each
// opens modally and returns when it closes.
namespace zephra::gamescreen {

void OpenBbGameTeams2009();
void OpenBBGAMESETUP();
// The tab of `PreferenceTabs` holding the screen name.
inline constexpr int kScreenNameTab = 5;
// The same, opened on tab `tab` of `PreferenceTabs`.
void OpenBBGAMESETUP(int tab);
// The resume list; a usable pick is left in `BoxFileName`.
void OpenBBRESUMEGAME();
// The game window on a game just resumed: the preferences first, as every
// game's activation opens them, and the play-by-play list from the film.
void ShowResumedGame();

}  // namespace zephra::gamescreen
