/*
 * Checks that preference controls write to their expected bytes in the encoded setup record.
 * Bindings are probed, not compared by field name: a setting gets a value in an empty record, the
 * record is encoded, and the position of the first nonzero byte is matched with a table of offsets
 * keyed by control name. Items of multi-select lists have a second table, keyed by list and item
 * text. A new control binding therefore needs a row here, and a field that moves in the record
 * shows up as a wrong offset. The last test covers lists whose index differs from the stored
 * number.
 */
#include "gamescreen/preferences/preference_bindings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "store/records/record_codec.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// The byte a setting lands on in the setup file: the first nonzero byte of
// an empty record after the setting is given the value 1.
std::optional<std::size_t> OffsetWritten(platform::SettingField field) {
  // The scan needs a blank record that encodes to zeros, since a value left by the field probed
  // before could lie at a lower offset and be found first. This overwrites the shared setup, so a
  // caller must not count on preferences it set earlier.
  store::Setup() = store::SetupRecord{};
  // Write changes the shared setup, which is why the record is encoded from there afterwards. The
  // value 1 also works for lists that count from 1 or 5: they store 2 or 6, which is still not
  // zero.
  field.Write(1);
  // The offsets are positions in the encoded bytes, so padding of the struct in memory plays no
  // part in them.
  const std::vector<std::uint8_t> bytes = store::EncodeRecord(store::Setup());
  // The scan goes upwards and stops at the first hit. A 1 in a two-byte little-endian number is
  // found at the number's own offset, because the low byte comes first.
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != 0) return i;
  }
  // Reached if the write left all bytes at zero. An empty optional equals no offset, so the
  // comparison fails instead of passing for offset 0, which is a real one: the Last Name item of
  // FieldersLabelList uses it.
  return std::nullopt;
}

