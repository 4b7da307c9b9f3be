/*
 * Checks which players' photos, captions and team logos go with a box score. Hitter fills in one
 * player's game batting line, from which the game score is worked out; the score ranks the hitters
 * and the length of the game limits how many are shown. The last tests run the whole choice
 * through DisplayBoxPhotos2018, which also reads the box record, the game state and the report
 * state. Those are shared, so the tests set what they need first and put back several switches at
 * the end.
 */
#include "reports/box_page/box_photos.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "postgame/state.h"
#include "reports/state.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/box_game_test.h"

namespace zephra::reports {
namespace {

class BoxPhotosTest : public test::BoxGameTest {
 protected:
  void SetUp() override {
    BoxGameTest::SetUp();
    game::Game().GameInProgress = false;
    ClearGameLines();
    // Photos and logos share the test's own folder, so WriteFile serves both kinds of test.
    store::Folders().PhotoFolder = folder_.Path();
    store::Folders().LogoFolder = folder_.Path();
  }

  // The first hand gets one at-bat and at most one hit, the second hand the rest with the
  // extra-base hits, walks and RBI. A 3 for 4 is thus stored as 1 for 1 and 2 for 3. It needs at
  // least one at-bat, or the second hand would get -1.
  static void Hitter(int side, int slot, int ab, int h, int doubles, int hr, int runs, int walks, int rbi = 0) {
    store::PlayerRecord& p = Player(side, slot);
    p.BattingExtra[3].G = 1;
    p.BattingExtra[3].R = static_cast<std::uint8_t>(runs);
    // Split over the two hands: the score adds them.
    p.Batting(3, 1).AB = 1;
    p.Batting(3, 1).H = h > 0 ? 1 : 0;
    p.Batting(3, 2).AB = static_cast<std::int16_t>(ab - 1);
    p.Batting(3, 2).H = static_cast<std::int16_t>(h > 0 ? h - 1 : 0);
    p.Batting(3, 2).Doubles = static_cast<std::int16_t>(doubles);
    p.Batting(3, 2).HR = static_cast<std::int16_t>(hr);
    p.Batting(3, 2).BB = static_cast<std::int16_t>(walks);
    p.Batting(3, 2).RBI = static_cast<std::int16_t>(rbi);
  }

