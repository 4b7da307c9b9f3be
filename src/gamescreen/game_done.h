#pragma once

#include <filesystem>
#include <string>

#include "store/records/indexed_array.h"

// What the game-over windows show and do for the game just finished: the
// quick score box, the "Game Done" window's labels and photos, and its two
// mailings. The windows only put these on screen.
namespace zephra::gamescreen {

// A club's label: its text in the club's colours (stored colour values).
struct ClubLabel {
  std::string Text;
  std::int32_t ForeColor = 0;
  std::int32_t BackColor = 0;
};

// The "Game Over!" box: " " + year + visitors' city, " " + year + home
// nickname, and each side's runs.
struct QuickBoxTexts {
  store::Array1<ClubLabel, 1, 2> Teams;
  store::Array1<std::string, 1, 2> Scores;
};
QuickBoxTexts GameOverBoxTexts(bool showTeamYears);

// "Boston 5 Chicago 3": the trimmed cities, each followed by its runs with a
// leading blank.
std::string FinalScoreText();

// The statistician's game data file, "D" + month x 100 + day + " " + the
// final score + ".BBx", and the archive that carries it, the final score +
// ".zip"; each city cleaned to one name component.
std::string GameDataFileName(int month, int day);
std::string GameDataZipName();

// The "Game Done" window's texts.
struct GameDoneTexts {
  std::string Caption;
  store::Array1<ClubLabel, 1, 2> Teams;
  store::Array1<std::string, 1, 2> Runs;
  store::Array1<std::string, 1, 2> Hits;
  store::Array1<std::string, 1, 2> Errors;
  std::string Winner;
  std::string Loser;
  std::string Mvp;
  bool MailEnabled = false;  // not for an exhibition nor on the internet remote
};
// `mvpSlot` is the player of the game's slot on the side that scored more.
GameDoneTexts GameDoneWindowTexts(int mvpSlot);

// Who a photo shows.
enum class PhotoRole { Winner, Loser, Mvp };
// A generic picture stands in for a missing photo.
enum class StandInPicture { None, LeftPitcher, RightPitcher, LeftBatter, RightBatter };
struct PhotoChoice {
  bool Shown = false;         // false when the role has no player
  std::filesystem::path File;  // the photo, when it is a file
  StandInPicture Generic = StandInPicture::None;
};
// The player's photo in the photo folder when its name is a plain file name
// and the file is longer than 10 bytes; otherwise the generic picture: a
// pitcher's by his throwing hand, an MVP who threw no pitch the batter's by
// his batting hand.
PhotoChoice ChoosePhoto(PhotoRole role, int mvpSlot);

enum class MailResult { NobodyToSend, Sent, Failed };

// Mails the report file's text to every member who takes game reports;
// nothing is sent when nobody does. A failed mail shows "Unable to send box!".
MailResult SendBoxScoreToMembers(std::string_view subject);

// Writes the game data file from record 1 of the box-score file `boxName` +
// ".BOX", zips it and mails the archive to the league statistician. Marks
// the game's data as sent only when the mail went. False, with a message,
// when there is no statistician with an address or the sending failed.
bool SendGameDataToStatistician(std::string_view boxName);

}  // namespace zephra::gamescreen