// Each control's setting, by the setup file's byte offset.
const std::map<std::string, std::size_t> kOffsets = {
    {"PostPlayPlayerCardPopupCloseList", 27963}, {"StandingsTeamNameDisplayList", 27846},
    {"FavoriteTeamsUpperCaseCheck", 27847},      {"MainBatterPitcherPhotoSize", 26710},
    {"GameStartCommentsCheck", 26685},           {"NationalAnthemCheck", 26670},
    {"SeventhInningStretchCheck", 26671},        {"HRBoxScoreCheck", 16719},
    {"HideStatsCheck", 16661},                   {"ReverseDivisionOrderCheck", 17407},
    {"BoxScorePickoffsCheck", 17405},            {"LimitVideoExtrasCheck", 17403},
    {"PlayCallBoxType", 28303},                  {"BoxColorSchemeList", 17176},
    {"AutomaticallyDisplayBoxAfterGameDoneCheck", 17174}, {"FullScreenPlayByPlaySizeList", 28168},
    {"HighlightOpeningFirstPlaceTeamsCheck", 17138}, {"HighlightLeagueLeadersCheck", 17144},
    {"StandingsMagicList", 16798},               {"OpeningFontList", 16780},
    {"GameLogSortOrder", 16830},                 {"ScoreBoardNameList(1)", 17106},
    {"ScoreBoardNameList(2)", 17107},            {"ScoreboardList", 16463},
    {"ScoreboardTeamrRecordsCheck", 16690},      {"ScoreboardLOBCheck", 16665},
    {"InningPlusOutBoxCheck", 28141},            {"BoxStyleList", 17051},
    {"BuntLocationList", 16716},                 {"PlayCallBoxSizeList", 16862},
    {"PlayerPhotoSizeList", 16685},              {"PlayerBorderStyleList", 16625},
    {"FontList", 14947},                         {"FielderFontBoldCheck", 14889},
    {"ChalkBoardCheck", 14887},                  {"ChalkBoardScroll", 28147},
    {"VoiceList", 17045},                        {"NarratorMasterCheck", 17081},
    {"NarratorScroll", 17036},                   {"VolumeScroll(5)", 17095},
    {"BatterAnnouncementList", 17022},           {"NarratorPitcherCheck", 17024},
    {"NarratorPinchHitterCheck", 17145},         {"NarratorPinchRunnerCheck", 17049},
    {"NarratorFullPbPCheck", 17026},             {"NarratorPlaySynopsisCheck", 17028},
    {"NarratorInningRecapCheck", 17030},         {"NarratorPregameCheck", 17032},
    {"NarratorPostgameCheck", 17034},            {"BaseAndFieldManagerDecisionsCheck", 28170},
    {"SoundEffectsMasterControlCheck", 16832},   {"VolumeScroll(0)", 16787},
    {"VolumeScroll(1)", 16791},                  {"VolumeScroll(2)", 16789},
    {"VolumeScroll(6)", 27831},                  {"VolumeScroll(3)", 16795},
    {"PlateMusicList", 16799},                   {"VolumeScroll(4)", 17350},
    {"HomeRunFireworksCheck", 16793},            {"HomeTeamVictorySongCheck", 27713},
    {"EndGameEpcStuffReportCheck", 16694},       {"BatterRBICheck", 14944},
    {"OutfieldAssistCheck", 14945},              {"LobCheck", 14943},
    {"SBCheck", 14942},                          {"HRoffCheck", 14941},
    {"SubCheck", 14940},                         {"PitcherGameScoreCheck", 16839},
    {"IbbOffCheck", 17048},                      {"GreatPlaysCheck", 17079},
    {"HRScoresheetCheck", 16720},                {"HRPbpCheck", 16721},
    {"BoxPlayByPlayCheck", 16724},               {"BoxScoresheetCheck", 16723},
    {"HRCheck", 14939},                          {"ERACheck", 14938},
    {"BallStrikeCountCheck", 16696},             {"DTHRCheck", 14950},
    {"KandWalkCheck", 14936},                    {"FieldingStatsCheck", 14935},
    {"BattingAverageCheck", 14934},              {"BatterLobCheck", 17102},
    {"BattingOPSCheck", 17345},                  {"PLAYSPEEDScroll", 8},
    {"PRESWINGCheck", 16},                       {"PitcherCommentsCheck", 17},
    {"InningWrapCheck", 14577},                  {"BaseCheck", 14576},
    {"HRdistancePBPCheck", 14949},               {"TeamColorCheck", 16471},
    {"ShortPLCheck", 16472},                     {"WarnMeBeforeMyPitcherBatsCheck", 16778},
    {"ComputerBaseStealingCheck", 14953},        {"AllHumanSubsCheck", 14948},
    {"ComputerBaseCoachCheck", 14890},           {"MessageBoxCheck", 14955},
    {"PitchingChangeCheck", 16467},              {"PinchHitterCheck", 16468},
    {"PinchRunnerCheck", 16469},                 {"DefensiveSubCheck", 16470},
    {"LineupDisplayType(0)", 28077},             {"LineupDisplayType(1)", 28078},
    {"LineupFontSize", 16662},                   {"DiamondList", 16626},
    {"OrientationList", 16627},                  {"PitcherStatisticsDisplayList", 16658},
    {"BatterStatisticsDisplayList", 16657},      {"FullScreenLineupDisplayList", 28301},
    {"ComputerList", 14882},                     {"BasesEmptyList", 16628},
    {"RunnersOnList", 16629},                    {"ScoreWithin", 16630},
    {"ReportStyleList", 16631},                  {"BoxReportStyleList", 26679},
    {"StartUpList", 27857},                      {"FontSizeList", 14907},
    {"LineupDesign", 28149},                     {"AnnounceOpponentReadyCheck", 28138},
    {"OutcomeBoxRunInningList", 27853},          {"AnalysisDisplayTypeList", 27851},
    {"BoxPrintCheck(0)", 17039},                 {"BoxPrintCheck(1)", 17041},
    {"BoxPrintCheck(2)", 17040},                 {"BoxPrintCheck(3)", 17166},
    {"BothOffensesCheck", 17042},                {"BothDefensesCheck", 17043},
    {"ChalkboardSizeOption", 26708},             {"BiasOption", 14959},
    {"ColorCommand(1)", 14909},                  {"ColorCommand(2)", 14913},
    {"ColorCommand(3)", 14917},                  {"ColorCommand(4)", 14921},
    {"ColorCommand(8)", 16816},                  {"ColorCommand(9)", 16834},
    {"Command3", 14891},                         {"Command4", 14895},
    {"Command5", 14899},                         {"Command6", 14903},
};

