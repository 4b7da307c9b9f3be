/*
 * Checks what happens once a game is over: the texts and pictures of the closing windows, the
 * names of the data files, and the mails to league members and to the statistician. The fixture
 * supplies a finished game, a zip library, recorded dialogs and a recording mailer, so most tests
 * can read a mail without a server. The mail tests first write an address book and a report or box
 * file to the league folder, then call the send function and compare its result with the recorded
 * mails, dialogs and files. One test sends through the real curl mailer to a local SMTP sink.
 */
#include "gamescreen/game_done.h"

#include <gtest/gtest.h>

#include <fstream>

#include "game/state.h"
#include "platform/libraries/curl_mail.h"
#include "platform/libraries/libzip_zip.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_mailer.h"
#include "support/internet/smtp_sink.h"

namespace zephra::gamescreen {
namespace {

// The game of the box-game fixture: Rivertown 2 at Lakeview 0, Player1 of
// each side the pitchers of record.
class GameDoneTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    for (int side = 1; side <= 2; ++side) {
      // The name encodes side and slot, so a text shows whose record it came from: side 2, slot 1
      // becomes Last201.
      for (int slot = 1; slot <= kPlayers; ++slot) Player(side, slot).LastName = "Last" + std::to_string(side * 100 + slot);
    }
    store::Teams(kVisitors).Nickname = "Rivers";
    store::Teams(kHome).Nickname = "Lakers";
    platform::InstallZip(&zip_);
  }
  void TearDown() override {
    // The installed pointer refers to a member of this fixture, so it is withdrawn before the
    // member is destroyed.
    platform::InstallZip(nullptr);
    BoxGameTest::TearDown();
  }

  // Member 1 takes game reports; member `statistician` is the statistician.
  static void WriteAddressBook(int statistician) {
    store::AddressBookRecord& book = store::AddressBooks().AddressBook;
    // Each entry differs in one respect. Member 1 is complete, 2 has too short a name, 3 takes no
    // reports but can be statistician, 4 has too short an address, and 5 is complete but marked as
    // not in use.
    const struct {
      int member;
      const char* name;
      const char* address;
      int reports;
    } members[] = {{1, "Ann Reader", "ann@example.org", 1},
                   {2, "Bo", "bo@example.org", 1},
                   {3, "Cy Counter", "cy@example.org", 0},
                   {4, "Di Short", "d@e.f", 1},
                   {5, "Ed Absent", "ed@example.org", 1}};
    for (const auto& m : members) {
      book.InUse[m.member] = m.member == 5 ? 0 : 1;
      book.MemberName[m.member] = m.name;
      book.EmailAddress[m.member] = m.address;
      book.SendGameReports[m.member] = static_cast<std::uint8_t>(m.reports);
    }
    book.StatisticianTeam = static_cast<std::uint8_t>(statistician);
    store::SaveAddressBook();
    // Emptying the copy in memory after the save makes the code under test depend on the file it
    // loads.
    store::AddressBooks() = {};
  }

  void WriteBox(const std::string& name) {
    std::string bytes(60000, 'b');
    // The first 30000 bytes run through the alphabet and the other 30000 stay 'b', so a cut at the
    // wrong place shows. Byte 0 is 'A', byte 26 is 'A' again, and byte 29999 is 'V', since 29999 %
    // 26 = 21.
    for (int i = 0; i < 30000; ++i) bytes[i] = static_cast<char>('A' + i % 26);
    test::WriteRaw(folder_ / (name + ".BOX"), bytes);
  }

  platform::LibzipZip zip_;
  test::RecordingDialogs dialogs_;
  test::RecordingMailer mailer_;
};

TEST_F(GameDoneTest, TheGameDataFileAndItsArchiveAreNamedByTheDateAndTheScore) {
  store::Teams(kVisitors).City = "Boston";
  store::Teams(kHome).City = "Chicago";
  game::Game().Counts.TeamRuns[1] = 4;
  game::Game().Counts.TeamRuns[2] = 2;
  // Month and day follow the D without padding: 1 and 7 give D107, 10 and 12 give D1012.
  EXPECT_EQ(GameDataFileName(1, 7), "D107 Boston 4 Chicago 2.BBx");
  EXPECT_EQ(GameDataFileName(10, 12), "D1012 Boston 4 Chicago 2.BBx");
  EXPECT_EQ(GameDataZipName(), "Boston 4 Chicago 2.zip");
  EXPECT_EQ(FinalScoreText(), "Boston 4 Chicago 2");
}

