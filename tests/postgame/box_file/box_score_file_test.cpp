#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/save/box_save_steps.h"
#include "postgame/box_file/box_score_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/state.h"
#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "postgame/state.h"
#include "store/basics/random.h"
#include "store/records/record_codec.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/box_game_test.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a holder as the file lays out its record.
template <class R>
Bytes SlotBytes(const R& record) {
  Bytes bytes(kBoxRecordLength, 0);
  store::Encoder encoder(bytes.data(), bytes.size());
  store::Walk(encoder, const_cast<R&>(record));
  return bytes;
}

Bytes FileSlot(const std::string& file, int n) {
  const auto start = static_cast<std::ptrdiff_t>((n - 1) * kBoxRecordLength);
  return Bytes(file.begin() + start, file.begin() + start + static_cast<std::ptrdiff_t>(kBoxRecordLength));
}

class BoxScoreFileTest : public test::BoxGameTest {
 protected:
  std::filesystem::path SaveAs(const std::string& name) {
    Box().BoxFileName = name;
    SaveBoxScore();
    return folder_ / (name + ".BOX");
  }
};

// The round trip of a built game: the reader's holders are the records
// written, the summary view agrees with record 1 in its first 159 bytes,
// and a fresh game gets the saved state back.
TEST_F(BoxScoreFileTest, ABoxReadBackEqualsTheRecordsWrittenAndRestoresTheGame) {
  const std::filesystem::path path = SaveAs("BOX7");
  const std::string file = test::ReadRaw(path);
  ASSERT_EQ(file.size(), 6 * kBoxRecordLength);
  EXPECT_EQ(static_cast<std::uint8_t>(file[29908]), 1) << "records 2..6 were written";
  const game::GameState saved = game::Game();

  engine::ResetEngineState();
  ResetPostgameState();
  Box().BoxFileName = "BOX7";
  ASSERT_TRUE(LoadBoxScore());
  const BoxScoreState& box = Box();
  EXPECT_EQ(SlotBytes(box.CurrentBoxScore), FileSlot(file, 1));
  EXPECT_EQ(SlotBytes(box.CurrentBoxScoreText), FileSlot(file, 2));
  EXPECT_EQ(SlotBytes(box.CurrentBoxTeamCells[1]), FileSlot(file, 3));
  EXPECT_EQ(SlotBytes(box.CurrentBoxTeamCells[2]), FileSlot(file, 4));
  EXPECT_EQ(SlotBytes(box.CurrentBoxPitchLog[1]), FileSlot(file, 5));
  EXPECT_EQ(SlotBytes(box.CurrentBoxPitchLog[2]), FileSlot(file, 6));

  ASSERT_TRUE(ReadBoxScoreSummary());
  const Bytes summary = SlotBytes(box.CurrentBoxSummary);
  EXPECT_EQ(Bytes(summary.begin(), summary.begin() + 159), Bytes(file.begin(), file.begin() + 159));

  const game::GameState& g = game::Game();
  EXPECT_EQ(g.Notes.GameNoteCount, 1);
  EXPECT_EQ(g.Notes.GameNoteTexts[1], std::string_view("doubled scoring 2"));
  EXPECT_EQ(g.Notes.GameNoteLeadChange[1], 2);
  EXPECT_EQ(g.Notes.GameNoteScores(1, 1), 2);
  EXPECT_EQ(g.Lists.StolenBaseNoteCounts[2], 1);
  EXPECT_EQ(g.Lists.StolenBaseNoteLines(2, 1), saved.Lists.StolenBaseNoteLines(2, 1));
  EXPECT_EQ(g.Lists.CaughtStealingNoteLines(1, 1), saved.Lists.CaughtStealingNoteLines(1, 1));
  EXPECT_EQ(g.Lists.HitByPitchNotes[1], saved.Lists.HitByPitchNotes[1]);
  EXPECT_EQ(g.Lists.GameInjuryNotes, saved.Lists.GameInjuryNotes);
  EXPECT_EQ(g.Records.StartingPlayers, saved.Records.StartingPlayers);
  EXPECT_EQ(g.Saves.FilmPageCount, 31);
  EXPECT_EQ(g.Weather.Sky, std::string_view("Cloudy"));
  EXPECT_EQ(g.Weather.GameStartWind, game::WindDirection::InFromRight);
  EXPECT_EQ(g.Weather.GameStartTemperature, 61);
  EXPECT_EQ(g.Rules.GameClock, 2015);
  EXPECT_EQ(g.Rules.ChallengesLeft, saved.Rules.ChallengesLeft);
  EXPECT_EQ(g.Records.BasePercent, saved.Records.BasePercent);
  EXPECT_EQ(g.CurrentMonth, 10);
  EXPECT_EQ(g.CurrentDay, 12);
  EXPECT_EQ(g.Records.CurrentYear, 2025);
  EXPECT_EQ(g.Records.DayNight, 'N');
  EXPECT_EQ(g.Counts.Inning, 4);
  EXPECT_EQ(g.Counts.TeamRuns, saved.Counts.TeamRuns);
  EXPECT_EQ(g.Counts.TeamHits, saved.Counts.TeamHits);
  EXPECT_EQ(g.Counts.TeamErrors, saved.Counts.TeamErrors);
  EXPECT_EQ(g.Step.TeamLeftOnBase, saved.Step.TeamLeftOnBase);
  EXPECT_EQ(g.Counts.InningRuns, saved.Counts.InningRuns);
  EXPECT_EQ(g.Counts.InningErrors, saved.Counts.InningErrors);
  EXPECT_EQ(g.Counts.InningHits, saved.Counts.InningHits);
  EXPECT_EQ(g.Counts.InningBatters, saved.Counts.InningBatters);
  EXPECT_EQ(g.Counts.InningWalks, saved.Counts.InningWalks);
  EXPECT_EQ(g.PitchersUsedCount, saved.PitchersUsedCount);
  EXPECT_EQ(g.Sheet.ScoresheetColumn, saved.Sheet.ScoresheetColumn);
  EXPECT_EQ(g.Sheet.ScoresheetCells(1, 1)[1], std::string_view(" 1>6-3")) << "a cell keeps its leading blank";
  EXPECT_EQ(g.Sheet.PitcherEntryNote(2, 1), std::string_view("AB1-1"));
  EXPECT_EQ(g.Players.GameEntryCodes(1, 4), 81);
  EXPECT_EQ(g.Lineup.SubstituteCodes(2, 4), std::string_view("SS"));
  EXPECT_EQ(Box().BoxSideTeams[2], kHome);
  EXPECT_EQ(Box().BoxSideRuns[1], 2);
  EXPECT_EQ(g.Play.PitchLogCount, 202);
  EXPECT_EQ(g.Play.PitchLog[202].Description.Str(), "play 202");
  EXPECT_EQ(g.Play.PitchLog[202].BatterSlot, saved.Play.PitchLog[202].BatterSlot);
  EXPECT_EQ(g.Play.PitchLog[202].BattingSide, saved.Play.PitchLog[202].BattingSide);
  EXPECT_EQ(g.Play.PitchLog[202].Inning, saved.Play.PitchLog[202].Inning);
  EXPECT_EQ(g.Play.PitchLog[3].Bases.Str(), "12");
  EXPECT_EQ(g.Play.PitchLog[4].Bases.Str(), "-");
}

