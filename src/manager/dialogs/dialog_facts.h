#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "gamescreen/photos/generic_pictures.h"
#include "store/records/players/player_record.h"

// Small reads the manager's decision dialogs share: a side's player and his
// names, the team's city, the position abbreviations, and the questions
// whose title repeats their text.
namespace zephra::manager::dialogs {

inline constexpr int kWarming = 1;
inline constexpr int kReady = 2;
inline constexpr int kPitcherBatsNot = 10;
inline constexpr int kDesignatedHitter = 10;
inline constexpr int kPinchHitter = 11;
inline constexpr int kPinchRunner = 12;
// `LineupLocationChoice` while no batting spot is chosen.
inline constexpr int kNoSpotChosen = -99;

bool ValidSlot(int slot);
const store::PlayerRecord& Man(int side, int slot);
std::string LastName(int side, int slot);
std::string FirstAndLast(int side, int slot);
std::string ThirdName(int side, int slot);
std::string City(int side);
// "P", "C", "1B" ... "DH", "PH", "PR" of a position 0..12; empty otherwise.
std::string_view PositionAbbreviation(int position);
std::string_view PositionName(int position);

// Position 0, 11 or 12: a batter without a fielding position.
bool WithoutPosition(int position);
// The spot 1..9 in which `slot` of `side` bats; 0 when he does not.
int BattingSpotOf(int side, int slot);
// Where the side's pitcher, batting in `pitcherSpot`, comes up counted from
// the side's batter due: 1..3, or 0 when later or not batting.
int PitcherSpotAhead(int side, int pitcherSpot);
// "1st", "2nd", "3rd".
std::string_view ShortOrdinal(int n);

// The picture of a player of a decision window: his photo when its name is
// a usable picture name in the photo folder, else the drawn `generic` one.
std::filesystem::path PlayerPicture(int side, int slot, gamescreen::GenericPicture generic);

void Tell(const std::string& text, const std::string& title);
// A question titled with its own text; true on Yes.
bool Ask(const std::string& text);
bool Ask(const std::string& text, const std::string& title);
void Beep();
// The game is played over the internet from this machine.
bool InternetGame();

// On the internet remote, which plays no game step of its own, the side's
// pitcher's batting spot (`DesignatedHitterSpot`) is taken again from its
// batting order: the last spot 1..9 at position 1; with the designated
// hitter and no spot known, 10. Elsewhere the spot stays.
void RemotePitcherBattingSpot(int side);

// The league hides real statistics: the windows show replay lines only.
bool HideReal();
// The league's rules show the matchup analysis columns.
bool AnalysisShown();
// `slot` has pitched for `side` in this game.
bool AmongUsed(int side, int slot);
// The side's pitcher now in the game by the used list; 0 when none.
int LastUsed(int side);

}  // namespace zephra::manager::dialogs
