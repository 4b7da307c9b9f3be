/*
 * Pins the byte layout of the box-score records, so that a field added, removed or resized shows
 * up as a wrong size or offset. Sizes and offsets come from walking a record with the store's
 * codec, so they describe the packed file bytes and not the memory layout of the structs. Two
 * template helpers do the measuring, and the tests supply tables of expected numbers. Record 2
 * needs more care than the others, because its two manager types are stored with their lengths and
 * shift what follows them. The tests share no state and touch no file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "postgame/box_file/box_score_cells.h"
#include "postgame/box_file/box_score_pitch_log.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/box_score_summary.h"
#include "postgame/box_file/box_score_text.h"
#include "store/records/record_codec.h"
#include "support/files/field_offsets.h"

// Every record of the box-score file at its size, and its fields at their offsets.
namespace zephra::postgame {
namespace {

using test::FieldAt;

// Each row pairs a field's address with its expected offset, and the address is looked up among
// the fields found in r. The rows must therefore point into the same object that is passed as r,
// not into a copy.
template <class T>
void ExpectLayout(T& r, const std::vector<FieldAt>& rows) {
  const test::FieldOffsets offsets = test::OffsetsOf(r);
  // A mismatch does not stop the loop, so one run names every row that moved. The first wrong row
  // in offset order is the place to look, as one resized field shifts all that follow it.
  for (const FieldAt& row : rows) EXPECT_EQ(offsets.Of(row.field), row.offset) << row.name;
}

// Measures a live object, so text whose stored length varies counts with its present content.
// PackedSize takes only a type and cannot see such content, which is why record 2 is measured here
// instead.
template <class T>
std::size_t WalkedSize(T& record) {
  store::SizeCounter counter;
  store::Walk(counter, record);
  return counter.Size();
}

TEST(BoxScoreRecordsTest, RecordsHaveTheirSizes) {
  auto text = std::make_unique<BoxScoreText>();
  EXPECT_EQ(WalkedSize(*text), 29960u) << "two empty manager types";
  // One letter in each type adds one byte each, from 29960 to 29962. The two-byte length in front
  // of each text is already counted when the text is empty.
  text->ManagerTypes[1].Text = "H";
  text->ManagerTypes[2].Text = "C";
  EXPECT_EQ(WalkedSize(*text), 29962u);
  EXPECT_EQ(store::PackedSize<BoxScoreRecord>(), kBoxRecordLength);
  // This record and the pitch log are shorter than a file slot, while record 1 fills its slot
  // exactly.
  EXPECT_EQ(store::PackedSize<BoxScoreTeamCells>(), 29200u);
  // 28602 is 2 leading bytes plus 200 entries of 143 bytes. A change to the entry size in the next
  // check moves this total by 200 times as much.
  EXPECT_EQ(store::PackedSize<BoxScorePitchLog>(), 28602u);
  EXPECT_EQ(store::PackedSize<BoxPitchLogEntry>(), 143u);
  // The summary has no slot of its own: it is a shorter view of record 1's slot.
  EXPECT_EQ(store::PackedSize<BoxScoreSummary>(), 19996u);
  EXPECT_EQ(store::PackedSize<BoxHeader>(), 159u);
  EXPECT_EQ(store::PackedSize<BoxStatLine>(), 12u);
  EXPECT_EQ(store::PackedSize<BoxBattingExtra>(), 6u);
  EXPECT_EQ(store::PackedSize<BoxExtraLine>(), 17u);
  EXPECT_EQ(store::PackedSize<BoxFieldingEntry>(), 7u);
}

// Offsets count from 0, and tables run with the first index fastest. PlayerNumbers at 8159 takes
// 50 two-byte numbers, 25 a side, so the first Batting table starts at 8259; 50 lines of 12 bytes
// later, Batting(1, 2) starts at 8859. The file tests patch and read raw bytes such as Complete at
// 29908, so a moved field breaks them as well.
TEST(BoxScoreRecordsTest, RecordOneFieldsLieAtTheirOffsets) {
  auto owner = std::make_unique<BoxScoreRecord>();
  BoxScoreRecord& r = *owner;
  // These are references, not copies, because the rows below need addresses that lie inside r.
  BoxHeader& h = r.Header;
  BoxGameLines& g = r.Game;
  ExpectLayout(r, {
      {"SideTeam", &h.SideTeam, 0},
      {"InningRuns(1, 2)", &h.InningRuns(1, 2), 54},
      {"TeamHits", &h.TeamHits, 104},
      {"TeamLeftOnBase", &h.TeamLeftOnBase, 108},
      {"WinningSide", &h.WinningSide, 110},
      {"SavePitcherSlot", &h.SavePitcherSlot, 114},
      {"Year", &h.Year, 117},
      {"DayNight", &h.DayNight, 119},
      {"SavedDate", &h.SavedDate, 120},
      {"ScheduleGame", &h.ScheduleGame, 156},
      {"LineCount", &h.LineCount, 158},
      {"Lines", &r.Lines, 159},
      {"PlayerNumbers", &g.PlayerNumbers, 8159},
      {"Batting(1, 2)", &g.Batting(1, 2), 8859},
      {"TwoOutRisp", &g.TwoOutRisp, 9459},
      {"PinchHit", &g.PinchHit, 10059},
      {"BattingExtra", &g.BattingExtra, 10659},
      {"Against", &g.Against, 10959},
      {"Pitching", &g.Pitching, 12159},
      {"Fielding(1, 2)", &g.Fielding(1, 2), 13359},
      {"InjuryMonth", &g.InjuryMonth, 16159},
      {"InjuryDay", &g.InjuryDay, 16209},
      {"WinningPitcherText", &g.WinningPitcherText, 16259},
      {"SavePitcherText", &g.SavePitcherText, 16309},
      {"TeamRecordTexts", &g.TeamRecordTexts, 16334},
      {"EntryPitches", &g.EntryPitches, 16348},
      {"Park", &g.Park, 16448},
      {"Outs", &g.Outs, 16450},
      {"Inning", &g.Inning, 16454},
      {"UseDH", &g.UseDH, 16455},
      {"BattingOrder(1, 2)", &g.BattingOrder(1, 2), 16468},
      {"Fielders", &g.Fielders, 16478},
      {"BattingOrderPosition", &g.BattingOrderPosition, 16498},
      {"PitchersUsed(1, 2)", &g.PitchersUsed(1, 2), 16540},
      {"GameEntryCodes(1, 2)", &g.GameEntryCodes(1, 2), 16660},
      {"SpotPlayerCount(1, 2)", &g.SpotPlayerCount(1, 2), 16769},
      {"SubstituteCodes(1, 2)", &g.SubstituteCodes(1, 2), 17378},
      {"EstimatedPitchCount", &g.EstimatedPitchCount, 17978},
      {"UsedInGame", &g.UsedInGame, 18178},
      {"SlotPitchesThrown", &g.SlotPitchesThrown, 18378},
      {"GameType", &g.GameType, 18578},
      {"DoublePlays[1]", &g.DoublePlays[1], 18580},
      {"TriplePlays[2]", &g.TriplePlays[2], 18584},
      {"EntryPassedBalls", &g.EntryPassedBalls, 18585},
      {"EntryCaughtStealingVsCatcher", &g.EntryCaughtStealingVsCatcher, 18685},
      {"WindSpeed", &g.WindSpeed, 18735},
      {"WindDirection", &g.WindDirection, 18737},
      {"Precipitation", &g.Precipitation, 18752},
      {"RunnerOnBase", &g.RunnerOnBase, 18767},
      {"EntryStolenVsPitcher", &g.EntryStolenVsPitcher, 18770},
      {"GameEventCounters(1, 2)", &g.GameEventCounters(1, 2), 18920},
      {"SituationCounters(1, 12)", &r.SituationCounters(1, 12), 19720},
      {"BuntSinglesMarker", &r.BuntSinglesMarker, 25012},
      {"InsideParkMarker", &r.InsideParkMarker, 25213},
      {"LongestHomeRun", &r.LongestHomeRun, 25415},
      {"SeriesGamesMarker", &r.SeriesGamesMarker, 25515},
      {"PlayoffSeriesGamesPlayed", &r.PlayoffSeriesGamesPlayed, 25516},
      {"Suspensions", &r.Suspensions, 25518},
      {"MissedInjured", &r.MissedInjured, 25719},
      {"MissedSuspended", &r.MissedSuspended, 25919},
      {"EjectedMarker", &r.EjectedMarker, 26119},
      {"ReachedOnInterference", &r.ReachedOnInterference, 26171},
      {"InterferenceCommitted", &r.InterferenceCommitted, 26222},
      {"DesignatedHitterGames", &r.DesignatedHitterGames, 26272},
      {"BracketMarker", &r.BracketMarker, 26322},
      {"DefenceMarker", &r.DefenceMarker, 26324},
      {"OutOfAreaPlays", &r.OutOfAreaPlays, 26775},
      {"CatcherFieldedBalls", &r.CatcherFieldedBalls, 27675},
      {"HomeRunsRobbed", &r.HomeRunsRobbed, 27775},
      {"ExtraBasesAllowed", &r.ExtraBasesAllowed, 27925},
      {"ReplayChallenges", &r.ReplayChallenges, 28225},
      {"SummaryScheduleGame", &r.SummaryScheduleGame, 28228},
      {"SummaryHeadline", &r.SummaryHeadline, 28230},
      {"SummaryHitterLines(2, 1)", &r.SummaryHitterLines(2, 1), 28465},
      {"SummaryHitterScores", &r.SummaryHitterScores, 28765},
      {"EntryLeftOnBase", &r.EntryLeftOnBase, 28771},
      {"CalledForRain", &r.CalledForRain, 28821},
      {"WarmUpCount", &r.WarmUpCount, 29222},
      {"GameWinningRbiSide", &r.GameWinningRbiSide, 29422},
      {"GameClock", &r.GameClock, 29427},
      {"BasePercent", &r.BasePercent, 29431},
      {"OpposingStarterHand", &r.OpposingStarterHand, 29437},
      {"InningErrors", &r.InningErrors, 29771},
      {"SideUsesDH", &r.SideUsesDH, 29871},
      {"PlayoffGame", &r.PlayoffGame, 29873},
      {"PitcherBallsThrown", &r.PitcherBallsThrown, 29876},
      {"ScoresheetColumn", &r.ScoresheetColumn, 29906},
      {"Complete", &r.Complete, 29908},
      {"SavePitcherNumber", &r.SavePitcherNumber, 29913},
      {"GameMvpSlot", &r.GameMvpSlot, 29918},
      {"GameTitle", &r.GameTitle, 29919},
      {"Reserved29999", &r.Reserved29999, 29999},
  });
}

// Offsets of record 2 past its manager types hold for one-letter types.
TEST(BoxScoreRecordsTest, RecordTwoFieldsLieAtTheirOffsets) {
  auto owner = std::make_unique<BoxScoreText>();
  BoxScoreText& t = *owner;
  // The types must be set before the layout is measured, since offsets are taken from the object
  // as it stands. With both left empty, HomeRunNoteCounts would lie at 23148 instead of 23150.
  t.ManagerTypes[1].Text = "H";
  t.ManagerTypes[2].Text = "C";
  ExpectLayout(t, {
      {"Lines", &t.Lines, 1},
      {"GameInjuryNotes", &t.GameInjuryNotes, 22501},
      {"ThirdNote", &t.ThirdNote, 22661},
      {"HitByPitchNotes", &t.HitByPitchNotes, 22742},
      {"FilmPageCount", &t.FilmPageCount, 23142},
      {"HomeRunNoteCounts", &t.HomeRunNoteCounts, 23150},
      {"HomeRunNoteLines(2, 1)", &t.HomeRunNoteLines(2, 1), 23222},
      {"WinningPitcherText", &t.WinningPitcherText, 24552},
      {"OutsAfterPlay", &t.OutsAfterPlay, 24592},
      {"ReliefOuts", &t.ReliefOuts, 24693},
      {"RunnerFromBase", &t.RunnerFromBase, 24793},
      {"SkyCondition", &t.SkyCondition, 24803},
      {"GameStartSky", &t.GameStartSky, 24825},
      {"GameStartPrecipitation", &t.GameStartPrecipitation, 24860},
      {"VersionMarker", &t.VersionMarker, 24875},
      {"HostTeamText", &t.HostTeamText, 24876},
      {"VersionText", &t.VersionText, 24891},
      {"SavedDate", &t.SavedDate, 24931},
      {"IntentionalWalkNoteLines", &t.IntentionalWalkNoteLines, 24945},
      {"InheritedRunnersScored", &t.InheritedRunnersScored, 26395},
      {"PositionSlots", &t.PositionSlots, 26446},
      {"GameInjuryTexts", &t.GameInjuryTexts, 26467},
      {"RunnerChargedPitcher", &t.RunnerChargedPitcher, 26888},
      {"InningTablesMarker", &t.InningTablesMarker, 26894},
      {"PitcherOuts", &t.PitcherOuts, 27345},
      {"InningHits", &t.InningHits, 27445},
      {"InningWalks", &t.InningWalks, 27565},
      {"SaverSaves", &t.SaverSaves, 27625},
      {"GameNoteCount", &t.GameNoteCount, 27630},
      {"GameNoteTexts", &t.GameNoteTexts, 27736},
      {"GameNoteSideValues(1, 2)", &t.GameNoteSideValues(1, 2), 28856},
      {"RunningNoteTexts", &t.RunningNoteTexts, 28911},
      {"PickoffMarker", &t.PickoffMarker, 29411},
      {"CatcherPickoffs", &t.CatcherPickoffs, 29612},
      {"Reserved29812", &t.Reserved29812, 29812},
  });
}

// Two-letter manager types move every later field of record 2 by two bytes.
TEST(BoxScoreRecordsTest, LongerManagerTypesMoveTheLaterFields) {
  auto owner = std::make_unique<BoxScoreText>();
  BoxScoreText& t = *owner;
  t.ManagerTypes[1].Text = "HH";
  t.ManagerTypes[2].Text = "C";
  t.FilmPageCount = 7;
  t.HomeRunNoteCounts[1] = 3;
  // This is the last of 200 one-byte counters, so it shows that the shift reaches the far end of
  // the table and not just the field right after the types.
  t.CatcherPickoffs(100, 2) = 9;
  std::vector<std::uint8_t> bytes(kBoxRecordLength);
  store::Encoder encoder(bytes.data(), bytes.size());
  store::Walk(encoder, t);
  EXPECT_EQ(encoder.Position(), 29963u);
  EXPECT_EQ(bytes[23142], 7) << "fields before the types stay";
  // Each type is stored as a two-byte length, low byte first, and then its letters. HH takes 4
  // bytes and C takes 3, so the next field starts at 23144 + 7 = 23151.
  EXPECT_EQ((std::vector<std::uint8_t>(bytes.begin() + 23144, bytes.begin() + 23151)),
            (std::vector<std::uint8_t>{2, 0, 'H', 'H', 1, 0, 'C'}));
  EXPECT_EQ(bytes[23151], 3) << "the home-run note count moves from 23150 by one";
  EXPECT_EQ(bytes[29612 + 199 + 1], 9);

  t.ManagerTypes[2].Text = "CC";
  // Clearing the buffer makes sure that the bytes checked next come from the second encoding and
  // are not left over from the first.
  std::fill(bytes.begin(), bytes.end(), 0);
  store::Encoder again(bytes.data(), bytes.size());
  store::Walk(again, t);
  EXPECT_EQ(bytes[23152], 3) << "two two-letter types move it by two";
  auto back = std::make_unique<BoxScoreText>();
  // Decoding has to take the stored lengths into account to find the later fields. The
  // whole-record comparison covers values on both sides of the types, such as the 7 before them
  // and the 9 near the end.
  store::DecodeRecord(bytes.data(), bytes.size(), *back);
  EXPECT_EQ(*back, t);
}

// Offsets here are relative to one entry. In the file, entry 1 starts after the log's 2 leading
// bytes, so its BatterSlot is byte 8 of the slot and its Description starts at byte 15.
TEST(BoxScoreRecordsTest, PitchLogEntryFieldsLieAtTheirOffsets) {
  BoxPitchLogEntry e;
  ExpectLayout(e, {
      {"Inning", &e.Inning, 2},
      {"Balls", &e.Balls, 3},
      {"Outs", &e.Outs, 5},
      {"BatterSlot", &e.BatterSlot, 6},
      {"Side2Runs", &e.Side2Runs, 9},
      {"Bases", &e.Bases, 10},
      {"Description", &e.Description, 13},
      {"Spare", &e.Spare, 133},
  });
  auto owner = std::make_unique<BoxScorePitchLog>();
  // Entry n starts at 2 + (n - 1) * 143, which gives 145 for entry 2 and 28459 for entry 200, the
  // last one.
  ExpectLayout(*owner, {{"Entries[2]", &owner->Entries[2], 145}, {"Entries[200]", &owner->Entries[200], 28459}});
  auto cells = std::make_unique<BoxScoreTeamCells>();
  // A cell takes 20 bytes and the first index runs to 100, so raising the second index by one
  // moves 2000 bytes on.
  ExpectLayout(*cells, {
      {"Cells(2, 1)", &cells->Cells(2, 1), 20},
      {"Cells(1, 2)", &cells->Cells(1, 2), 2000},
      {"PitcherInCodes", &cells->PitcherInCodes, 28000},
      {"PitcherOutCodes", &cells->PitcherOutCodes, 28600},
  });
}

// The short view shares bytes 0..158 with record 1; after that its fields
// fall on their own bytes.
TEST(BoxScoreRecordsTest, SummaryFieldsLieAtTheirOffsets) {
  auto owner = std::make_unique<BoxScoreSummary>();
  BoxScoreSummary& s = *owner;
  // The same field name does not mean the same byte in both views: PlayerNumbers lies at 6959 here
  // but at 8159 in record 1. When this view is filled from a saved box, only the header therefore
  // agrees with what record 1 holds, and the file tests compare just those 159 bytes.
  ExpectLayout(s, {
      {"LineCount", &s.Header.LineCount, 158},
      {"Lines", &s.Lines, 159},
      {"PlayerNumbers", &s.Game.PlayerNumbers, 6959},
      {"Batting", &s.Game.Batting, 7059},
      {"InjuryMonth", &s.Game.InjuryMonth, 14959},
      {"WinningPitcherText", &s.Game.WinningPitcherText, 15059},
      {"TeamRecordTexts", &s.Game.TeamRecordTexts, 15134},
      {"EntryPitches", &s.Game.EntryPitches, 15148},
      {"UseDH", &s.Game.UseDH, 15255},
      {"BattingSpot", &s.Game.BattingSpot, 15256},
      {"SubstituteCodes", &s.Game.SubstituteCodes, 15578},
      {"EstimatedPitchCount", &s.Game.EstimatedPitchCount, 16778},
      {"GameType", &s.Game.GameType, 17378},
      {"WindDirection", &s.Game.WindDirection, 17537},
      {"RunnerOnBase", &s.Game.RunnerOnBase, 17567},
      {"Filler", &s.Filler, 17970},
      {"Reserved19995", &s.Reserved19995, 19995},
  });
}

}  // namespace
}  // namespace zephra::postgame