class PlayedGameBoxTest : public test::DataTreeTest {};

// A whole seeded demo game between computer managers, saved at its end and
// read back into fresh holders: the records equal the file, and the line
// score, scoresheet and pitch log come back as they were played.
TEST_F(PlayedGameBoxTest, APlayedGamesBoxReadsBackAsItWasPlayed) {
  test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
  store::SeedRandom(11);
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
  ASSERT_TRUE(g.GameOver);
  Box().BoxFileName = "PLAYED";
  SaveBoxScore();
  const std::string file = test::ReadRaw(store::Folders().LeagueFolder / "PLAYED.BOX");
  ASSERT_EQ(file.size(), 6 * kBoxRecordLength);
  EXPECT_EQ(static_cast<std::uint8_t>(file[29908]), 1);
  const auto saved = std::make_unique<game::GameState>(g);
  ASSERT_GT(saved->Play.PitchLogCount, 50) << "a whole game was logged";

  engine::ResetEngineState();
  ResetPostgameState();
  Box().BoxFileName = "PLAYED";
  Box().GameYear = 2004;
  ASSERT_TRUE(LoadBoxScore());
  const BoxScoreState& box = Box();
  EXPECT_EQ(SlotBytes(box.CurrentBoxScore), FileSlot(file, 1));
  EXPECT_EQ(SlotBytes(box.CurrentBoxScoreText), FileSlot(file, 2));
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(SlotBytes(box.CurrentBoxTeamCells[side]), FileSlot(file, 2 + side)) << side;
    EXPECT_EQ(SlotBytes(box.CurrentBoxPitchLog[side]), FileSlot(file, 4 + side)) << side;
  }
  ASSERT_TRUE(ReadBoxScoreSummary());
  const Bytes summary = SlotBytes(box.CurrentBoxSummary);
  EXPECT_EQ(Bytes(summary.begin(), summary.begin() + 159), Bytes(file.begin(), file.begin() + 159));

  const game::GameState& back = game::Game();
  EXPECT_EQ(back.Counts.Inning, saved->Counts.Inning);
  EXPECT_EQ(back.Counts.TeamRuns, saved->Counts.TeamRuns);
  EXPECT_EQ(back.Counts.TeamHits, saved->Counts.TeamHits);
  EXPECT_EQ(back.Counts.TeamErrors, saved->Counts.TeamErrors);
  EXPECT_EQ(back.Counts.InningRuns, saved->Counts.InningRuns);
  EXPECT_EQ(back.Sheet.ScoresheetColumn, saved->Sheet.ScoresheetColumn);
  for (int side = 1; side <= 2; ++side) {
    for (int column = 1; column <= saved->Sheet.ScoresheetColumn[side]; ++column) {
      for (int batter = 1; batter <= 9; ++batter) {
        // The file keeps a cell without its trailing blanks; the next mark starts with its own separator.
        std::string_view played = saved->Sheet.ScoresheetCells(side, column)[batter].View();
        played.remove_suffix(played.size() - std::min(played.size(), played.find_last_not_of(' ') + 1));
        EXPECT_EQ(back.Sheet.ScoresheetCells(side, column)[batter].View(), played) << side << " " << column << " " << batter;
      }
    }
  }
  const int logged = std::min(saved->Play.PitchLogCount, 400);  // the file keeps entries 1..400
  EXPECT_EQ(back.Play.PitchLogCount, saved->Play.PitchLogCount);
  for (int n = 1; n <= logged; ++n) {
    EXPECT_EQ(back.Play.PitchLog[n].Description.Str(), saved->Play.PitchLog[n].Description.Str()) << n;
    EXPECT_EQ(back.Play.PitchLog[n].BatterSlot, saved->Play.PitchLog[n].BatterSlot) << n;
    EXPECT_EQ(back.Play.PitchLog[n].Outs, saved->Play.PitchLog[n].Outs) << n;
  }
}