// A city is data: it can never lead the file out of the league folder.
TEST_F(GameDoneTest, CitiesInFileNamesAreCleanedToOneNameComponent) {
  store::Teams(kVisitors).City = "../../etc";
  store::Teams(kHome).City = "St/Louis";
  const std::string data = GameDataFileName(6, 5);
  const std::string archive = GameDataZipName();
  for (const std::string& name : {data, archive}) {
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    // A path whose file name equals the whole string has no folder part, which also covers
    // separators other than the slash.
    EXPECT_EQ(std::filesystem::path(name).filename().string(), name);
  }
  // The score text is for reading and not for a path, so it keeps the city exactly as stored.
  EXPECT_EQ(FinalScoreText(), "../../etc 2 St/Louis 0");
}

TEST_F(GameDoneTest, TheWindowShowsScoreRecordsAndDecisionsAndAnExhibitionNoRecordsAndNoMail) {
  // The argument is the slot of the most valuable player: 4 on side 1 gives Last104.
  GameDoneTexts texts = GameDoneWindowTexts(4);
  EXPECT_EQ(texts.Caption, "Rivertown 2 Lakeview 0");
  EXPECT_EQ(texts.Teams[1].Text, "  Rivertown 45-40");
  EXPECT_EQ(texts.Teams[2].Text, "  Lakeview 101-7");
  EXPECT_EQ(texts.Runs[1], "2 ");
  EXPECT_EQ(texts.Hits[1], "5 ");
  EXPECT_EQ(texts.Errors[2], "1 ");
  EXPECT_EQ(texts.Winner, "W: Last101 12-4");
  EXPECT_EQ(texts.Loser, "L: Last201 3-9");
  EXPECT_EQ(texts.Mvp, "MVP: Last104");
  EXPECT_TRUE(texts.MailEnabled);

  game::Game().GameType = game::GameKind::Exhibition;
  texts = GameDoneWindowTexts(4);
  EXPECT_EQ(texts.Teams[1].Text, "  Rivertown");
  EXPECT_EQ(texts.Winner, "W: Last101");
  EXPECT_EQ(texts.Loser, "L: Last201");
  EXPECT_FALSE(texts.MailEnabled);

  // Back to a league game, which allows mail, so that being the internet client is the one thing
  // left to disable it.
  game::Game().GameType = game::GameKind::League;
  game::Game().IsInternetClient = true;
  EXPECT_FALSE(GameDoneWindowTexts(4).MailEnabled);
}

TEST_F(GameDoneTest, APlayoffGameShowsThePitchersPlayoffRecords) {
  game::Game().PlayoffGame = true;
  store::Sides().SidePlayoffStats(1, 1).PlayoffPitching.W = 2;
  store::Sides().SidePlayoffStats(1, 1).PlayoffPitching.L = 1;
  EXPECT_EQ(GameDoneWindowTexts(4).Winner, "W: Last101 2-1");
  // The loser has no playoff decisions, so he shows 0-0 and not his season record of 3-9.
  EXPECT_EQ(GameDoneWindowTexts(4).Loser, "L: Last201 0-0");
}

TEST_F(GameDoneTest, TheQuickBoxNamesTheVisitorsByCityAndTheHomeClubByNickname) {
  store::Teams(kVisitors).Season = 1927;
  store::Teams(kHome).Season = 1927;
  // The flag puts the season in front of both club names; without it the leading blank remains.
  QuickBoxTexts texts = GameOverBoxTexts(true);
  EXPECT_EQ(texts.Teams[1].Text, " 1927 Rivertown");
  EXPECT_EQ(texts.Teams[2].Text, " 1927 Lakers");
  EXPECT_EQ(texts.Scores[1], "2");
  EXPECT_EQ(texts.Scores[2], "0");
  texts = GameOverBoxTexts(false);
  EXPECT_EQ(texts.Teams[1].Text, " Rivertown");
}

