/*
 * Builds five tabs of the rules window, each as a new widget without a parent that the caller has
 * to place in the window. A builder fills its frames one by one, hands each to a Page column and
 * closes the page at the end. Controls carry object names, by which the window finds them later;
 * the ones used directly are also kept in members. Such a lookup searches below the window, so it
 * succeeds only after the tab has been placed there. In lists whose value is stored as a row
 * number, the item order matters as much as the texts.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "narration/state.h"
#include "platform/qt/controls/qt_frame_builder.h"
#include "season/windows/league_rules/league_rules_lists.h"
#include "season/windows/league_rules/league_rules_window.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

// The tabs "General", "Rosters", "Misc", "Info" and "Manual Entry".
namespace zephra::season {

using platform::FrameBuilder;
using rules_lists::Fill;
using rules_lists::Numbered;
using rules_lists::Page;

namespace {

// Shared by the single game and doubleheader lists: row 0 is 6 innings and row 3 is 9.
const std::vector<std::string> kInningItems = {"6", "7", "8", "9"};
const std::string kDashes = "-----------------";

// Adds a captioned text box to a frame. Both widgets are children of the frame, which deletes
// them, so the returned pointer is valid only as long as the frame lives.
QLineEdit* Text(FrameBuilder& frame, const char* name, const char* caption) {
  auto* text = new QLineEdit(frame.Frame());
  text->setObjectName(name);
  frame.Add(new QLabel(caption, frame.Frame()));
  frame.Add(text);
  return text;
}

// Two averages come first, then two rows for each season, so a season's "N" row is 2 + 2 * (season
// - 1876) and its "A" row the next one. 1901N is at row 52, 1901A at 53, and the last, 2050A, at
// 351. An earlier first season would shift every row after the averages.
std::vector<std::string> EraItems() {
  std::vector<std::string> items = {"Standard Batter/Pitcher Average", "Cross Era Historical Average"};
  for (int season = 1876; season <= 2050; ++season) {
    items.push_back(std::to_string(season) + "N");
    items.push_back(std::to_string(season) + "A");
  }
  return items;
}

}  // namespace

QWidget* BBRULESFORM::BuildGeneralTab() {
  auto* tab = new QWidget();
  // Frames in the same column stack in the order of their Add calls, so moving a call changes the
  // layout.
  Page page(tab, 3);
  FrameBuilder pitching(tab, "Pitching");
  Fill(pitching.List("MaxPickoffAttempList", "Max Pickoff Attempts"), Numbered("----", 1, 9));
  pitching.Check("ClockViolationCheck", "Batter/Pitcher Clocks");
  // There is no leading text here, so the row is one less than the number: row 0 reads "1" and row
  // 9 reads "10". In the mound trips list below, the dashes take row 0 and row and number agree.
  Fill(pitching.List("MinimumBattersFacedList", "Required Min Batters Faced "), Numbered({}, 1, 10));
  Fill(pitching.List("MoundTripsList", "Mound Trips"), Numbered("-------", 1, 10));
  pitching.Check("EditEPCCheck", "Allow Estimated Pitch Count (EPC) Editing");
  pitching.Check("BullpenCheck", "Bullpen Warm-Up");
  page.Add(pitching.Frame(), 0);

  FrameBuilder innings(tab, "Basic Rules");
  Fill(innings.List("InningList", "Innings"), kInningItems);
  Fill(innings.List("InningListDoubleHeader", "DH"), kInningItems);
  innings.Check("BeginExtraInningsWithRunnerOn2ndCheck", "Begin Extra Innings With Runner On 2nd");
  Fill(innings.List("GameEraList", "League Era"), EraItems());
  // Kept in a member, as the length is typed in and has no list row or tick to stand for it.
  SEASONText = Text(innings, "SEASONText", "Season Length");
  page.Add(innings.Frame(), 0);

  FrameBuilder adjust(tab, "Play Result Adjustments");
  // The lambda runs on the spot and returns the items. Row k stands for 50 * k plate appearances,
  // so row 4 reads 200 and row 19 reads 950, with "Never" at row 0 and "Always" at row 20.
  Fill(adjust.List("GenericSplitList", "Use Generic L/R Splits For Batters Below:"), [] {
    std::vector<std::string> items = {"Never"};
    for (int k = 1; k <= 19; ++k) items.push_back(std::to_string(50 * k) + " Plate Appearances");
    items.push_back("Always");
    return items;
  }());
  adjust.Check("ParkEffectCheck", "Apply Park Effects");
  adjust.Check("LHpitcherBoostCheck", "Draft League LH Pitcher Boost (Improve LHP performance in small leagues)");
  page.Add(adjust.Frame(), 1);

  FrameBuilder replay(tab, "Replay");
  replay.Check("AllowReplayReviewsCheck", "Allow Replay Reviews");
  replay.Check("HrReviewsOnlyCheck", "HR Reviews Only");
  replay.Check("CrewChiefReviewsCheck", "Crew Chief Reviews");
  Fill(replay.List("ManagerReviewsList", "Reviews\\Team"), Numbered("-----------------------", 1, 9));
  Fill(replay.List("BoothReviewsInningList", "Booth Review Inning"), Numbered("-----------------------", 1, 9));
  page.Add(replay.Frame(), 1);

  FrameBuilder dh(tab, "DH Rules");
  // Captioned with the league names at every showing.
  for (int league = 1; league <= 2; ++league) dh.Check("USEDHcheck(" + std::to_string(league) + ")", {});
  dh.Check("USEINTERLEAGUEDHCheck", "Use Inter-League DH (Home League Rules)");
  dh.Check("AllowPulledPitcherToRemainInGameAsDHCheck", "Allow Pulled Pitcher To Remain In Game As DH");
  page.Add(dh.Frame(), 1);

  FrameBuilder sacrifice(tab, "Sacrifice Fly Scoring Rules");
  // The views point at string literals, so they stay valid after this method has returned.
  const std::string_view options[] = {"Rules For Batting Team Era", "Modern Rules(1954 to present)"};
  sacrifice.Options("SacrificeOption", options);
  page.Add(sacrifice.Frame(), 1);

  FrameBuilder rules(tab, "Rules");
  rules.Check("EjectionsCheck", "Ejections");
  SuspensionCheck = rules.Check("SuspensionCheck", "Suspensions");
  rules.Check("DeleteLastPlayCheck", "Delete Last Play Option");
  rules.Check("OutfieldersOutOfPositionCheck", "Allow Outfielders To Play Out Of Position");
  rules.Check("TickerCheck", "Ten Minute Ticker");
  rules.Check("NoPitchIBBCheck", "No Pitch IBB");
  rules.Check("AllowQuickPitchHitCheck", "Allow Quick Pitch + Hit Option (Q)");
  // The object name is also how a Quick Setup preset finds this box, as it does the catcher
  // fatigue and alternate reality boxes below. A name changed here alone would leave the box
  // showing its old state after a preset.
  rules.Check("RainoutsCheck", "Rainouts");
  rules.Check("RainDelaysCheck", "Rain Delays");
  rules.Check("CatcherFatigueCheck", "Catcher Fatigue");
  AlternateRealityCheck = rules.Check("AlternateRealityCheck", "Alternate Reality Ratings");
  // Comes right after the alternate reality box because it adds its "?" button to the same frame.
  // The description is made as a child of the tab, which is why the tab is passed along with the
  // builder.
  AddAlternateRealityInfo(tab, rules);
  page.Add(rules.Frame(), 2);
  page.Finish();
  return tab;
}

// Reads the league names from the record at each call, so a renamed league shows its new name the
// next time. A league 1 named East gives "DH League-1 East".
void BBRULESFORM::ShowDHCaptions() {
  const store::LeagueRulesRecord& r = store::League().LeagueRules;
  for (int league = 1; league <= 2; ++league) {
    const std::string name = (league == 1 ? r.League1Name : r.League2Name).Str();
    const std::string control = "USEDHcheck(" + std::to_string(league) + ")";
    // The result is used without a null check, so the General tab must already be inside the
    // window and the name must match the one given to the box in BuildGeneralTab.
    findChild<QCheckBox*>(QString::fromStdString(control))
        ->setText(QString::fromStdString("DH League-" + std::to_string(league) + " " + name));
  }
}

QWidget* BBRULESFORM::BuildRostersTab() {
  auto* tab = new QWidget();
  Page page(tab, 2);
  FrameBuilder rules(tab, "Roster Management Rules");
  rules.Check("AllowPlayerInjuryExemptionsCheck", "Allow Injury Exemptions(Player\\Usage Tab)");
  rules.Check("RequireRosterBelowCompleteCheck", "Require all rosters comply with MAX limit before play.");
  // The sizes start at 10 right after "No Limit", so row r stands for r + 9 players: row 1 is 10,
  // row 16 is 25 and row 91 is 100.
  Fill(rules.List("RosterLimitFULLlist", "Max Roster Size"), Numbered("No Limit", 10, 100, " Players"));
  rules.Check("ExhbitiongamerosterRulesCheck", "Exhibition Games Use Roster Rules");
  // The row equals the rating from 1 to 10, with the real ratings at row 0. Ratings 1 and 10 are
  // written apart because their texts carry an extra word.
  Fill(rules.List("UniversalDurabilityList", "Player Durabilty Rating"), [] {
    std::vector<std::string> items = {"Real Player Ratings", "All Players Rated 1 (Low)"};
    for (int k = 2; k <= 9; ++k) items.push_back("All Players Rated " + std::to_string(k));
    items.push_back("All Players Rated 10 (High)");
    return items;
  }());
  // Kept in a member because TurnOnAllComputerGMs_Click refuses to go on while this box is
  // unticked. Its caption is far above the length at which WrapLongCaptions starts breaking check
  // box texts.
  ComputerGMCheck = rules.Check("ComputerGMCheck",
                                "Computer GM: Allow computer general manager to make roster changes (subject to team "
                                "manager preference setting. Not recommended when using transaction dates). ");
  // The empty suffix is passed only to reach the prefix after it; row 3 reads "Max of 3".
  Fill(rules.List("OptionList", "Inactive Options Per Player"), Numbered("No Limit", 1, 10, {}, "Max of "));
  rules.Check("UseTransactionDatesCheck", "Use Transaction Dates If Available");
  rules.Check("INJURYCheck", "Multi-Game Injuries (not recommended when using transaction dates)");
  UseDailyCheck = rules.Check("UseDailyCheck", "Use Daily Lineups If Available");
  // The row is the number of days, with 0 for no limit. A preset selects the stored value as a
  // row, so an item added before "1 Day" would make stored lengths show as the wrong number of
  // days. The first day is written apart for its singular.
  Fill(rules.List("MaximumInjuryList", "Maximum Injury Length"), [] {
    std::vector<std::string> items = {"No Limit", "1 Day"};
    for (int d = 2; d <= 99; ++d) items.push_back(std::to_string(d) + " Days");
    return items;
  }());
  rules.Check("DontUseAdditionalTransactionDatesCheck", "Do NOT Use Additional Transaction Dates");
  rules.Check("OneGameInjuryCheck", "One Game Injuries (Impact only the current game and temporary injuries)");
  rules.Check("PostGameInjuryCheck", "Post-Game Injuries (not recommended when using transaction dates)");
  page.Add(rules.Frame(), 0);

  FrameBuilder limits(tab, "Roster Limit / Pitcher Limit");
  // The three arrays run in step: index 2 joins the caption "September 1" with SeptRosterLimitList
  // and PitcherMaxSept. A new period needs an entry in each of them and a higher loop bound.
  const char* rows[] = {"Opening Day", "Mid-Season", "September 1", "Playoffs"};
  const char* rosterLists[] = {"RosterLimitList", "MidSeasonRosterLimitList", "SeptRosterLimitList",
                               "PlayOffRosterLimitList"};
  const char* pitcherLists[] = {"PitcherMaxOpeningDay", "PitcherMaxMidSeason", "PitcherMaxSept", "PitcherMaxPlayoffs"};
  for (int i = 0; i < 4; ++i) {
    // Row r stands for r + 14 players, so 25 players is row 11. The mid-season list alone has
    // dashes instead of "No Limit" at row 0.
    Fill(limits.List(rosterLists[i], rows[i]), Numbered(i == 1 ? "-----------------" : "No Limit", 15, 45, " players"));
    // Pitchers start at 5, so row r stands for r + 4 and 11 pitchers is row 7. The list has no
    // caption because it follows the captioned roster list of the same period.
    Fill(limits.List(pitcherLists[i]), Numbered("-----------------", 5, 45, " pitchers"));
  }
  std::vector<std::string> months = {"-------"};
  // The abbreviations are read from index 1, so row m holds entry m and row 0 the dashes. They are
  // copied while the tab is built, so the names have to be loaded by then.
  for (int m = 1; m <= 8; ++m) months.push_back(narration::Names().MonthAbbreviations[m]);
  Fill(limits.List("MidSeasonMonth", "Mid-Season Date"), months);
  Fill(limits.List("MidSeasonDayList"), Numbered("-------", 1, 31));
  // Counting from 0 without leading text makes the row equal to the number of additional players.
  Fill(limits.List("AdditionalPlayerForDoubleheadersList", "Additional Players For Doubleheaders"), Numbered({}, 0, 3));
  page.Add(limits.Frame(), 1);

  FrameBuilder gm(tab, "Computer General Managers");
  gm.Label("GMNoteLabel", "Note: Computer GM will also adjust teams above roster or pitcher limits, or below roster limits.");
  // The object name matches the handler Command2_Click, while the member says what the button
  // does. This method connects neither of the two buttons it keeps in members.
  TurnOffGMCommand = gm.Button("Command2", "Turn OFF All Team Computer GMs");
  TurnOnGMCommand = gm.Button("TurnOnGMCommand", "Turn ON All Team Computer GMs");
  gm.Button("AboutGeneralManagerCommand", "General Manager Info");
  page.Add(gm.Frame(), 1);
  page.Finish();
  return tab;
}

QWidget* BBRULESFORM::BuildMiscTab() {
  auto* tab = new QWidget();
  Page page(tab, 3);
  FrameBuilder displays(tab, "League Game Strategy Displays");
  displays.Check("SHOWSTEALCheck", "Base Stealing Success%");
  displays.Check("SHOWCHANCECheck", "Base Runner Success%");
  displays.Check("DisplayPitchCountsCheck", "Pitcher Estimated Pitch Counts(EPC)");
  // Row k stands for 5 * k seconds, from 5 at row 1 to 25 at row 5, with no clock at row 0.
  Fill(displays.List("ClockList", "Coaching Decision Clock"), [] {
    std::vector<std::string> items = {"None"};
    for (int k = 1; k <= 5; ++k) items.push_back(std::to_string(5 * k) + " Seconds");
    return items;
  }());
  QComboBox* offer = displays.List("OfferBaseAdvancementOptionList", "Offer Base Advancement Option When:");
  // Row k stands for a success rate of 10 * k percent, so row 3 reads 30% and the last row 50%.
  Fill(offer, [] {
    std::vector<std::string> items = {"Always"};
    for (int k = 1; k <= 5; ++k) items.push_back("Success Rate Is Approximately " + std::to_string(10 * k) + "% Or Higher");
    return items;
  }());
  offer->setSizeAdjustPolicy(QComboBox::AdjustToContents);  // the choice reads whole
  displays.Check("DiveANdRiskyPlayManagerCheck", "Dive And Risky Play Manager Options");
  page.Add(displays.Frame(), 0);

  FrameBuilder pitchByPitch(tab, "League Pitch-By-Pitch Mode");
  pitchByPitch.Check("LeaguePitchByPitchCheck", "Use League Rules (override game preferences)");
  // One set of items serves both lists below. Row n reads "Inning n and later", and row 0 is
  // "Never".
  const std::vector<std::string> innings = Numbered("Never", 1, 9, " and later", "Inning ");
  Fill(pitchByPitch.List("BasesEmptyList", "Bases Empty"), innings);
  Fill(pitchByPitch.List("RunnersOnList", "Runners On"), innings);
  // Here "n runs" stands at row n, with any score at row 0. The similar lists on the Quick Play
  // tab have one more choice in front and hold it at n + 1, so row numbers can't be carried from
  // one to the other.
  std::vector<std::string> within = {"Any Score", " 1 run"};
  for (int n = 2; n <= 9; ++n) within.push_back(" " + std::to_string(n) + " runs");
  Fill(pitchByPitch.List("ScoreWithin", "Score Within"), within);
  pitchByPitch.Button("AlwaysPitchCommand", "Always Use Pitch-By-Pitch");
  pitchByPitch.Button("NeverPitchCommand", "Never Use Pitch-By-Pitch");
  page.Add(pitchByPitch.Frame(), 1);

  FrameBuilder analysis(tab, "Play Analysis Displays");
  analysis.Check("BullpenAndPinchHitterScreensAnalysisCheck", "Bullpen and Pinch Hitter Screens");
  analysis.Check("OUTCOMECheck", "Game Screen Play Analysis Outcome Box");
  analysis.Label("OutcomeNoteLabel",
                 "Note: Outcome analysis box will be displayed on the game screen if permitted by league rules.");
  page.Add(analysis.Frame(), 1);

  FrameBuilder favorites(tab, "Opening Menu Favorite Teams");
  favorites.Label("FavoriteNoteLabel", "Select team(s) to be highlighted on the opening program display.");
  // The favorite team list, created empty; FillTeamList adds its rows and selects the marked
  // teams. It has to exist before FillTeamLists runs, since that fills this list first and the
  // pause list after it.
  TeamList = favorites.MultiList("TeamList", {}, 10);
  favorites.Button("SelectAllTeamsFavoriteCommand", "Select All Teams");
  favorites.Button("ClearFavoriteTeamSelectionCommand", "Clear Team Selection");
  favorites.Check("HighlightDivisionLeadersCheck", "Highlight Division Leaders");
  favorites.Check("HighlightAllTeamsCheck", "Highlight All Teams In Standings");
  page.Add(favorites.Frame(), 2);
  page.Finish();
  return tab;
}

QWidget* BBRULESFORM::BuildInfoTab() {
  auto* tab = new QWidget();
  Page page(tab, 3);
  FrameBuilder display(tab, "Display");
  display.Check("IncludeRealRecordsWithReplayStandingsCheck", "Include Real Records With Replay Standings");
  display.Check("MixedEraYearCheck", "Display Team Year On Standings (Mixed Era Leagues)");
  display.Check("DisplayCareerStatsCheck", "Display Career Stats (Requires Career Encyclopedia)");
  Fill(display.List("PlayerRankDisplayList", "Player Rank Display"), {"League Only", "Organization"});
  display.Check("HideRealStatsCheck", "Hide Real Stats");
  display.Check("BoxDateTimeStampCheck", "Include Game Played Date And Time Stamp In Box");
  display.Check("AllTimeRecordsCheck", "Apply League Records To All-Time Record Book");
  display.Check("LeagueStandingsCheck", "Display League Standings As One Division");
  display.Check("WildCardCheck", "Display Wild Card Standings");
  display.Check("PrivateLeaguePhotoFolderCheck",
                "Locate Player Photos in Sub-Folder of oqsports-data\\baseball\\PlayerPhotos");
  LeagueNameText = Text(display, "LeagueNameText", "League Name");
  page.Add(display.Frame(), 0);

  FrameBuilder salary(tab, "Salary\\Value Display");
  // Created without a caption, as the frame's title already says what is chosen; row 0 is the OQS
  // value and row 1 the real salary.
  SalaryValueList = salary.List("SalaryValueList");
  Fill(SalaryValueList, {"OQS Value", "Real Salary(Editable)"});
  OqsMinText = Text(salary, "OqsMinText", "OQS Min");
  page.Add(salary.Frame(), 0);

  FrameBuilder logo(tab, "League Logo");
  // Created directly rather than through the builder, so its parent and object name are set here
  // by hand.
  LogoFileList = new QListWidget(logo.Frame());
  LogoFileList->setObjectName("LogoFileList");
  logo.Add(LogoFileList);
  // A label with no text that serves as the picture area. With scaled contents, a pixmap of
  // whatever size is stretched to the fixed 96 by 96 pixels, and its proportions aren't kept.
  LogoImage = logo.Label("LogoImage", "");
  LogoImage->setFixedSize(96, 96);
  LogoImage->setScaledContents(true);
  logo.Button("AssignLogoCommand", "Assign Logo");
  logo.Button("DeleteLogoCommand", "Delete Logo");
  page.Add(logo.Frame(), 1);

  FrameBuilder photo(tab, "Player Photo Dimensions");
  // The proportions stand in no numeric order, so a row can't be worked out from its ratio: "1 to
  // 1" is row 2 and "1.1 to 1" is row 0.
  Fill(photo.List("PlayerHeigtToWidthList"),
       {"1.1 to 1", "3.5 to 2.5 (Baseball Card)", "1 to 1 (Square)", "10 to 8", "7 to 5", "3 to 2  (Original OQS format)",
        "2.5 to 3.5 (Horz Card)"});
  page.Add(photo.Frame(), 2);
  FrameBuilder encyclopedia(tab, "League Encyclopedia");
  // Left without items at this point and kept in a member, so that it can be filled without a
  // lookup by name.
  EncyclopediaList = encyclopedia.List("EncyclopediaList");
  page.Add(encyclopedia.Frame(), 2);
  FrameBuilder films(tab, "League Game Films");
  films.Check("GameFilmsHuman", "Save Human Games");
  films.Check("GameFilmsComputer", "Save Computer Games");
  page.Add(films.Frame(), 2);
  page.Finish();
  return tab;
}

QWidget* BBRULESFORM::BuildManualEntryTab() {
  auto* tab = new QWidget();
  Page page(tab, 1);
  FrameBuilder entry(tab, "Manual Entry Play Result Rules (ME)");
  // This box and the one for starting games with manual entry are kept in members; the other
  // controls of the frame can be reached by object name alone.
  AllowManualEntryCheck = entry.Check(
      "AllowManualEntryCheck", "Manual Play Result Entry: Allow user entered play results, bypassing the Zephra game engine.");
  ManualEntryStartCheck = entry.Check("ManualEntryDefaultStartGamesCheck", "Start Games With ME Turned ON");
  entry.Check("ManualEntryZephraModeCheck",
              "Zephra Mode -  The user only selects the play results and the game engine will generate base "
              "advancements, additional errors, rare play variations, and more. The user will be given base coach "
              "decision options during the play. Full play-by-play and video chalkboard are available.");
  entry.Check("ManualEntryRequireFielderSelectionOnOutsCheck", "Require Fielder Selection On Outs");
  // Row 0 gives the play result alone, and each further row adds to the one before: first the full
  // play-by-play, then the video.
  Fill(entry.List("ManualEntryPlayByPlayList", "ME Play-By-Play"),
       {"Play Result (No Video)", "Full Play-By-Play (No Video)", "Full Play-By-Play (Plus Video)"});
  page.Add(entry.Frame(), 0);
  FrameBuilder selecting(tab, "Selecting ME Results");
  selecting.Label("SelectingLabel",
                  "Highlight your choice of play result and key player(s) involved in the play. When all required "
                  "selections have been made the GO button will turn from red to green. Press GO to generate the play.");
  page.Add(selecting.Frame(), 0);
  page.Finish();
  return tab;
}

}  // namespace zephra::season