TEST_F(BoxScoreFileTest, RecordOneHoldsTheGameAndItsPlayers) {
  game::Game().GameOver = true;
  SaveAs("BOX8");
  const BoxScoreRecord& r = Box().CurrentBoxScore;
  EXPECT_EQ(r.Header.SideTeam[2], kHome);
  EXPECT_EQ(r.Header.SavedDate.Str(), "03/14/2026") << "the computer's date";
  EXPECT_EQ(Box().CurrentBoxScoreText.SavedDate.Str(), "03/14/2026");
  EXPECT_EQ(Box().CurrentBoxScoreText.VersionText.Str(), "Version: 6-24-2026");
  EXPECT_EQ(Box().CurrentBoxScoreText.HostTeamText.Str(), "N/A");
  EXPECT_EQ(r.Header.DayNight.Str(), "N");
  EXPECT_EQ(r.Game.PlayerNumbers[BoxEntry(1, 1)], PlayerNumber(1, 1));
  EXPECT_EQ(r.Game.PlayerNumbers[BoxEntry(2, kPlayed)], PlayerNumber(2, kPlayed));
  EXPECT_EQ(r.Game.PlayerNumbers[BoxEntry(2, kPlayed + 1)], 0) << "players who did not play have no entry";
  EXPECT_EQ(r.Game.Pitching[BoxEntry(2, 1)].LastPitcher, 1);
  EXPECT_EQ(r.Game.Pitching[BoxEntry(2, 1)].Outs, 9);
  EXPECT_EQ(r.Game.Fielding(BoxEntry(2, 1), 9).TP, 2) << "position 9 keeps the double plays induced";
  EXPECT_EQ(r.Game.Batting(BoxEntry(1, 3), 2).AB, 4);
  EXPECT_EQ(r.EntryLeftOnBase[BoxEntry(1, 3)], 3);
  EXPECT_EQ(r.WinningPitcherNumber, PlayerNumber(1, 1));
  EXPECT_EQ(r.LosingPitcherNumber, PlayerNumber(2, 1));
  EXPECT_EQ(r.Game.WinningPitcherText.Str(), "Player1 12-4");
  EXPECT_EQ(r.Game.TeamRecordTexts[1].Raw(), " 45-40 ");
  EXPECT_EQ(r.Game.TeamRecordTexts[2].Raw(), "101-7  ");
  EXPECT_EQ(r.OpposingStarterHand[1].Str(), "L") << "the home starter throws left-handed";
  EXPECT_EQ(r.PitcherBallsThrown(1, 2), 22);
  EXPECT_EQ(Box().CurrentBoxScoreText.WinnerWins, 12);
  EXPECT_EQ(Box().CurrentBoxScoreText.LoserLosses, 9);
  EXPECT_EQ(Box().CurrentBoxScoreText.ManagerTypes[2].Text, "C");
  EXPECT_EQ(Box().CurrentBoxScoreText.RunningNoteKinds[1], 1) << "stolen-base notes come first";
  EXPECT_EQ(Box().CurrentBoxScoreText.RunningNoteSides[1], 2);
  EXPECT_EQ(Box().CurrentBoxScoreText.RunningNoteKinds[2], 2);
}