TEST_F(GameDoneTest, APhotoIsAFileOfMoreThanTenBytesInThePhotoFolderOrTheGenericPictureByHand) {
  const std::filesystem::path photos = folder_ / "photos";
  store::Folders().PhotoFolder = photos;
  // Eleven and ten bytes lie on the two sides of the size limit.
  test::WriteRaw(photos / "big.jpg", std::string(11, 'x'));
  test::WriteRaw(photos / "small.jpg", std::string(10, 'x'));
  test::WriteRaw(folder_ / "outside.jpg", std::string(500, 'x'));
  Player(2, 1).Throws = "L";
  Player(1, 4).Bats = "L";
  struct Case {
    PhotoRole role;
    const char* photo;
    int pitches;  // the MVP's pitches in the game
    StandInPicture generic;
  };
  // A missing, too small or outside file falls back to a generic picture by hand. The outside file
  // exists and is large enough, so its place alone rules it out. The last two rows share one
  // player who bats left: without pitches he is drawn as a left-handed batter, with 12 pitches as
  // a right-handed pitcher.
  const Case cases[] = {
      {PhotoRole::Winner, "big.jpg", 0, StandInPicture::None},
      {PhotoRole::Winner, "small.jpg", 0, StandInPicture::RightPitcher},
      {PhotoRole::Loser, "missing.jpg", 0, StandInPicture::LeftPitcher},
      {PhotoRole::Loser, "../outside.jpg", 0, StandInPicture::LeftPitcher},
      {PhotoRole::Mvp, "", 0, StandInPicture::LeftBatter},
      {PhotoRole::Mvp, "", 12, StandInPicture::RightPitcher},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    const int side = c.role == PhotoRole::Loser ? 2 : 1;
    const int slot = c.role == PhotoRole::Mvp ? 4 : 1;
    Player(side, slot).PhotoFile = c.photo;
    game::Game().PitchesThrown(1, 4) = c.pitches;
    const PhotoChoice choice = ChoosePhoto(c.role, 4);
    EXPECT_TRUE(choice.Shown);
    EXPECT_EQ(choice.Generic, c.generic);
    if (c.generic == StandInPicture::None) {
      EXPECT_EQ(choice.File, photos / c.photo);
    }
  }
  // Slot 0 means there is no such player, and then not even a generic picture is shown.
  EXPECT_FALSE(ChoosePhoto(PhotoRole::Mvp, 0).Shown);
  game::Game().Record.WinningPitcherSlot = 0;
  EXPECT_FALSE(ChoosePhoto(PhotoRole::Winner, 4).Shown);
}

TEST_F(GameDoneTest, TheBoxScoreGoesToEveryMemberWhoTakesGameReports) {
  WriteAddressBook(3);
  test::WriteRaw(folder_ / "ZVQ.txt", "Box\r\nline 2\r\n");
  EXPECT_EQ(SendBoxScoreToMembers("Game title"), MailResult::Sent);
  ASSERT_EQ(mailer_.sent.size(), 1u);
  const platform::MailMessage& mail = mailer_.sent[0];
  EXPECT_EQ(mail.Subject, "Game title");
  // Of the five members just one qualifies; the others fail on name, address, the report flag or
  // the in-use mark.
  EXPECT_EQ(mail.Recipients, std::vector<std::string>{"ann@example.org"});
  EXPECT_EQ(mail.Text, "\r\nBox" + std::string(12, ' ') + "\r\nline 2" + std::string(12, ' '));
  EXPECT_FALSE(mail.Attachment.has_value());

  mailer_.succeed = false;
  EXPECT_EQ(SendBoxScoreToMembers("Game title"), MailResult::Failed);
  // A single dialog after two calls also shows that the successful one raised none.
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Unable to send box!");
}

TEST_F(GameDoneTest, NobodyTakingReportsSendsNothingWithoutAWord) {
  // No address book has been written here, and that counts as nobody to send to, not as a failure.
  EXPECT_EQ(SendBoxScoreToMembers("Game title"), MailResult::NobodyToSend);
  EXPECT_TRUE(mailer_.sent.empty());
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(GameDoneTest, TheStatisticianGetsTheZippedFirstBoxRecordUnderItsPlainName) {
  WriteAddressBook(3);
  WriteBox("BOX17");
  store::Teams(kVisitors).City = "Boston";
  store::Teams(kHome).City = "Chicago";
  game::Game().CurrentMonth = 1;
  game::Game().CurrentDay = 7;
  ASSERT_TRUE(SendGameDataToStatistician("BOX17"));
  EXPECT_TRUE(game::Game().Turns.GameDataSent);
  ASSERT_EQ(mailer_.sent.size(), 1u);
  const platform::MailMessage& mail = mailer_.sent[0];
  // This member declines game reports, yet gets the data because he is the statistician.
  EXPECT_EQ(mail.Recipients, std::vector<std::string>{"cy@example.org"});
  EXPECT_EQ(mail.Subject, "Boston 2 Chicago 0 .BBx game file");
  EXPECT_EQ(mail.Text, "Attached please find the following .BBx file in zipped format:\r\nBoston 2 Chicago 0");
  ASSERT_TRUE(mail.Attachment.has_value());
  EXPECT_EQ(*mail.Attachment, folder_ / "Boston 2 Chicago 0.zip");

  const std::string expected = test::ReadRaw(folder_ / "BOX17.BOX").substr(0, 30000);
  // The game file stays in the league folder beside the archive and holds the same 30000 bytes as
  // the archived copy.
  EXPECT_EQ(test::ReadRaw(folder_ / "D107 Boston 2 Chicago 0.BBx"), expected);
  test::TempFolder unpacked;
  const platform::UnzipReport report = zip_.ExtractFlat(*mail.Attachment, unpacked.Path());
  EXPECT_EQ(report.Extracted, 1);
  EXPECT_EQ(test::ReadRaw(unpacked / "D107 Boston 2 Chicago 0.BBx"), expected);
}

// The flag marks a game whose data reached the statistician: a failed mail
// leaves it clear, so the user can try again.
TEST_F(GameDoneTest, AFailedStatisticianMailCanBeTriedAgain) {
  WriteAddressBook(3);
  WriteBox("BOX17");
  mailer_.succeed = false;
  EXPECT_FALSE(SendGameDataToStatistician("BOX17"));
  EXPECT_FALSE(game::Game().Turns.GameDataSent);
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Unable to send box!");
  mailer_.succeed = true;
  EXPECT_TRUE(SendGameDataToStatistician("BOX17"));
  EXPECT_TRUE(game::Game().Turns.GameDataSent);
}

TEST_F(GameDoneTest, TheStatisticianMustHaveAnEntryOfHisOwnWithAnAddress) {
  struct Case {
    int statistician;
    bool sent;
  };
  // 0 none; 2 a name too short; 4 an address too short; 5 not present;
  // 9 no entry at all though others have one.
  for (const Case c : {Case{0, false}, Case{2, false}, Case{4, false}, Case{5, false}, Case{9, false},
                       Case{1, true}}) {
    SCOPED_TRACE(c.statistician);
    WriteAddressBook(c.statistician);
    WriteBox("BOX17");
    // The records and the flag are cleared on each pass, so the counts below belong to this row
    // alone.
    dialogs_.shown.clear();
    mailer_.sent.clear();
    game::Game().Turns.GameDataSent = false;
    EXPECT_EQ(SendGameDataToStatistician("BOX17"), c.sent);
    EXPECT_EQ(mailer_.sent.size(), c.sent ? 1u : 0u);
    if (!c.sent) {
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].title, "You must specify a statistician in your league address book!");
    }
  }
}

