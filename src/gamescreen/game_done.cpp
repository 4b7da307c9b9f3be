/*
 * Turns the state of a finished game into label texts, a photo choice and two mailings. Side 1 is
 * the visitors and side 2 the home club, and both index the game counts and the side tables. One
 * score text serves as the window caption and the data mail's subject and, with cleaned city
 * names, as part of the file names. Both mailings load the address book before they choose
 * recipients, and both report a failed sending in a dialog as well as in their result.
 */
#include "gamescreen/game_done.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/desktop/mail.h"
#include "platform/files/zip.h"
#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/report_members.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr char kUnableToSend[] = "Unable to send box!";
constexpr int kBoxRecordLength = 30000;

// 5 gives " 5" and -3 gives "-3": a minus sign takes the place of the blank.
std::string WithLeadingBlank(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

const store::TeamRecord& SideClub(int side) { return store::Teams(store::Sides().SideTeam[side]); }

int Runs(int side) { return game::Game().Counts.TeamRuns[side]; }

bool Exhibition() { return game::Game().GameType == game::GameKind::Exhibition; }

// Cities are cleaned one by one before joining, so the blanks and runs added here are not touched
// by the cleaning. The blank before each run count comes from WithLeadingBlank; the one added for
// side 2 parts the two clubs.
std::string ScoreText(bool asFileName) {
  std::string text;
  for (int side = 1; side <= 2; ++side) {
    std::string city = SideClub(side).City.Str();
    if (asFileName) city = store::CleanFileName(city);
    if (side == 2) text += ' ';
    text += city + WithLeadingBlank(Runs(side));
  }
  return text;
}

const store::PlayerRecord& SlotPlayer(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

// " 12-4": the pitcher's season record, or his playoff record in a playoff game.
std::string PitcherRecord(int side, int slot) {
  if (game::Game().PlayoffGame) {
    const store::PitchingStatLine& line = store::Sides().SidePlayoffStats(side, slot).PlayoffPitching;
    // The leading blank lets the caller append the record straight to a last name, as in "Jones
    // 12-4".
    return WithLeadingBlank(line.W) + "-" + std::to_string(line.L);
  }
  const store::PitchingStatLine& line = SlotPlayer(side, slot).Pitching[2];
  return WithLeadingBlank(line.W) + "-" + std::to_string(line.L);
}

// Guards the player lookups: a side or slot of 0, meaning nobody was recorded, fails here before
// it can be used as an index.
bool ValidSlot(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= 100; }

// The comparison is strict, so a 4-4 tie counts as side 1.
int SideAhead() { return Runs(2) > Runs(1) ? 2 : 1; }

// The member qualifies as an addressee: present, an address of more than 6
// characters and a name of more than 2.
bool HasAddress(int member) {
  // The member number is used as an index unchecked, so the caller must test its range first.
  const store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[member];
  return entry.InUse == 1 && entry.EmailAddress.Str().size() > 6 && entry.MemberName.Str().size() > 2;
}

// The season and league flag that select the book are read from team 1, so that team's record must
// already be loaded.
void LoadBook() { store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1); }

// Each report line becomes a line break, the line and 12 blanks, so the text starts with a break.
// A report that can't be read gives an empty text, not an error.
std::string ReportMailText() {
  const std::filesystem::path path = store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile);
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(path);
  std::string text;
  if (!bytes) return text;
  std::string line;
  auto put = [&text](const std::string& l) {
    text += "\r\n";
    text += l;
    text += std::string(12, ' ');
  };
  for (const std::uint8_t byte : *bytes) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
      continue;
    }
    // Drops the carriage return of a CR LF ending, so files with either line ending give the same
    // text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    put(line);
    line.clear();
  }
  // Keeps a last line that has no line feed; after a final line feed nothing is left over and no
  // empty line is added.
  if (!line.empty()) put(line);
  return text;
}