// No save: the save number, the save byte and the save text are empty.
TEST_F(BoxScoreFileTest, AGameWithoutASaveHasAnEmptySave) {
  game::Game().GameOver = true;
  Box().CurrentBoxScore.SavePitcherNumber = 77;
  Box().CurrentBoxScoreText.SaverSaves = 5;
  Box().CurrentBoxScore.Game.SavePitcherText = "Old save 3";
  SaveAs("BOX9");
  EXPECT_EQ(Box().CurrentBoxScore.SavePitcherNumber, 0);
  EXPECT_EQ(Box().CurrentBoxScore.Header.SavePitcherSlot, 0);
  EXPECT_EQ(Box().CurrentBoxScoreText.SaverSaves, 0);
  EXPECT_EQ(Box().CurrentBoxScore.Game.SavePitcherText.Str(), "");

  game::Game().Counts.SavePitcherSlot = 5;
  Player(1, 5).Pitching[2].Sv = 30;
  SaveAs("BOX9");
  EXPECT_EQ(Box().CurrentBoxScore.SavePitcherNumber, PlayerNumber(1, 5));
  EXPECT_EQ(Box().CurrentBoxScoreText.SaverSaves, 30);
  EXPECT_EQ(Box().CurrentBoxScore.Game.SavePitcherText.Str(), "Player5 30");
}