// Each multi-select item's setting, by list and item text.
const std::map<std::string, std::size_t> kItemOffsets = {
    {"PostPlayPlayerCardList/Home Runs", 27964}, {"PostPlayPlayerCardList/Milestones", 27972},
    {"PostPlayPlayerCardList/Errors", 27969},    {"PostPlayPopupList/ALL Play Results", 26689},
    {"PostPlayPopupList/Walks", 26693},          {"PostPlayPopupList/Ball/Strike/PB/WP", 26696},
    {"ChalkBoardIconList/Position", 17412},      {"ChalkBoardIconList/Initials", 17413},
    {"ChalkBoardIconList/Rating", 17414},        {"ChalkBoardIconList/Uniform Number", 17415},
    {"ChalkBoardIconList/Circle", 17410},        {"ChalkBoardIconList/Square", 17411},
    {"FieldersLabelList/Position", 17417},       {"FieldersLabelList/Last Name", 0},
    {"FieldersLabelList/Fielding Range", 2},     {"FieldersLabelList/Fielding Pct", 4},
    {"FieldersLabelList/Throwing Arm", 6},       {"FieldersLabelList/Uniform Number", 17157},
    {"PlayerPhotoList/Batter", 16669},           {"PlayerPhotoList/Pitcher", 16673},
    {"PlayerPhotoList/Fielders", 16667},         {"PlayerPhotoList/Base Runners", 16671},
    {"PlayerPhotoList/Generic Photo If Photo Not Available", 17091},
    {"PlayerPhotoList/Uniform Instead Of Photo", 17152},
    {"PlayerPhotoList/Player Labels With Photo", 16684},
    {"GameDisplayOptionList/Main Batter Photo", 16686}, {"GameDisplayOptionList/Main Pitcher Photo", 16687},
    {"GameDisplayOptionList/Team Uniform Photo", 17161}, {"GameDisplayOptionList/Manager Photo", 17085},
    {"GameDisplayOptionList/On Deck Hitter", 17625},     {"GameDisplayOptionList/Pitch Count", 16852},
    {"GameDisplayOptionList/Pitch Speed", 14679},        {"GameDisplayOptionList/Pitch Speed Radar", 28156},
    {"GameDisplayOptionList/Pitch Type", 26683},         {"GameDisplayOptionList/Fence Distance Markers", 16850},
    {"GameDisplayOptionList/Great\\Poor Play Icon", 17110}, {"GameDisplayOptionList/Ejection Icon", 17141},
    {"GameDisplayOptionList/Injury Icon", 17139},        {"GameDisplayOptionList/Dual Monitor Display", 16682},
    {"GameDisplayOptionList/Mouse-Over Player Display", 16644},
    {"GameDisplayOptionList/Mouse-Over Boxscore", 16725},
    {"GameDisplayOptionList/Pause Each Inning In Spectator Mode", 14957},
    {"GameDisplayOptionList/Current Weather", 26666},
    {"GameDisplayOptionList/Batter/Pitcher Usage Penalty", 26677},
    {"GameDisplayOptionList/Milestone Banner", 26706},   {"GameDisplayOptionList/Scoreboard Home Run", 28080},
};

// Adds nothing to StoreTest; it gives these tests a suite name of their own on top of the shared
// set-up.
class PreferenceBindingsTest : public test::StoreTest {};