// Record 1 of the box-score file, padded to its length.
std::optional<std::vector<std::uint8_t>> BoxRecordOne(std::string_view boxName) {
  const std::string name = std::string(boxName) + ".BOX";
  // The name is joined to the league folder, so anything but a plain file name yields no record,
  // which the sender treats as a failure.
  if (!store::IsPlainFileName(name)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  const auto path = store::ResolveFileName(store::Folders().LeagueFolder, name);
  if (store::Files().Read(path, 0, kBoxRecordLength, bytes) != store::ReadStatus::Read) return std::nullopt;
  // Whatever length was read, the record leaves here with exactly 30000 bytes, zero-filled at the
  // end.
  bytes.resize(kBoxRecordLength, 0);
  return bytes;
}

}  // namespace

QuickBoxTexts GameOverBoxTexts(bool showTeamYears) {
  QuickBoxTexts texts;
  for (int side = 1; side <= 2; ++side) {
    const store::TeamRecord& club = SideClub(side);
    // The year carries its own trailing blank, so leaving it out gives " Boston" and not two
    // blanks in a row.
    const std::string year = showTeamYears ? std::to_string(club.Season) + " " : "";
    texts.Teams[side] = {" " + year + (side == 1 ? club.City.Str() : club.Nickname.Str()), club.HomeForeColor,
                         club.HomeBackColor};
    texts.Scores[side] = std::to_string(Runs(side));
  }
  return texts;
}

std::string FinalScoreText() { return ScoreText(false); }

// July 4 gives 7 x 100 + 4 = 704, as in "D704 Boston 5 Chicago 3.BBx"; October 12 gives 1012.
std::string GameDataFileName(int month, int day) {
  return "D" + std::to_string(month * 100 + day) + " " + ScoreText(true) + ".BBx";
}

std::string GameDataZipName() { return ScoreText(true) + ".zip"; }

GameDoneTexts GameDoneWindowTexts(int mvpSlot) {
  const game::GameState& g = game::Game();
  GameDoneTexts texts;
  texts.Caption = FinalScoreText();
  for (int side = 1; side <= 2; ++side) {
    const store::TeamRecord& club = SideClub(side);
    std::string text = "  " + club.City.Str();
    if (!Exhibition()) text += " " + std::to_string(club.Wins) + "-" + std::to_string(club.Losses);
    texts.Teams[side] = {text, club.HomeForeColor, club.HomeBackColor};
    texts.Runs[side] = std::to_string(g.Counts.TeamRuns[side]) + " ";
    texts.Hits[side] = std::to_string(g.Counts.TeamHits[side]) + " ";
    texts.Errors[side] = std::to_string(g.Counts.TeamErrors[side]) + " ";
  }
  // Without a valid pitcher the label stays at its bare prefix. An exhibition shows the name but
  // no won-lost record.
  auto pitcher = [](const char* prefix, int side, int slot) {
    std::string text = prefix;
    if (!ValidSlot(side, slot)) return text;
    text += SlotPlayer(side, slot).LastName.Str();
    if (!Exhibition()) text += PitcherRecord(side, slot);
    return text;
  };
  texts.Winner = pitcher("W: ", g.Record.WinningPitcherSide, g.Record.WinningPitcherSlot);
  texts.Loser = pitcher("L: ", g.Record.LosingPitcherSide, g.Record.LosingPitcherSlot);
  texts.Mvp = "MVP: ";
  if (ValidSlot(SideAhead(), mvpSlot)) texts.Mvp += SlotPlayer(SideAhead(), mvpSlot).LastName.Str();
  texts.MailEnabled = !g.IsInternetClient && !Exhibition();
  return texts;
}