// Lines 1..149 of a 151-line text box score are kept and the last one is
// line 150; record 1 keeps the first 80.
TEST_F(BoxScoreFileTest, ALongTextBoxScoreKeepsItsLastLine) {
  std::vector<std::string>& page = TextBox().Lines;
  page.clear();
  for (int n = 1; n <= 151; ++n) page.push_back("line " + std::to_string(n));
  box_save::CaptureTextBoxScore(Box());
  const BoxScoreText& t = Box().CurrentBoxScoreText;
  EXPECT_EQ(t.LineCount, 150);
  EXPECT_EQ(t.Lines[149].Str(), "line 149");
  EXPECT_EQ(t.Lines[150].Str(), "line 151");
  const BoxScoreRecord& r = Box().CurrentBoxScore;
  EXPECT_EQ(r.Header.LineCount, 80);
  EXPECT_EQ(r.Lines[80].Str(), "line 80");
}

// The writer keeps what it does not touch: record 2's losing-pitcher text
// without a loser, the decision texts before the game is over, and the
// per-entry tables past this game's entries (only their numbers are cleared).
TEST_F(BoxScoreFileTest, FieldsASaveDoesNotTouchKeepTheLastBox) {
  BoxScoreState& box = Box();
  box.CurrentBoxScoreText.LosingPitcherText = "Earlier 1-1";
  box.CurrentBoxScore.Game.WinningPitcherText = "Earlier 2-2";
  const int unused = BoxEntry(1, kPlayed + 1);
  box.CurrentBoxScore.Game.PlayerNumbers[unused] = 999;
  box.CurrentBoxScore.Game.EntryPitches[unused] = 45;
  game::Game().Record.LosingPitcherSlot = 0;
  SaveAs("BOX11");
  EXPECT_EQ(box.CurrentBoxScoreText.LosingPitcherText.Str(), "Earlier 1-1");
  EXPECT_EQ(box.CurrentBoxScore.Game.WinningPitcherText.Str(), "Earlier 2-2");
  EXPECT_EQ(box.CurrentBoxScore.Game.PlayerNumbers[unused], 0);
  EXPECT_EQ(box.CurrentBoxScore.Game.EntryPitches[unused], 45);
}

// The 26th player of a side who took part is left out of the entries.
TEST_F(BoxScoreFileTest, ASideKeepsTwentyFiveEntries) {
  for (int slot = 1; slot <= 26; ++slot) Player(1, slot).BattingExtra[3].G = 1;
  SaveAs("BOX12");
  const BoxGameLines& lines = Box().CurrentBoxScore.Game;
  EXPECT_EQ(lines.PlayerNumbers[BoxEntry(1, 25)], PlayerNumber(1, 25));
  EXPECT_EQ(lines.PlayerNumbers[BoxEntry(2, 1)], PlayerNumber(2, 1)) << "side 2 starts at entry 26";
}

// Values the file keeps within bounds are put within them in the game too.
TEST_F(BoxScoreFileTest, OutOfRangeValuesAreSetWithinBoundsFirst) {
  game::GameState& g = game::Game();
  g.PitchesThrown(2, 1) = 260;
  g.Weather.Temperature = -5;
  Player2(1, 2).LeftOnBase[3] = 60;
  Player2(1, 2).InheritedRunners[3] = 70;
  Player2(1, 2).InheritedRunnersScored[3] = 3;
  SaveAs("BOX13");
  EXPECT_EQ(g.PitchesThrown(2, 1), 250);
  EXPECT_EQ(Box().CurrentBoxScore.Game.SlotPitchesThrown(1, 2), 250);
  EXPECT_EQ(Box().CurrentBoxScore.Game.EntryPitches[BoxEntry(2, 1)], 250);
  EXPECT_EQ(g.Weather.Temperature, 0);
  EXPECT_EQ(Player2(1, 2).LeftOnBase[3], 0);
  EXPECT_EQ(Player2(1, 2).InheritedRunners[3], 0);
  EXPECT_EQ(Player2(1, 2).InheritedRunnersScored[3], 0) << "cleared with the inherited runners";
}