  // The content is filler: what counts for these tests is the name and the exact size.
  void WriteFile(const std::string& name, std::size_t bytes) {
    std::ofstream(folder_.Path() / name, std::ios::binary) << std::string(bytes, 'x');
  }
};

TEST_F(BoxPhotosTest, TheGameScoreAddsBothHandsAndRoundsEachStep) {
  Hitter(1, 2, 4, 3, 1, 1, 2, 1);
  EXPECT_EQ(CalculateBattingGameScore(1, 2), 14);
}

TEST_F(BoxPhotosTest, LongGamesShowFewerPhotos) {
  const std::pair<int, int> cases[] = {{9, 3}, {13, 3}, {14, 2}, {15, 2}, {16, 1}, {17, 1}, {18, 0}};
  for (const auto& [innings, photos] : cases) EXPECT_EQ(BoxPhotoCount(innings), photos) << innings;
  // Four hitters with equal scores are on hand, so getting two in 14 innings, or none in 18, comes
  // from the length of the game and not from a lack of candidates.
  for (int slot = 2; slot <= 5; ++slot) Hitter(1, slot, 4, 3, 1, 1, 2, 1);
  EXPECT_EQ(ChooseBoxHitters(1, 14, false).size(), 2u);
  EXPECT_TRUE(ChooseBoxHitters(1, 18, false).empty());
}

TEST_F(BoxPhotosTest, TheBestHitterFirstTiesToTheLowerSlotAndAWeakBestShowsNone) {
  Hitter(1, 7, 4, 3, 1, 1, 2, 1);   // 14
  Hitter(1, 4, 4, 3, 1, 1, 2, 1);   // 14, the lower slot
  Hitter(1, 9, 4, 2, 0, 0, 1, 0);   // 2 + 5 = 6, less 2 = 4... below 5
  // Slot 7 was entered first, but slot 4 ties with it and leads. A third place is free in nine
  // innings, and slot 9 with its 4 still does not get it.
  EXPECT_EQ(ChooseBoxHitters(1, 9, false), (std::vector<int>{4, 7}));
  // A player of another team, or one who did not play, is never chosen.
  Hitter(2, 3, 4, 3, 1, 1, 2, 1);
  Player(2, 3).Team = 99;
  Hitter(2, 5, 4, 3, 1, 1, 2, 1);
  Player(2, 5).BattingExtra[3].G = 0;
  Hitter(2, 6, 4, 2, 0, 0, 1, 0);
  EXPECT_EQ(CalculateBattingGameScore(2, 6), 4);
  // Slot 3 has the wrong team and slot 5 has no game, which leaves slot 6 as the best. Its score
  // of 4 is too low, so the side shows nobody.
  EXPECT_TRUE(ChooseBoxHitters(2, 9, false).empty());
}

TEST_F(BoxPhotosTest, TheCaptionStopsAddingOnceItIsLong) {
  Hitter(1, 2, 4, 2, 1, 2, 2, 2, 4);
  // He also has a double and two walks, but after the home runs and RBI the caption is long enough
  // and they are left out. The shorter line below has room for both; a single double is written
  // without a count.
  EXPECT_EQ(BoxPhotoLine(1, 2), "2-4  2 HR  4 Rbi");
  Hitter(1, 3, 3, 1, 1, 0, 0, 2);
  EXPECT_EQ(BoxPhotoLine(1, 3), "1-3 2B 2 BB");
}

TEST_F(BoxPhotosTest, AShortOrUnsafePhotoGivesTheDrawingOfPositionAndHand) {
  store::PlayerRecord& catcher = Player(2, 5);  // side 2 throws left
  catcher.Fielding(2, 1).G = 40;
  catcher.Fielding(3, 1).G = 40;
  struct Case {
    const char* stored;
    std::size_t bytes;
    bool own;
  };
  // The limit lies between 50 and 51 bytes. The last two files are long enough, so there it is the
  // stored name that rules them out: one has a folder part, the other is no picture type.
  const Case cases[] = {
      {"catcher.jpg", 50, false}, {"catcher.jpg", 51, true}, {"../catcher.jpg", 500, false}, {"catcher.txt", 500, false}};
  for (const Case& c : cases) {
    WriteFile("catcher.jpg", c.bytes);
    WriteFile("catcher.txt", c.bytes);
    catcher.PhotoFile = c.stored;
    const BoxPhoto photo = BoxPlayerPicture(2, 5);
    EXPECT_EQ(photo.File.has_value(), c.own) << c.stored << " " << c.bytes;
    // The drawing is filled in for each case, even when the player's own photo is used.
    EXPECT_STREQ(gamescreen::GenericPictureName(photo.Drawing), "Generic-CatcherLeft.bmp");
  }
}

TEST_F(BoxPhotosTest, ALogoNeedsAProperNameAndFile) {
  struct Case {
    const char* stored;
    bool shown;
  };
  WriteFile("x.gif", 400);
  WriteFile("TEAM.JPEG", 400);
  WriteFile("tiny.jpg", 49);
  // The first two files have the same size, so their names alone decide between them. An
  // upper-case ending is accepted, 49 bytes are too few, and gone.bmp was not written at all.
  for (const Case& c : {Case{"x.gif", false}, Case{"TEAM.JPEG", true}, Case{"tiny.jpg", false},
                        Case{"../TEAM.JPEG", false}, Case{"gone.bmp", false}}) {
    store::Teams(kHome).LogoFile = c.stored;
    EXPECT_EQ(BoxScoreTeamImage(kHome).has_value(), c.shown) << c.stored;
  }
}

TEST_F(BoxPhotosTest, APitcherWithoutADecisionHasNoCaptionAndPhotosOffShowsNothing) {
  postgame::BoxScoreState& box = postgame::Box();
  // The record is cleared first, so the losing pitcher stays unset and side 1 has nobody to name.
  box.CurrentBoxScore = {};
  box.CurrentBoxScore.Game.Inning = 9;
  box.CurrentBoxScore.Header.WinningSide = 2;
  box.CurrentBoxScore.Header.WinningPitcherSlot = 1;
  box.CurrentBoxScoreText.WinnerWins = 9;
  box.CurrentBoxScoreText.WinnerLosses = 2;
  Player(2, 1).LastName = "Ace";
  Hitter(2, 6, 4, 3, 1, 1, 2, 1);
  Player(2, 6).LastName = "Slugger";
  BoxHeaderPhotos photos = DisplayBoxPhotos2018();
  EXPECT_EQ(photos.PitcherCaption[2], "W: Ace\r9-2");
  EXPECT_EQ(photos.PitcherSlot[1], 0);
  EXPECT_EQ(photos.PitcherCaption[1], "");
  // Hitter places run on across the sides: side 1 begins at 1 and side 2 at 4, leaving room for
  // three each.
  EXPECT_EQ(photos.HitterSlot[4], 6);
  EXPECT_EQ(photos.HitterCaption[4], "Slugger\r3-4 HR 2B");
  EXPECT_EQ(photos.HitterSlot[1], 0);

  Report().BoxPhotosOff = true;
  photos = DisplayBoxPhotos2018();
  EXPECT_TRUE(photos.Off);
  EXPECT_EQ(photos.HitterSlot[4], 0);
  // The report state is shared, so the switch is turned back for whatever runs next.
  Report().BoxPhotosOff = false;
}

TEST_F(BoxPhotosTest, AnExhibitionsPitchersGoWithoutSeasonRecordsAndTeamsOfTwoLeaguesWithoutPhotos) {
  postgame::BoxScoreState& box = postgame::Box();
  box.CurrentBoxScore = {};
  box.CurrentBoxScore.Game.Inning = 9;
  box.CurrentBoxScore.Header.WinningSide = 2;
  box.CurrentBoxScore.Header.WinningPitcherSlot = 1;
  box.CurrentBoxScore.Header.LosingPitcherSide = 1;
  box.CurrentBoxScore.Header.LosingPitcherSlot = 2;
  box.CurrentBoxScoreText.WinnerWins = 9;
  box.CurrentBoxScoreText.WinnerLosses = 2;
  box.CurrentBoxScoreText.LoserWins = 3;
  box.CurrentBoxScoreText.LoserLosses = 7;
  Player(2, 1).LastName = "Ace";
  Player(1, 2).LastName = "Loser";
  Hitter(2, 6, 4, 3, 1, 1, 2, 1);
  struct Case {
    bool inProgress;
    store::GameKind kind;
    bool crossLeague;
    const char* winner;
    const char* loser;
    int hitter;
  };
  // The first two rows show that a league game gives the same captions on screen as afterwards. An
  // exhibition keeps the names and the hitters but drops the 9-2 and 3-7. With two leagues the
  // slots go to 0 as well.
  const Case cases[] = {
      {false, store::GameKind::League, false, "W: Ace\r9-2", "L: Loser\r3-7", 6},
      {true, store::GameKind::League, false, "W: Ace\r9-2", "L: Loser\r3-7", 6},
      {true, store::GameKind::Exhibition, false, "W: Ace", "L: Loser", 6},
      // Teams of two leagues' folders: no photos, empty captions.
      {true, store::GameKind::Exhibition, true, "", "", 0},
  };
  for (const Case& c : cases) {
    game::Game().GameInProgress = c.inProgress;
    game::Game().GameOver = c.inProgress;
    game::Game().GameType = c.kind;
    game::Game().CrossLeagueExhibition = c.crossLeague;
    const BoxHeaderPhotos photos = DisplayBoxPhotos2018();
    EXPECT_EQ(photos.PitcherCaption[2], c.winner) << c.inProgress << c.crossLeague;
    EXPECT_EQ(photos.PitcherCaption[1], c.loser) << c.inProgress << c.crossLeague;
    EXPECT_EQ(photos.PitcherSlot[2], c.hitter == 0 ? 0 : 1) << c.crossLeague;
    EXPECT_EQ(photos.HitterSlot[4], c.hitter) << c.crossLeague;
  }
  // The loop leaves the last case's values in the shared game state, so each is put back.
  game::Game().GameInProgress = false;
  game::Game().GameOver = false;
  game::Game().GameType = store::GameKind::League;
  game::Game().CrossLeagueExhibition = false;
}

TEST_F(BoxPhotosTest, TheRemoteNamesTheGamesPitchersOfRecordWithThisGameCounted) {
  postgame::BoxScoreState& box = postgame::Box();
  box.CurrentBoxScore = {};
  box.CurrentBoxScore.Game.Inning = 9;
  // The remote's box record names other pitchers: the game's own decide.
  box.CurrentBoxScore.Header.WinningSide = 1;
  // This names slot 3 of side 1 as the winner, while the game's record below names slot 1 of side
  // 2. The expected captions show which of the two is used.
  box.CurrentBoxScore.Header.WinningPitcherSlot = 3;
  game::GameState& g = game::Game();
  g.IsInternetClient = true;
  g.Record.WinningPitcherSide = 2;
  g.Record.WinningPitcherSlot = 1;
  g.Record.LosingPitcherSide = 1;
  g.Record.LosingPitcherSlot = 2;
  Player(2, 1).LastName = "Ace";
  Player(2, 1).Pitching[2].W = 9;
  Player(2, 1).Pitching[2].L = 2;
  Player(1, 2).LastName = "Loser";
  Player(1, 2).Pitching[2].W = 3;
  Player(1, 2).Pitching[2].L = 7;
  const BoxHeaderPhotos photos = DisplayBoxPhotos2018();
  // The players' stored 9-2 and 3-7 do not yet hold this game, so the winner gains a win and the
  // loser a loss: 10-2 and 3-8.
  EXPECT_EQ(photos.PitcherCaption[2], "W: Ace\r10-2");
  EXPECT_EQ(photos.PitcherCaption[1], "L: Loser\r3-8");
  EXPECT_EQ(photos.PitcherSlot[2], 1);
  EXPECT_EQ(photos.PitcherSlot[1], 2);
  g.IsInternetClient = false;
  g.Record = {};
}

}  // namespace
}  // namespace zephra::reports
