/*
 * Drives the player statistics editor as its form would: a player and league rates go into the
 * store, an editor is shown for one stat set, boxes are filled, and the boxes, labels, dialogs or
 * stored record are checked. SetBox runs the change rules that divide totals into vs-left and
 * vs-right, while writing to Boxes directly changes just that string. Save refuses with one dialog
 * or writes the record. The create and adjust calls fill boxes, so their results still need a
 * Save. Stat set 1 is the real season and set 2 the replay.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store/eras_parks/era_tables.h"
#include "store/state/sides.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "teams/stat_editor/stat_editor.h"

namespace zephra::teams {
namespace {

// The player's League and Season and the era row in SetUp use the same constants. The generators
// look up rates by the player's league and season, so changing one side alone would leave them
// without the rates the expected numbers rest on.
constexpr int kSide = 1;
constexpr int kSlot = 3;
constexpr int kLeague = 1;
constexpr int kSeason = 1957;

// Gives each test a player who has ratings and league rates but no season of his own making; tests
// that need statistics call Season first. Expected numbers throughout are worked out from the
// rates set here, so changing a rate means recomputing them.
class StatEditorTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::PlayerRecord& p = Player();
    p.FirstName = "Sam";
    p.LastName = "Okafor";
    p.Bats = "L";
    p.Throws = "R";
    p.League = kLeague;
    p.Season = kSeason;
    p.BaseRun = 6;
    // Bunting is stored with 100 added: 104 is shown as 4, and a typed 0 is saved as 100.
    p.BuntSac = 104;
    p.HitAndRun = 7;
    store::EraRecord& era = store::EraTable(kLeague, kSeason);
    // Rates are counted per 1000 at-bats, so 260 hits stand for a .260 league average and 90 walks
    // for 90 in 1090 at-bats and walks together.
    era.HitsRate = 260;
    era.DoublesRate = 45;
    era.TriplesRate = 8;
    era.HomeRunRate = 25;
    era.WalkRate = 90;
    era.StrikeoutRate = 150;
    era.HitByPitchRate = 6;
    era.SacrificeHitRate = 10;
    era.SacrificeFlyRate = 8;
    era.StolenBaseRate = 20;
    era.DoublePlayRate = 20;
    era.RunsPerGame = 4.4;
    // Tests that ask for an ERA of 4.00 depend on this value to get a pitcher of exactly league
    // quality.
    era.EarnedRunAverage = 4.0;
  }
  // Both accessors return references into the store, so a test can prepare the record before
  // showing the editor and read what Save wrote through the same call.
  static store::PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  static store::PlayerRecord2& Player2() { return store::Sides().SidePlayers2(kSide, kSlot); }

  // A full season of stat set `s`, split unlike any default share.
  static void Season(int s) {
    store::PlayerRecord& p = Player();
    // The two lines add up to 478 at-bats, 142 hits, 63 walks and 6 sacrifice flies, the totals
    // that the label, save and preset tests expect.
    p.Batting(s, 1) = {.AB = 101, .HR = 3, .Triples = 2, .Doubles = 7, .H = 29, .BB = 11, .K = 23, .RBI = 15,
                       .IBB = 0, .HBP = 1, .SH = 2, .SF = 1};
    p.Batting(s, 2) = {.AB = 377, .HR = 17, .Triples = 4, .Doubles = 25, .H = 113, .BB = 52, .K = 71, .RBI = 66,
                       .IBB = 0, .HBP = 4, .SH = 0, .SF = 5};
    // Together these are 400 at-bats, 100 hits, 34 walks, 2 hit batters, 4 sacrifice hits and 2
    // sacrifice flies. The batters faced figure in the save test is their sum without the hits.
    p.Against(s, 1) = {.AB = 210, .HR = 5, .Triples = 1, .Doubles = 9, .H = 51, .BB = 20, .K = 40, .RBI = 22,
                       .IBB = 0, .HBP = 0, .SH = 3, .SF = 2};
    p.Against(s, 2) = {.AB = 190, .HR = 0, .Triples = 2, .Doubles = 11, .H = 49, .BB = 14, .K = 33, .RBI = 20,
                       .IBB = 0, .HBP = 2, .SH = 1, .SF = 0};
    p.BattingExtra[s].G = 140;
    p.BattingExtra[s].R = 70;
    p.BattingExtra[s].SB = 12;
    p.BattingExtra[s].GrandSlams = 1;
    p.Pitching[s].G = 30;
    p.Pitching[s].GS = 20;
    p.Pitching[s].CG = 4;
    // 371 outs are 123 innings and two outs, shown as 123.2.
    p.Pitching[s].Outs = 371;
    p.Pitching[s].ER = 50;
    p.Pitching[s].R = 55;
    p.Pitching[s].W = 11;
    p.Pitching[s].Hold = 0;
    p.Fielding(3, s) = {.G = 20, .PO = 150, .A = 9, .E = 1, .DP = 12, .TP = 0, .Great = 2, .GS = 18};
    p.Range[3] = 6;
    p.PassedBalls[s] = 0;
    p.OutfieldArm = 7;
  }

  // DisplayPlayer loads the boxes from the store at this moment, so changes to the player have to
  // be made before the call. A later change to the record does not belong to what the test typed.
  StatEditor Shown(int statSet = 1) {
    StatEditor editor;
    editor.DisplayPlayer(kSide, kSlot, statSet);
    return editor;
  }
  // Returns a copy, so a value read before a SetBox does not follow the change. The result of
  // FindBox is dereferenced unchecked, so the name must be one the editor knows, including its
  // index in parentheses.
  static std::string Box(StatEditor& editor, const std::string& name) { return *FindBox(editor.Boxes, name); }
  // A row of a block typed total first, then vs-left, then vs-right.
  static void Line(StatEditor& editor, const char* block, int row, int left, int right) {
    const std::string r = "(" + std::to_string(row) + ")";
    // The order matters because the change rules run after each entry: a total divides itself over
    // both halves, and a vs-left entry resets vs-right to the remainder. Typing vs-right last,
    // which changes nothing else, leaves exactly the numbers passed in.
    editor.SetBox(std::string(block) + "TotText" + r, std::to_string(left + right));
    editor.SetBox(std::string(block) + "VsLeftText" + r, std::to_string(left));
    editor.SetBox(std::string(block) + "VsRightText" + r, std::to_string(right));
  }
  static std::string Row(const char* column, int row) { return std::string(column) + "(" + std::to_string(row) + ")"; }

  // Collects the dialogs shown during a test. Loops that save several times clear the list before
  // each attempt, so that a count of one refers to the current case.
  test::RecordingDialogs dialogs_;
};

// Every line shown through the change rules still shows what is stored.
TEST_F(StatEditorTest, AShownPlayerHasEveryBoxAtItsStoredValue) {
  Season(1);
  Season(2);
  // Makes set 2 differ from set 1, so an editor that loaded the wrong set would be caught: the
  // vs-left at-bats are 55 there instead of 101.
  Player().Batting(2, 1).AB = 55;
  // Fielding time is kept differently by the two sets. The replay set stores outs, so 40 reads as
  // 13.1, while the real set stores whole innings, so 160 reads as 160.0.
  Player2().OutsAtPosition(3, 2) = 40;
  Player().InningsAtPosition[3] = 160;
  for (const int statSet : {1, 2}) {
    SCOPED_TRACE(statSet);
    StatEditor editor = Shown(statSet);
    const store::PlayerRecord& p = Player();
    // Maps a row number of the form to its field in a stat line. Rows start at 1, so the leading 0
    // just fills the unused first place, and the order of the list has to follow the row order of
    // the boxes.
    const auto field = [](const store::BattingStatLine& line, int row) {
      const int values[] = {0, line.AB, line.H, line.Doubles, line.Triples, line.HR, line.RBI, line.BB, line.K,
                            line.HBP, line.SH, line.SF};
      return values[row];
    };
    for (int row = 1; row <= kLineRows; ++row) {
      const int left = field(p.Batting(statSet, 1), row), right = field(p.Batting(statSet, 2), row);
      EXPECT_EQ(Box(editor, Row("BatVsLeftText", row)), std::to_string(left)) << row;
      EXPECT_EQ(Box(editor, Row("BatVsRightText", row)), std::to_string(right)) << row;
      EXPECT_EQ(Box(editor, Row("BatTotText", row)), std::to_string(left + right)) << row;
      const int aLeft = field(p.Against(statSet, 1), row), aRight = field(p.Against(statSet, 2), row);
      // Pitching boxes leave a zero blank, unlike the batting boxes compared above with a plain
      // number.
      const auto shown = [](int v) { return v == 0 ? std::string() : std::to_string(v); };
      EXPECT_EQ(Box(editor, Row("PitchVsLeftText", row)), shown(aLeft)) << row;
      EXPECT_EQ(Box(editor, Row("PitchVsRightText", row)), shown(aRight)) << row;
      EXPECT_EQ(Box(editor, Row("PitchTotText", row)), shown(aLeft + aRight)) << row;
    }
    EXPECT_EQ(Box(editor, "BatMiscText(1)"), "140");
    EXPECT_EQ(Box(editor, "BatMiscText(4)"), "0") << "batting zeros show";
    EXPECT_EQ(Box(editor, "BatMiscText(6)"), "1");
    EXPECT_EQ(Box(editor, "PitchMiscText(5)"), "123.2");
    EXPECT_EQ(Box(editor, "PitchMiscText(3)"), "") << "pitching zeros are emptied";
    EXPECT_EQ(Box(editor, "Gtext(3)"), "20");
    EXPECT_EQ(Box(editor, "TPtext(3)"), "");
    EXPECT_EQ(Box(editor, "FldInnText(3)"), statSet == 1 ? "160.0" : "13.1");
    EXPECT_EQ(Box(editor, "RangeText(3)"), "6");
    EXPECT_EQ(Box(editor, "Gtext(4)"), "");
    EXPECT_EQ(Box(editor, "ArmOFText"), "7");
    EXPECT_EQ(Box(editor, "ArmCText"), "");
    EXPECT_EQ(Box(editor, "BuntText"), "4");
    // The steal boxes belong to the replay set, while the tools are enabled just for the real one.
    EXPECT_EQ(editor.StealsShown, statSet == 2);
    EXPECT_EQ(editor.ToolsEnabled, statSet == 1);
  }
  StatEditor editor = Shown(1);
  EXPECT_EQ(editor.Caption, "Statistics Editor - Sam Okafor       Bats: L  Throws: R");
  EXPECT_EQ(editor.StatTypeLabel, "  Real Statistics\nSam Okafor  ");
  // 142 / 478 is .297, 29 / 101 is .287 and 113 / 377 is .2997, rounded to .300.
  EXPECT_EQ(editor.BattingAvgLabel, "Avg .297  L .287  R .300");
}

TEST_F(StatEditorTest, ALeftHandedBattersTotalsAreDividedByHisShares) {
  // The at-bats per game are taken over games plus one: 200 / (99 + 1) is 2. They are set up here
  // because the test wants that rate for its split.
  Player().SeasonBatting.AB = 200;
  Player().BattingExtra[1].G = 99;  // 2 at-bats a game
  StatEditor editor = Shown();
  editor.SetBox("BatTotText(1)", "400");
  // 23 % of 400 at-bats go to vs-left and the remainder to vs-right, so the halves add up to the
  // typed total again.
  EXPECT_EQ(Box(editor, "BatVsLeftText(1)"), "92");
  EXPECT_EQ(Box(editor, "BatVsRightText(1)"), "308");
  editor.SetBox("BatTotText(2)", "100");
  EXPECT_EQ(Box(editor, "BatVsLeftText(2)"), "20");
  EXPECT_EQ(Box(editor, "BatVsRightText(2)"), "80");
  // The label follows the divided boxes: 100 / 400, 20 / 92 and 80 / 308.
  EXPECT_EQ(editor.BattingAvgLabel, "Avg .250  L .217  R .260");
  editor.SetBox("BatVsRightText(2)", "3");
  EXPECT_EQ(Box(editor, "BatVsLeftText(2)"), "20") << "a vs-right box changes nothing else";
  editor.SetBox("BatVsLeftText(2)", "30");
  // The vs-right box is worked out as total minus vs-left, 100 - 30, so the 3 typed before is
  // overwritten.
  EXPECT_EQ(Box(editor, "BatVsRightText(2)"), "70");
}

TEST_F(StatEditorTest, APitcherThrowingNeitherHandHasNoHitsAgainstLeftHanders) {
  Player().Throws = "X";
  StatEditor editor = Shown();
  editor.SetBox("PitchTotText(1)", "100");
  // At-bats still get a vs-left share with this throwing hand; the hits below get none and go
  // entirely to vs-right.
  EXPECT_EQ(Box(editor, "PitchVsLeftText(1)"), "30");
  editor.SetBox("PitchTotText(2)", "27");
  EXPECT_EQ(Box(editor, "PitchVsLeftText(2)"), "0");
  EXPECT_EQ(Box(editor, "PitchVsRightText(2)"), "27");
}

TEST_F(StatEditorTest, TheEarnedRunAverageCountsTheOutsOfTheInningsText) {
  struct Case {
    const char* innings;
    const char* earned;
    const char* label;
  };
  // The average is earned runs x 27 / outs. One out with one run gives 27.00, and 45.2 innings are
  // 137 outs, so 20 x 27 / 137 is 3.94. Without outs the result is 0.00 instead of a division by
  // zero, and 40 runs in one out, 1080, is held at 999.00.
  for (const Case& c : {Case{"0.1", "1", "ERA  27.00"}, Case{"0.0", "3", "ERA  0.00"}, Case{"", "3", "ERA  0.00"},
                        Case{"45.2", "20", "ERA  3.94"}, Case{"0.1", "40", "ERA  999.00"}}) {
    StatEditor editor = Shown();
    // These writes skip the change rules, so the label has to be refreshed by hand before it is
    // read.
    editor.Boxes.PitchMiscText[kPitchIP] = c.innings;
    editor.Boxes.PitchMiscText[kPitchER] = c.earned;
    editor.UpdateAverageLabels();
    EXPECT_EQ(editor.PitchingERALabel, c.label) << c.innings;
  }
}

TEST_F(StatEditorTest, FieldingInningsSavesAndHoldsShowAsTheirSetKeepsThem) {
  Player().InningsAtPosition[3] = 2;
  Player2().OutsAtPosition(3, 2) = 2;
  Player().Pitching[1].G = 10;
  // Box takes a non-const reference, which a temporary editor cannot bind to. The pointer's target
  // counts as an lvalue and lives until the end of the statement.
  EXPECT_EQ(Box(*std::make_unique<StatEditor>(Shown(1)), "FldInnText(3)"), "2.0");
  EXPECT_EQ(Box(*std::make_unique<StatEditor>(Shown(2)), "FldInnText(3)"), "0.2");
  StatEditor editor = Shown(1);
  // With 10 games pitched, a zero in box 12, the saves, is left blank, while the zero in box 15,
  // the hold rating, is shown.
  EXPECT_EQ(Box(editor, "PitchMiscText(12)"), "");
  EXPECT_EQ(Box(editor, "PitchMiscText(15)"), "0");
}

// Each fixture fails its check and every later one; only its own message shows.
TEST_F(StatEditorTest, TheFirstFailingCheckIsTheOneReported) {
  struct Case {
    const char* name;
    std::function<void(StatEditorBoxes&)> spoil;
    const char* message;
  };
  // Added to a case, this shows that the earlier check wins: the negative entry is reported
  // although the splits no longer add up either.
  const auto later = [](StatEditorBoxes& b) {  // fails checks 2, 6, 7 and 8
    b.BatVsLeftText[kRowH] = "400";
    b.BatVsLeftText[kRow2B] = "500";
    b.PitchMiscText[kPitchCG] = "99";
  };
  // The cases follow the order in which Save makes its checks, and many also set complete games to
  // 99, above the 30 games, as a failure that must stay unreported. Moving a check in Save means
  // moving or rewriting its case here.
  const std::vector<Case> cases = {
      {"negative", [&](StatEditorBoxes& b) { b.PBText = "-1"; later(b); },
       "All entries must be greater than or equal to zero!"},
      {"splits", [&](StatEditorBoxes& b) { later(b); }, "Left splits + right splits must equal the total!"},
      {"fielding", [&](StatEditorBoxes& b) { b.Greattext[5] = "256"; b.PitchMiscText[kPitchCG] = "99"; },
       "All fielding stats except A and PO must be below 255!"},
      {"splits above", [](StatEditorBoxes& b) {
         // The stored vs-left value is 2, so 2 + 254 matches the total of 256 and the sum check
         // passes. Both halves are within the limit, which means the total column alone triggers
         // this message.
         b.PitchTotText[kRowSF] = "256";
         b.PitchVsRightText[kRowSF] = "254";
         b.PitchMiscText[kPitchCG] = "99"; },
       "All batting\\pitching splits except AB, BB and K must be below 255!"},
      {"totals above", [](StatEditorBoxes& b) { b.BatMiscText[kBatGrandSlams] = "300"; b.PitchMiscText[kPitchCG] = "99"; },
       "All batting\\pitching totals except AB, H, R and IP must be below 255!"},
      {"hits", [](StatEditorBoxes& b) {
         // Batters have 210 vs-left at-bats, so 251 hits are too many there, while 300 of 400
         // overall and 49 of 190 vs-right are fine. The comparison is therefore made per column.
         b.PitchTotText[kRowH] = "300";
         b.PitchVsLeftText[kRowH] = "251";
         b.PitchVsRightText[kRowH] = "49";
         b.PitchMiscText[kPitchCG] = "99"; },
       "H may not exceed AB!"},
      {"extra bases", [](StatEditorBoxes& b) {
         // Vs-left, 7 doubles, 2 triples and 23 home runs make 32 extra-base hits against 29 hits.
         // The total and vs-right columns stay within their hits, so vs-left alone fails.
         b.BatTotText[kRowHR] = "40";
         b.BatVsLeftText[kRowHR] = "23";
         b.BatVsRightText[kRowHR] = "17";
         b.PitchMiscText[kPitchCG] = "99"; },
       "2B + 3B + HR totals may not exceed H totals!"},
      {"complete games", [](StatEditorBoxes& b) { b.PitchMiscText[kPitchCG] = "31"; }, "CG totals may not exceed G!"},
      {"hold", [](StatEditorBoxes& b) { b.PitchMiscText[kPitchHold] = "256"; b.FldInnText[3] = "40000"; },
       "Hold, range and arm entries must be below 255!"},
      {"range", [](StatEditorBoxes& b) { b.RangeText[2] = "300"; }, "Hold, range and arm entries must be below 255!"},
      {"arm", [](StatEditorBoxes& b) { b.ArmCText = "256"; }, "Hold, range and arm entries must be below 255!"},
      {"at-bats", [](StatEditorBoxes& b) {
         // 101 stored vs-left at-bats and 32667 make 32768, so the sums agree and the upper limit
         // is what fails.
         b.BatTotText[kRowAB] = "32768";
         b.BatVsRightText[kRowAB] = "32667"; },
       "AB, H, BB, K, PO, A, R and innings entries must be below 32767!"},
      {"putouts", [](StatEditorBoxes& b) { b.POtext[3] = "32768"; },
       "AB, H, BB, K, PO, A, R and innings entries must be below 32767!"},
      {"real innings", [](StatEditorBoxes& b) { b.FldInnText[3] = "32768"; },
       "AB, H, BB, K, PO, A, R and innings entries must be below 32767!"},
      {"innings", [](StatEditorBoxes& b) { b.PitchMiscText[kPitchIP] = "10922.1"; },
       "IP and replay innings must be below 10922 and end in .0, .1 or .2!"},
      {"thirds", [](StatEditorBoxes& b) { b.PitchMiscText[kPitchIP] = "45.7"; },
       "IP and replay innings must be below 10922 and end in .0, .1 or .2!"},
  };
  Season(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatEditor editor = Shown();
    // The boxes are spoiled directly because SetBox would divide totals anew and could repair the
    // very mismatch a case needs.
    c.spoil(editor.Boxes);
    // A copy, not a reference, since Save works on the stored record and the comparison below
    // needs its earlier state.
    const store::PlayerRecord before = Player();
    dialogs_.shown.clear();
    EXPECT_FALSE(editor.Save());
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(dialogs_.shown[0].title, c.message);
    EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical) << "a refusal shows the stop sign";
    const store::PlayerRecord& after = Player();
    EXPECT_TRUE(after.Batting == before.Batting && after.Against == before.Against &&
                after.Pitching == before.Pitching && after.Fielding == before.Fielding &&
                after.BattingExtra == before.BattingExtra && after.Range == before.Range)
        << "nothing written";
  }
}

// The limits are inclusive: 255, 10922 innings and 32767 putouts are all saved.
TEST_F(StatEditorTest, TheLimitsPassTheirLastValue) {
  Season(1);
  struct Case {
    const char* box;
    const char* value;
  };
  for (const Case& c : {Case{"BatTotText(4)", "255"}, Case{"PitchMiscText(15)", "255"}, Case{"RangeText(3)", "255"},
                        Case{"PitchMiscText(5)", "10922"}, Case{"POtext(3)", "32767"}, Case{"FldInnText(3)", "7.0"}}) {
    SCOPED_TRACE(c.box);
    StatEditor editor = Shown();
    if (std::string(c.box) == "BatTotText(4)") {
      // 255 triples need enough hits and at-bats beneath them in the same column. With 280 hits in
      // 300 vs-left at-bats and no doubles or home runs, the extra-base check passes and the limit
      // of 255 is what gets tested.
      Line(editor, "Bat", kRowAB, 300, 300);
      Line(editor, "Bat", kRowH, 280, 20);
      Line(editor, "Bat", kRow2B, 0, 0);
      Line(editor, "Bat", kRowHR, 0, 0);
      Line(editor, "Bat", kRow3B, 255, 0);
    } else {
      editor.SetBox(c.box, c.value);
    }
    dialogs_.shown.clear();
    EXPECT_TRUE(editor.Save()) << (dialogs_.shown.empty() ? "" : dialogs_.shown[0].text);
  }
  // Each pass saves to the same player, and the innings case comes last, so its 7.0 is what
  // remains, stored as 7 whole innings.
  EXPECT_EQ(Player().InningsAtPosition[3], 7);
}

TEST_F(StatEditorTest, VsLeftHitsAboveAtBatsAreRefusedWhenTheTotalsAddUp) {
  StatEditor editor = Shown();
  editor.SetBox("BatTotText(1)", "500");
  // Leaves 200 vs-right at-bats. The 301 vs-left hits below leave 9 on the other side, so the
  // total, 310 of 500, and vs-right, 9 of 200, are both fine and 301 against 300 alone is wrong.
  editor.SetBox("BatVsLeftText(1)", "300");
  editor.SetBox("BatTotText(2)", "310");
  editor.SetBox("BatVsLeftText(2)", "301");
  EXPECT_FALSE(editor.Save());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "H may not exceed AB!");
}

TEST_F(StatEditorTest, TriplesOf255PassAnd256AreRefused) {
  for (const char* triples : {"255", "256"}) {
    StatEditor editor = Shown();
    Line(editor, "Bat", kRowAB, 300, 300);
    // 280 hits leave room for 256 triples, so the refusal can come from the limit and not from the
    // extra-base check.
    Line(editor, "Bat", kRowH, 280, 20);
    Line(editor, "Bat", kRow3B, std::stoi(triples), 0);
    dialogs_.shown.clear();
    const bool saved = editor.Save();
    EXPECT_EQ(saved, std::string(triples) == "255");
    if (saved) {
      // Reading the value back shows that 255 also fits the stored field without being cut.
      EXPECT_EQ(Player().Batting(1, 1).Triples, 255);
    } else {
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, "All batting\\pitching splits except AB, BB and K must be below 255!");
    }
  }
}

TEST_F(StatEditorTest, SavingTheRealSetWritesLinesTotalsAndBattersFaced) {
  Season(1);
  StatEditor editor = Shown();
  // Box 12 holds the saves. The 1 typed into box 13 is lower than the 3 saves, and SvOpp is stored
  // as 3, so opportunities do not fall below saves.
  editor.SetBox("PitchMiscText(12)", "3");
  editor.SetBox("PitchMiscText(13)", "1");
  editor.SetBox("BatTotText(1)", "450");
  ASSERT_TRUE(editor.Save());
  const store::PlayerRecord& p = Player();
  EXPECT_EQ(p.Batting(1, 1).AB + p.Batting(1, 2).AB, 450);
  // Saving the real set also rebuilds the season totals from the two halves: the typed 450 at-bats
  // arrive there, while the 142 hits were not retyped and stay.
  EXPECT_EQ(p.SeasonBatting.AB, 450);
  EXPECT_EQ(p.SeasonBatting.H, 142);
  EXPECT_EQ(p.SeasonBatting.SF, 6);
  EXPECT_EQ(p.SeasonAgainst.AB, 400);
  EXPECT_EQ(p.SeasonAgainst.Doubles, 20);
  EXPECT_EQ(p.Pitching[1].Sv, 3);
  EXPECT_EQ(p.Pitching[1].SvOpp, 3);
  // At-bats, walks, hit batters, sacrifice hits and sacrifice flies allowed add up to 442 batters
  // faced; the figure is derived on saving.
  EXPECT_EQ(p.Pitching[1].BF, 400 + 34 + 2 + 4 + 2);
  EXPECT_EQ(p.Pitching[1].Outs, 371);
  EXPECT_EQ(p.Fielding(3, 1).PO, 150);
  EXPECT_EQ(p.BattingExtra[1].GrandSlams, 1);
}

TEST_F(StatEditorTest, SavingTheReplaySetKeepsTheRealTotalsAndStoresSteals) {
  Season(2);
  // A marker value: the replay set must not rebuild the season totals, so 11 has to survive the
  // save below.
  Player().SeasonBatting.AB = 11;
  StatEditor editor = Shown(2);
  editor.SetBox("SbVsPitcherText", "4");
  editor.SetBox("CSvsCatcherText", "300");
  editor.SetBox("SBvsCatcherText", "250");
  editor.SetBox("FldInnText(3)", "123.2");
  // The refusal leaves the typed boxes in the editor, so correcting the one wrong box is enough
  // for the same editor to save.
  ASSERT_FALSE(editor.Save()) << "300 caught stealing is above 255";
  editor.SetBox("CSvsCatcherText", "30");
  ASSERT_TRUE(editor.Save());
  EXPECT_EQ(Player().SeasonBatting.AB, 11);
  EXPECT_EQ(Player().StolenVsPitcher[2], 4);
  EXPECT_EQ(Player().CaughtStealingVsCatcher[2], 30);
  EXPECT_EQ(Player().StolenVsCatcher[2], 250);
  // Replay fielding innings are stored as outs, 123 x 3 + 2, without losing the thirds.
  EXPECT_EQ(Player2().OutsAtPosition(3, 2), 371);
}

TEST_F(StatEditorTest, InningsPitchedAreStoredAsOuts) {
  // The digit after the point counts outs and is not a decimal fraction: 7.2 is 7 x 3 + 2. An
  // empty box counts as no outs, and whole innings need no point.
  for (const auto& [innings, outs] : {std::pair{"", 0}, std::pair{"7.2", 23}, std::pair{"45", 135}}) {
    StatEditor editor = Shown();
    editor.SetBox("PitchMiscText(5)", innings);
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Player().Pitching[1].Outs, outs) << innings;
  }
}

TEST_F(StatEditorTest, ARatingOutsideItsRangeLeavesTheStoredOne) {
  // An unusable rating does not make Save fail. The record keeps its old value and the remaining
  // boxes are still written, unlike the statistics checks, which refuse everything.
  for (const char* bunt : {"-100", "12", "10.6"}) {
    StatEditor editor = Shown();
    editor.SetBox("BuntText", bunt);
    editor.SetBox("BaseRunText", "0");
    ASSERT_TRUE(editor.Save());
    EXPECT_EQ(Player().BuntSac, 104) << bunt;
    EXPECT_EQ(Player().BaseRun, 6) << bunt;
  }
  StatEditor editor = Shown();
  // Zero is a valid bunt rating, although the same entry was ignored for base running above.
  editor.SetBox("BuntText", "0");
  ASSERT_TRUE(editor.Save());
  EXPECT_EQ(Player().BuntSac, 100);
}

TEST_F(StatEditorTest, BattingStatsFromAttributesFollowTheLeagueRates) {
  StatEditor editor = Shown();
  // 150 games at this starter choice come to 548.25 plate appearances. Walks take 548.25 x 90 /
  // 1090, about 45, which leaves 503 at-bats, and .260 of those gives 131 hits.
  editor.Choices.BattingGames = "150";
  editor.Choices.BattingStarter = 4;
  editor.Choices.BattingAverage = ".260";
  ASSERT_TRUE(editor.CreateBattingStats());
  EXPECT_EQ(Box(editor, "BatMiscText(1)"), "150");
  EXPECT_EQ(Box(editor, "BatTotText(7)"), "45") << "90 / 1090 of 548.25 plate appearances";
  EXPECT_EQ(Box(editor, "BatTotText(1)"), "503");
  EXPECT_EQ(Box(editor, "BatTotText(2)"), "131");
  for (int row = 1; row <= kLineRows; ++row) {
    EXPECT_EQ(BoxValue(Box(editor, Row("BatVsLeftText", row))) + BoxValue(Box(editor, Row("BatVsRightText", row))),
              BoxValue(Box(editor, Row("BatTotText", row))))
        << row;
  }
  // A generated line has to pass the same checks as a typed one.
  EXPECT_TRUE(editor.Save());
  // EraTable returns a reference, so this changes the league row that the next call reads. A walk
  // rate of zero is accepted and simply gives no walks.
  store::EraTable(kLeague, kSeason).WalkRate = 0;
  ASSERT_TRUE(editor.CreateBattingStats());
  EXPECT_EQ(Box(editor, "BatTotText(1)"), "548") << "all 548.25 plate appearances are at-bats";
}

TEST_F(StatEditorTest, TheLowestPowerAndSpeedLeaveNoHomeRunsTriplesOrSteals) {
  struct Case {
    int power, speed;
    bool homers, triples, steals;
  };
  for (const Case& c : {Case{0, 3, false, true, true}, Case{3, 0, true, false, false}, Case{6, 6, true, true, true}}) {
    StatEditor editor = Shown();
    editor.Choices.BattingGames = "150";
    editor.Choices.BattingAverage = ".300";
    // The first two attributes are power and speed. Power decides home runs, while speed decides
    // both triples and steals, so the middle case loses two statistics at once. The last case
    // shows that high ratings bring back all three.
    editor.Choices.BattingAttributes = {c.power, c.speed, 3, 3};
    ASSERT_TRUE(editor.CreateBattingStats());
    EXPECT_EQ(Box(editor, "BatTotText(5)") != "0", c.homers) << c.power << " " << c.speed;
    EXPECT_EQ(Box(editor, "BatTotText(4)") != "0", c.triples) << c.power << " " << c.speed;
    EXPECT_EQ(Box(editor, "BatMiscText(3)") != "0", c.steals) << c.power << " " << c.speed;
  }
}

TEST_F(StatEditorTest, AStarterAtLeagueQualityCompletesEightPerCentOfHisGames) {
  StatEditor editor = Shown();
  editor.Choices.PitchingGames = 33;
  editor.Choices.PitchingRole = 0;
  editor.Choices.PitchingERA = "4.00";
  ASSERT_TRUE(editor.CreatePitchingStats());
  EXPECT_EQ(Box(editor, "PitchMiscText(2)"), "33");
  // 33 starts x 0.08 are 2.64, and adding 0.5 before cutting off the fraction rounds to the
  // nearest whole number.
  EXPECT_EQ(Box(editor, "PitchMiscText(4)"), "3") << "floor(0.5 + 2.64)";
  // A starter is given 6 innings a game, 33 x 6.
  EXPECT_EQ(Box(editor, "PitchMiscText(5)"), "198");
  EXPECT_EQ(Box(editor, "PitchMiscText(12)"), "0");
}

TEST_F(StatEditorTest, GeneratorsRefuseChoicesTheyCannotUse) {
  struct Case {
    const char* name;
    std::function<void(StatEditor&)> choose;
    std::function<bool(StatEditor&)> run;
    const char* message;
    const char* title;
  };
  const auto batting = [](StatEditor& e) { return e.CreateBattingStats(); };
  const auto pitching = [](StatEditor& e) { return e.CreatePitchingStats(); };
  const auto fielding = [](StatEditor& e) { return e.CreateFieldingStats(); };
  // Fielding is built from the games in the batting box, not from the choices, so cases about
  // positions need this filled to get past the games check.
  const auto withGames = [](StatEditor& e) { e.Boxes.BatMiscText[kBatG] = "100"; };
  const std::vector<Case> cases = {
      {"no games", [](StatEditor& e) { e.Choices.BattingGames = "0"; }, batting, "Missing Games Played!", ""},
      {"average", [](StatEditor& e) { e.Choices.BattingGames = "150"; e.Choices.BattingAverage = ".460"; }, batting, "Invalid Batting Average!", ""},
      {"no pitching games", [](StatEditor& e) { e.Choices.PitchingGames = 0; }, pitching,
       "You Must Select A Number Of Games Pitched!", ""},
      {"era", [](StatEditor& e) { e.Choices.PitchingGames = 30; e.Choices.PitchingERA = "10.5"; }, pitching,
       "Invalid ERA!", ""},
      {"no batting games", [](StatEditor& e) { e.Boxes.BatMiscText[kBatG] = "0"; e.Choices.Positions[0] = 3; },
       fielding, "Player Must Have Games Played Entered!", "Invalid Selection!"},
      {"position twice", [&](StatEditor& e) { withGames(e); e.Choices.Positions = {4, 0, 4}; }, fielding,
       "You Must Enter At Least One Position With A Range Rating!", "Invalid Selection!"},
      {"range 0", [&](StatEditor& e) { withGames(e); e.Choices.Positions = {4, 6, 0}; e.Choices.Ranges = {5, 0, 5}; },
       fielding, "You Must Enter At Least One Position With A Range Rating!", "Invalid Selection!"},
      {"no position", [&](StatEditor& e) { withGames(e); e.Choices.Positions = {0, 0, 0}; }, fielding,
       "You Must Enter At Least One Position With A Range Rating!", "Invalid Selection!"},
      {"batting without league rates", [](StatEditor& e) { e.Choices.BattingGames = "150"; store::EraTable(kLeague, kSeason).HitsRate = 0; }, batting,
       "No league averages for the player's league and season!", ""},
      {"pitching without league rates",
       [](StatEditor& e) { e.Choices.PitchingGames = 30; store::EraTable(kLeague, kSeason).EarnedRunAverage = 0; },
       pitching, "No league averages for the player's league and season!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two cases set a league rate to zero in the shared table. The copy is put back at the end of
    // the pass so that the next case starts from full rates.
    const store::EraRecord era = store::EraTable(kLeague, kSeason);
    StatEditor editor = Shown();
    c.choose(editor);
    // Taken after choose, because some cases fill a box themselves; the comparison below should
    // see just what the generator did.
    const StatEditorBoxes before = editor.Boxes;
    dialogs_.shown.clear();
    EXPECT_FALSE(c.run(editor));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    EXPECT_EQ(dialogs_.shown[0].title, c.title);
    // Fixes the number of names, so the loop below cannot pass by running over a short or empty
    // list. A new box on the form means raising it.
    EXPECT_EQ(StatEditorBoxNames().size(), 187u);
    for (const std::string& name : StatEditorBoxNames()) {
      // FindBox takes a non-const reference; the cast is needed to look up the snapshot, which is
      // read and not written.
      EXPECT_EQ(*FindBox(editor.Boxes, name), *FindBox(const_cast<StatEditorBoxes&>(before), name)) << name;
    }
    store::EraTable(kLeague, kSeason) = era;
  }
}

TEST_F(StatEditorTest, ALeftHandedLongRelieverAtLeagueQuality) {
  Player().Throws = "L";
  StatEditor editor = Shown();
  editor.Choices.PitchingGames = 50;
  editor.Choices.PitchingRole = 3;
  editor.Choices.PitchingERA = "4.00";
  ASSERT_TRUE(editor.CreatePitchingStats());
  EXPECT_EQ(Box(editor, "PitchMiscText(1)"), "50");
  // A long reliever gets 1.2 innings a game, 50 x 1.2.
  EXPECT_EQ(Box(editor, "PitchMiscText(5)"), "60");
  EXPECT_EQ(Box(editor, "PitchMiscText(10)"), "4");
  EXPECT_EQ(Box(editor, "PitchMiscText(11)"), "3");
  // 4.00 x 60 / 9 is 26.67 earned runs, rounded to 27.
  EXPECT_EQ(Box(editor, "PitchMiscText(7)"), "27");
  EXPECT_EQ(Box(editor, "PitchMiscText(12)"), "3") << "50 x 0.05";
  EXPECT_EQ(Box(editor, "PitchTotText(6)"), Box(editor, "PitchMiscText(6)")) << "runs batted in are the runs";
  // At 260 hits per 1000 at-bats, 162 outs are 74 % of the at-bats, which gives 219.
  EXPECT_EQ(Box(editor, "PitchTotText(1)"), "219") << "162 outs and 57 hits";
  EXPECT_EQ(Box(editor, "PitchVsLeftText(1)"), "61") << "0.28 of the at-bats";
  EXPECT_TRUE(editor.Save());
  EXPECT_EQ(Player().Pitching[1].Outs, 180);
}

TEST_F(StatEditorTest, EachChosenPositionGetsItsShareOfTheGamesOnce) {
  StatEditor editor = Shown();
  editor.Boxes.BatMiscText[kBatG] = "150";
  editor.Choices.BattingGames = "150";
  editor.Choices.BattingStarter = 5;
  // The empty place in the middle is skipped and its range of 5 is ignored. Two positions remain,
  // so the 150 games are split into 75 each.
  editor.Choices.Positions = {7, 0, 2};
  editor.Choices.Ranges = {8, 5, 6};
  // Filled in beforehand to show that a chosen outfielder's range of 8 does not replace an arm
  // rating already present.
  editor.Boxes.ArmOFText = "4";
  ASSERT_TRUE(editor.CreateFieldingStats());
  EXPECT_EQ(Box(editor, "Gtext(7)"), "75");
  EXPECT_EQ(Box(editor, "Gtext(2)"), "75");
  EXPECT_EQ(Box(editor, "POtext(2)"), "623") << "8.3 putouts a game over 75 games";
  EXPECT_EQ(Box(editor, "POtext(7)"), "137") << "1.02 x 1.79 x 75";
  EXPECT_EQ(Box(editor, "RangeText(7)"), "8");
  EXPECT_EQ(Box(editor, "ArmOFText"), "4") << "a rated arm stays";
  EXPECT_EQ(Box(editor, "ArmCText"), "6") << "an unrated one takes the range";
  EXPECT_EQ(Box(editor, "Gtext(3)"), "") << "positions not chosen are not touched";
}

TEST_F(StatEditorTest, PresetsComeFromTheRealSeason) {
  Season(1);
  // Designated initializers have to follow the order in which the struct declares its members;
  // members left out get their default values.
  Player().SeasonBatting = {.AB = 478, .HR = 0, .Triples = 0, .Doubles = 0, .H = 142, .BB = 63};
  Player().Fielding(7, 1).G = 20;
  Player().Range[7] = 9;
  StatEditor editor = Shown();
  EXPECT_EQ(editor.Choices.BattingGames, "140");
  // 478 at-bats and 63 walks are the 541, and the divisor is games plus one, giving about 3.84 a
  // game.
  EXPECT_EQ(editor.Choices.BattingStarter, 3) << "541 plate appearances in 141 games";
  EXPECT_EQ(editor.Choices.BattingAverage, ".297");
  EXPECT_EQ(editor.Choices.PitchingGames, 30);
  // 50 x 27 / 371 is 3.64.
  EXPECT_EQ(editor.Choices.PitchingERA, "3.64");
  EXPECT_EQ(editor.Choices.PitchingRole, 0);
  // Positions 3 and 7 both have 20 games, and the lower number comes first. The unused third place
  // gets position 0 with a range of 5.
  EXPECT_EQ(editor.Choices.Positions, (std::array<int, 3>{3, 7, 0}));
  EXPECT_EQ(editor.Choices.Ranges, (std::array<int, 3>{6, 9, 5}));
}

TEST_F(StatEditorTest, TheAdjustmentScalesCountsAndInningsAsOuts) {
  StatEditor editor = Shown();
  editor.SetBox("BatTotText(1)", "400");
  editor.SetBox("BatTotText(2)", "100");
  editor.SetBox("BatTotText(5)", "5");
  editor.Boxes.PitchMiscText[kPitchIP] = "45.2";
  // 1 % of 5 is too little to reach the next whole number: 5.05 rounds back to 5.
  editor.ProjectionText = "1";
  ASSERT_TRUE(editor.AdjustRealStats(true));
  EXPECT_EQ(Box(editor, "BatTotText(5)"), "5");
  // Both values are entered again because the first adjustment already worked on the boxes; the
  // next one would otherwise start from its results.
  editor.SetBox("BatTotText(5)", "5");
  editor.ProjectionText = "10";
  editor.Boxes.PitchMiscText[kPitchIP] = "45.2";
  ASSERT_TRUE(editor.AdjustRealStats(true));
  // 5 x 1.1 is 5.5, which rounds up.
  EXPECT_EQ(Box(editor, "BatTotText(5)"), "6");
  // Scaling works on outs, since 45.2 x 1.1 as a decimal would be wrong: 137 x 1.1 is 150.7,
  // rounded to 151, or 50 innings and one out.
  EXPECT_EQ(Box(editor, "PitchMiscText(5)"), "50.1") << "137 outs and 10 % are 151 outs";
  EXPECT_EQ(Box(editor, "Gtext(4)"), "0") << "an empty box becomes 0";
  EXPECT_EQ(BoxValue(Box(editor, "BatVsLeftText(5)")) + BoxValue(Box(editor, "BatVsRightText(5)")), 6);
  EXPECT_TRUE(editor.Save()) << (dialogs_.shown.empty() ? "" : dialogs_.shown[0].text);
}

TEST_F(StatEditorTest, TheAdjustmentRefusesTooMuch) {
  struct Case {
    const char* percent;
    bool increase;
    const char* message;
  };
  for (const Case& c : {Case{"100", false, "To much adjustment!"}, Case{"10", true, "Invalid Adjustment!"}}) {
    StatEditor editor = Shown();
    // At-bats, walks and hit batters come to 700 here, which an increase of 10 % would lift to
    // 770. The other case takes away 100 % and would leave nothing.
    editor.SetBox("BatTotText(1)", "620");
    editor.SetBox("BatTotText(7)", "75");
    editor.SetBox("BatTotText(9)", "5");
    editor.ProjectionText = c.percent;
    const StatEditorBoxes before = editor.Boxes;
    dialogs_.shown.clear();
    EXPECT_FALSE(editor.AdjustRealStats(c.increase));
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, c.message);
    // Compares the whole total column, so a refusal may not leave some rows scaled and others not.
    EXPECT_EQ(editor.Boxes.BatTotText, before.BatTotText);
  }
  StatEditor editor = Shown();
  editor.SetBox("BatTotText(1)", "400");
  editor.ProjectionText = "99";
  ASSERT_TRUE(editor.AdjustRealStats(false));
  // 99 % is still accepted as a decrease: 400 x 0.01 leaves 4.
  EXPECT_EQ(Box(editor, "BatTotText(1)"), "4");
}

}  // namespace
}  // namespace zephra::teams