// A saved game in progress is written and read under its own name.
TEST_F(BoxScoreFileTest, ASavedGameUsesItsNameWhole) {
  const std::string name = "Oct-12 Rivertown at Lakeview  Current Play.hal";
  game::Game().AutoSavingGame = true;
  Box().BoxFileName = name;
  SaveBoxScore();
  EXPECT_TRUE(std::filesystem::exists(folder_ / name));
  EXPECT_FALSE(std::filesystem::exists(folder_ / (name + ".BOX")));
  game::Game().AutoSavingGame = false;
  game::Game().RestoringGame = true;
  EXPECT_TRUE(LoadBoxScore());
}

// A name that already ends in the box extension is the file's whole name;
// other names get ".BOX" added. The readers find the file the writer wrote.
TEST_F(BoxScoreFileTest, ANameWithTheBoxExtensionIsTheFileName) {
  struct Case {
    std::string name;
    std::string file;
  } cases[] = {
      {"Temp.box", "Temp.box"},
      {"BoxTemp.Box", "BoxTemp.Box"},
      {"BOX9", "BOX9.BOX"},
      {"Temp.box.txt", "Temp.box.txt.BOX"},
      {"box", "box.BOX"},
  };
  for (const Case& c : cases) {
    Box().BoxFileName = c.name;
    EXPECT_EQ(BoxFilePath(), folder_ / c.file) << c.name;
    SaveBoxScore();
    EXPECT_TRUE(std::filesystem::exists(folder_ / c.file)) << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / (c.file + ".BOX"))) << c.name;
    EXPECT_TRUE(LoadBoxScore()) << c.name;
    EXPECT_TRUE(ReadBoxScoreSummary()) << c.name;
  }
}

// Nothing is read before the current format, nor from a missing file.
TEST_F(BoxScoreFileTest, NothingIsReadBeforeTheCurrentFormatOrWithoutAFile) {
  SaveAs("BOX14");
  for (int team : {1, 11, 41, 51}) store::Teams(team).Season = 1999;
  ResetPostgameState();
  Box().BoxFileName = "BOX14";
  Box().CurrentBoxScore.Header.Day = 99;
  EXPECT_FALSE(LoadBoxScore());
  EXPECT_EQ(Box().CurrentBoxScore.Header.Day, 99);
  Box().GameYear = 2004;
  EXPECT_TRUE(LoadBoxScore());
  EXPECT_EQ(Box().CurrentBoxScore.Header.Day, 12);
  Box().BoxFileName = "BOX15";
  Box().CurrentBoxScore.Header.Day = 99;
  EXPECT_FALSE(LoadBoxScore());
  EXPECT_FALSE(ReadBoxScoreSummary());
  EXPECT_EQ(Box().CurrentBoxScore.Header.Day, 99);
}

// A header-only read gives the teams and runs and leaves the loaded game's
// series count and game-winning RBI as they were; a full read takes them.
TEST_F(BoxScoreFileTest, AHeaderOnlyReadLeavesTheLoadedGameAlone) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  g.PlayoffSeriesGamesPlayed = 3;
  g.Record.GameWinningRbiSide = 2;
  g.Record.GameWinningRbiSlot = 4;
  SaveAs("BOX19");
  g.PlayoffSeriesGamesPlayed = 1;
  g.Record.GameWinningRbiSide = 1;
  g.Record.GameWinningRbiSlot = 7;
  Box().BoxHeaderOnly = true;
  ASSERT_TRUE(LoadBoxScore());
  EXPECT_EQ(Box().BoxSideTeams[2], Box().CurrentBoxScore.Header.SideTeam[2]);
  EXPECT_EQ(g.PlayoffSeriesGamesPlayed, 1);
  EXPECT_EQ(g.Record.GameWinningRbiSide, 1);
  EXPECT_EQ(g.Record.GameWinningRbiSlot, 7);
  Box().BoxHeaderOnly = false;
  ASSERT_TRUE(LoadBoxScore());
  EXPECT_EQ(g.PlayoffSeriesGamesPlayed, 3);
  EXPECT_EQ(g.Record.GameWinningRbiSide, 2);
  EXPECT_EQ(g.Record.GameWinningRbiSlot, 4);
}