TEST_F(PreferenceBindingsTest, EveryControlStoresItsOwnByte) {
  std::set<std::string> bound;
  std::set<std::size_t> offsets;
  // Used by the three loops below. A lambda that returns nothing is what ASSERT_NE requires, and a
  // failure there leaves just this call, so the remaining controls are still checked.
  auto check = [&](const std::string& control, platform::SettingField field) {
    // Noted before the lookup, so that a control without a row still counts in the size comparison
    // at the end.
    bound.insert(control);
    const auto expected = kOffsets.find(control);
    // Has to come before the uses of expected below, which must not be dereferenced when the name
    // was not found.
    ASSERT_NE(expected, kOffsets.end()) << control << " has no expected offset";
    EXPECT_EQ(OffsetWritten(field), expected->second) << control;
    // The second part of insert's result is false if the offset was already in the set. That
    // happens when two controls are listed with the same byte, and also when one control is bound
    // twice.
    EXPECT_TRUE(offsets.insert(expected->second).second) << control << " shares its byte";
  };
  // The three kinds of binding come from separate lists but share one table and one set of
  // offsets, so a colour may not reuse the byte of a check box either.
  for (const ControlBinding& b : ControlBindings()) check(std::string(b.Control), b.Field);
  for (const OptionGroupBinding& b : OptionGroupBindings()) check(std::string(b.Control), b.Field);
  // ColorCommand(1) to ColorCommand(4) lie four bytes apart, from 14909 to 14921. The probe sees
  // just the first byte that the value 1 changes, not the whole colour.
  for (const ColorBinding& b : ColorBindings()) check(std::string(b.Control), b.Field);
  // Each bound name was looked up in the table above, so equal sizes mean that no row is left
  // without a binding. When a control is removed, its row has to go too.
  EXPECT_EQ(bound.size(), kOffsets.size());
}

TEST_F(PreferenceBindingsTest, MultiSelectItemsStoreTheirOwnBytes) {
  // The loop runs over the table and not over the lists, so an item is covered once it has a row
  // there.
  for (const auto& [key, offset] : kItemOffsets) {
    // Item texts can hold slashes themselves, so the first one is the separator:
    // "PostPlayPopupList/Ball/Strike/PB/WP" gives the list PostPlayPopupList and the text
    // "Ball/Strike/PB/WP". A list name must therefore not contain a slash.
    const std::size_t slash = key.find('/');
    const std::string list = key.substr(0, slash);
    const std::string text = key.substr(slash + 1);
    // Stays empty unless an item has exactly this text, so rewording an item in the bindings means
    // changing its key here as well.
    std::optional<platform::SettingField> field;
    for (const platform::ListItemField& item : ListItems(list)) {
      // The search goes on after a match; if a list held the same text twice, the later field
      // would be the one tested.
      if (item.Text == text) field = item.Field;
    }
    // Keeps the empty optional from being dereferenced. Unlike the assertion inside the lambda
    // above, a failure here ends the whole test, and later keys are not checked.
    ASSERT_TRUE(field.has_value()) << key;
    EXPECT_EQ(OffsetWritten(*field), offset) << key;
  }
}

// Lists whose first item stands for a stored 1 or 5.
TEST_F(PreferenceBindingsTest, ListsCountedFromOneOrFiveStoreTheirValue) {
  struct Case {
    const char* control;
    // The position in the list, counted from 0, as the control reports it; stored is the byte
    // expected in the encoded record.
    int index;
    std::uint8_t stored;
  };
  // The first two lists store the index plus 1, so 2 becomes 3 and 0 becomes 1. LineupFontSize
  // stores the index plus 5, so 5 becomes 10. The case with index 0 shows that even the first item
  // is stored as something other than zero.
  const Case cases[] = {{"PlayCallBoxSizeList", 2, 3}, {"PlayerPhotoSizeList", 0, 1}, {"LineupFontSize", 5, 10}};
  for (const Case& c : cases) {
    for (const ControlBinding& b : ControlBindings()) {
      if (b.Control != c.control) continue;
      // Cleared for each case, so the byte and the value read back both come from the write that
      // follows.
      store::Setup() = store::SetupRecord{};
      b.Field.Write(c.index);
      // The byte is read at its known offset, since its value is what matters here. The const map
      // has no operator[], and at throws if the control has no row.
      EXPECT_EQ(store::EncodeRecord(store::Setup())[kOffsets.at(c.control)], c.stored) << c.control;
      // Reading has to undo the shift: a stored 10 must come back as index 5, or the list would
      // select a different item from the one chosen.
      EXPECT_EQ(b.Field.Read(), c.index) << c.control;
    }
  }
}

}  // namespace
}  // namespace zephra::gamescreen