TEST_F(GameDoneTest, TheStatisticiansMailReachesAServerWithTheZipHoldingTheGameFile) {
  WriteAddressBook(3);
  WriteBox("BOX17");
  // The sink has to exist before the settings are written, because they carry the port it listens
  // on.
  test::SmtpSink sink;
  test::WriteRaw(folder_ / "MailSettings.txt",
                 "server=127.0.0.1\nport=" + std::to_string(sink.Port()) + "\nsender=league@example.org\n");
  platform::CurlMailer curl(folder_ / "MailSettings.txt");
  platform::InstallMailer(&curl);
  game::Game().CurrentMonth = 1;
  game::Game().CurrentDay = 7;
  const bool sent = SendGameDataToStatistician("BOX17");
  // The recording mailer goes back in before the assertion. A failed ASSERT leaves the function at
  // once, and the installed pointer would then refer to the destroyed local curl mailer.
  platform::InstallMailer(&mailer_);
  ASSERT_TRUE(sent);
  const test::SmtpSink::Message& received = sink.Received();
  EXPECT_EQ(received.Recipients, std::vector<std::string>{"cy@example.org"});
  const std::string archive = test::AttachmentOf(received.Data, "Rivertown 2 Lakeview 0.zip");
  ASSERT_FALSE(archive.empty());
  std::vector<std::string> names;
  // Collects the entry names and joins the bytes of all entries in one string, both owned by the
  // test. Comparing the list of names therefore also shows that the bytes come from a single
  // entry.
  class Names : public platform::UnzipSink {
   public:
    explicit Names(std::vector<std::string>& names, std::string& bytes) : names_(names), bytes_(bytes) {}
    bool Begin(const std::string& name) override {
      names_.push_back(name);
      return true;
    }
    bool Write(std::span<const char> bytes) override {
      bytes_.append(bytes.data(), bytes.size());
      return true;
    }
    bool End(bool) override { return true; }

   private:
    std::vector<std::string>& names_;
    std::string& bytes_;
  };
  std::string bytes;
  Names namesSink(names, bytes);
  zip_.ExtractFlat(std::span(reinterpret_cast<const std::uint8_t*>(archive.data()), archive.size()), namesSink);
  EXPECT_EQ(names, std::vector<std::string>{"D107 Rivertown 2 Lakeview 0.BBx"});
  EXPECT_EQ(bytes, test::ReadRaw(folder_ / "BOX17.BOX").substr(0, 30000));
}

TEST_F(GameDoneTest, AMissingBoxFileSendsNothing) {
  WriteAddressBook(3);
  // The statistician is valid here, so the missing box file is what stops the mail.
  EXPECT_FALSE(SendGameDataToStatistician("BOX99"));
  EXPECT_TRUE(mailer_.sent.empty());
  EXPECT_FALSE(SendGameDataToStatistician("../BOX17"));
  EXPECT_TRUE(mailer_.sent.empty());
}

}  // namespace
}  // namespace zephra::gamescreen