// A box of record 1 alone restores from it; one without the inning tables
// empties them and its decision bytes.
TEST_F(BoxScoreFileTest, OlderBoxesRestoreWhatTheyHold) {
  const std::filesystem::path path = SaveAs("BOX16");
  std::string file = test::ReadRaw(path);
  file[29908] = 0;
  file[kBoxRecordLength + 26894] = 0;
  test::WriteRaw(path, file);
  Box().CurrentBoxScoreText.FilmPageCount = 5;
  ASSERT_TRUE(LoadBoxScore());
  EXPECT_EQ(Box().CurrentBoxScoreText.FilmPageCount, 5) << "records 2..6 are not read";

  file[29908] = 1;
  test::WriteRaw(path, file);
  ASSERT_TRUE(LoadBoxScore());
  EXPECT_EQ(game::Game().Counts.InningHits(1, 2), 0);
  EXPECT_EQ(Box().CurrentBoxScoreText.WinnerWins, 0);
}

// Damaged bytes that index the rosters name no one; a damaged text length
// never carries record 2 past its slot.
TEST_F(BoxScoreFileTest, DamagedBytesThatIndexTablesNameNoOne) {
  const std::filesystem::path path = SaveAs("BOX18");
  std::string file = test::ReadRaw(path);
  const std::size_t text = kBoxRecordLength;
  file[29917] = static_cast<char>(200);             // the game-winning RBI batter's slot
  file[text + 27666] = static_cast<char>(250);      // game note 1's slot
  file[text + 27701] = 7;                           // game note 1's side
  file[4 * kBoxRecordLength + 2 + 6] = static_cast<char>(180);  // log entry 1's batter
  test::WriteRaw(path, file);
  ASSERT_TRUE(LoadBoxScore());
  const game::GameState& g = game::Game();
  EXPECT_EQ(g.Record.GameWinningRbiSlot, 0);
  EXPECT_EQ(g.Notes.GameNoteSlots[1], 0);
  EXPECT_EQ(g.Notes.GameNoteSides[1], 0);
  EXPECT_EQ(g.Play.PitchLog[1].BatterSlot, 0);
  EXPECT_EQ(g.Play.PitchLog[1].BattingSide, 0);
  EXPECT_EQ(g.Play.PitchLog[2].BatterSlot, 3) << "sound entries are kept";

  file[text + 23144] = 0x30;  // a length of 30000 for the visitors' manager type
  file[text + 23145] = 0x75;
  test::WriteRaw(path, file);
  ASSERT_TRUE(LoadBoxScore());
  EXPECT_EQ(Box().CurrentBoxScoreText.ManagerTypes[1].Text.size(), 40u);
}

// A save writes a new file whole and afterwards only the records that changed.
TEST_F(BoxScoreFileTest, OnlyChangedRecordsAreWritten) {
  const std::filesystem::path path = SaveAs("BOX17");
  EXPECT_EQ(WriteBoxFile(path, Box()), 0);
  game::Game().Play.PitchLog[1].Description = "changed";
  SaveAs("BOX17");
  EXPECT_EQ(test::ReadRaw(path).substr(4 * kBoxRecordLength + 2 + 13, 7), "changed");
  game::Game().Play.PitchLog[1].Description = "again";
  SaveAs("BOX17");
  Box().CurrentBoxPitchLog[1].Entries[1].Description = "more";
  EXPECT_EQ(WriteBoxFile(path, Box()), 1);
  std::filesystem::remove(path);
  EXPECT_EQ(WriteBoxFile(path, Box()), kBoxRecordCount);
}

}  // namespace
}  // namespace zephra::postgame