PhotoChoice ChoosePhoto(PhotoRole role, int mvpSlot) {
  const game::GameState& g = game::Game();
  // Side and slot start at 0, which ValidSlot refuses, so a role that sets neither shows nobody.
  int side = 0;
  int slot = 0;
  switch (role) {
    case PhotoRole::Winner:
      side = g.Record.WinningPitcherSide;
      slot = g.Record.WinningPitcherSlot;
      break;
    case PhotoRole::Loser:
      side = g.Record.LosingPitcherSide;
      slot = g.Record.LosingPitcherSlot;
      break;
    case PhotoRole::Mvp:
      side = SideAhead();
      slot = mvpSlot;
      break;
  }
  PhotoChoice choice;
  if (slot == 0 || !ValidSlot(side, slot)) return choice;
  choice.Shown = true;
  const store::PlayerRecord& player = SlotPlayer(side, slot);
  const std::string name = player.PhotoFile.Str();
  const std::filesystem::path& folder = store::Folders().PhotoFolder;
  // The photo is looked for only when a folder is set and the name is plain; every other case
  // falls through to the generic picture.
  if (!folder.empty() && store::IsPlainFileName(name) && name.find("..") == std::string::npos) {
    const std::filesystem::path file = store::ResolveFileName(folder, name);
    // A file whose size can't be had counts as 0 bytes. On success Generic stays None, so File and
    // Generic are never both set.
    if (store::Files().FileSize(file).value_or(0) > 10) {
      choice.File = file;
      return choice;
    }
  }
  // Only an MVP can get a batter's picture; one who threw even a single pitch is shown as a
  // pitcher.
  const bool batter = role == PhotoRole::Mvp && g.PitchesThrown(side, slot) < 1;
  if (batter) {
    // Any value other than "L", a blank or a switch hitter's included, gives the right-handed
    // picture.
    choice.Generic = player.Bats.Str() == "L" ? StandInPicture::LeftBatter : StandInPicture::RightBatter;
  } else {
    choice.Generic = player.Throws.Str() == "L" ? StandInPicture::LeftPitcher : StandInPicture::RightPitcher;
  }
  return choice;
}

MailResult SendBoxScoreToMembers(std::string_view subject) {
  platform::MailMessage message;
  message.Subject = subject;
  message.Text = ReportMailText();
  LoadBook();
  for (const store::ReportMember& m : store::GameReportMembers()) {
    if (m.Named()) message.Recipients.push_back(m.Address);
  }
  // No dialog appears here, unlike after a failed sending, so the caller has only the result to
  // tell the user by.
  if (message.Recipients.empty()) return MailResult::NobodyToSend;
  if (platform::CurrentMailer().Send(message)) return MailResult::Sent;
  platform::CurrentDialogs().ShowMessage(kUnableToSend, kUnableToSend);
  return MailResult::Failed;
}

// Checks the statistician, writes the record, zips it and mails the archive, in that order. Every
// failure after the first check ends in the same dialog and leaves GameDataSent as it was, so the
// sending can be tried again.
bool SendGameDataToStatistician(std::string_view boxName) {
  game::GameState& g = game::Game();
  LoadBook();
  const int statistician = store::AddressBooks().AddressBook.StatisticianTeam;
  // The range test must stay ahead of HasAddress, which indexes the member table with this number.
  if (statistician < 1 || statistician > store::kAddressBookTeams || !HasAddress(statistician)) {
    constexpr char kNoStatistician[] = "You must specify a statistician in your league address book!";
    platform::CurrentDialogs().ShowMessage(kNoStatistician, kNoStatistician);
    return false;
  }
  const std::filesystem::path& league = store::Folders().LeagueFolder;
  const std::filesystem::path dataFile = league / GameDataFileName(g.CurrentMonth, g.CurrentDay);
  const std::filesystem::path archive = league / GameDataZipName();
  bool sent = false;
  if (const auto record = BoxRecordOne(boxName)) {
    try {
      // The view is given an explicit size, so zero bytes inside the record don't cut the file
      // short.
      store::WriteFileAtomically(dataFile, std::string_view(reinterpret_cast<const char*>(record->data()),
                                                            record->size()));
      platform::MailMessage message;
      message.Subject = FinalScoreText() + " .BBx game file";
      message.Text = "Attached please find the following .BBx file in zipped format:\r\n" + FinalScoreText();
      message.Recipients.push_back(store::AddressBooks().AddressBookTeams[statistician].EmailAddress.Str());
      message.Attachment = archive;
      // The mail is tried only if zipping succeeded, because the archive it attaches is made by
      // that first call.
      sent = platform::CurrentZip().ZipFiles(archive, {dataFile}) && platform::CurrentMailer().Send(message);
    } catch (const store::FileError&) {
      sent = false;
    }
  }
  if (!sent) {
    platform::CurrentDialogs().ShowMessage(kUnableToSend, kUnableToSend);
    return false;
  }
  g.Turns.GameDataSent = true;
  return true;
}

}  // namespace zephra::gamescreen
