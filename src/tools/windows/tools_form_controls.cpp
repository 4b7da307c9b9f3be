/*
 * Holds the constexpr tables from which the tools form is built: tab captions, frames, labels, and
 * buttons with the action and function behind them. The form reads them through four span
 * accessors, creates its controls in table order and, on a click, acts on the row of that button.
 * Rows refer to one another by tab number and frame name, so a change to either has to be carried
 * through the other tables. Tools whose parameters differ from the common pair of league folder
 * and talk are wrapped in captureless lambdas that drop or add arguments.
 */
#include "tools/windows/tools_form_controls.h"

#include <array>

#include "store/setup/edition.h"
#include "tools/data/addons/caught_stealing_import.h"
#include "tools/data/addons/era_import.h"
#include "tools/data/addons/real_wins_check.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/catalog/catalog_corrections.h"
#include "tools/data/classic/classic_decade.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/facts/fact_imports.h"
#include "tools/data/feeds/first_feed.h"
#include "tools/data/feeds/second_feed.h"
#include "tools/data/free_agents/created_free_agents.h"
#include "tools/data/free_agents/free_agent_pool.h"
#include "tools/data/greatest/greatest_seasons.h"
#include "tools/data/history/history_database.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/honours/award_notes.h"
#include "tools/data/lineups/feed_lineups.h"
#include "tools/data/lineups/lineup_texts.h"
#include "tools/data/lineups/research_lineups.h"
#include "tools/data/maintenance/league_maintenance.h"
#include "tools/data/maintenance/player_ids.h"
#include "tools/data/maintenance/player_maintenance.h"
#include "tools/data/maintenance/transaction_checks.h"
#include "tools/data/peak/peak_season.h"
#include "tools/data/projection/daily_lineup_tools.h"
#include "tools/data/projection/projection_years.h"
#include "tools/data/projection/season_scaling.h"
#include "tools/data/projection/spring_training.h"
#include "tools/data/projection/three_year_projection.h"
#include "tools/data/projection/what_if_season.h"
#include "tools/data/research/park_tool.h"
#include "tools/data/research/split_import.h"
#include "tools/data/rookies/rookies_file.h"
#include "tools/data/schedules/archive_schedules.h"
#include "tools/data/schedules/feed_schedules.h"
#include "tools/data/schedules/makeup_schedules.h"
#include "tools/data/seasons/historical_import.h"
#include "tools/data/slices/slice_resort.h"
#include "tools/data/slices/slice_run.h"
#include "tools/data/slices/state_teams.h"
#include "tools/data/transactions/transaction_imports.h"

namespace zephra::tools {

namespace {

using Path = std::filesystem::path;
using Talk = platform::Talk;

using A = ToolAction;

// A caption's position is its tab number, counted from 1: "Negro League" is sixth, so rows with
// tab 6 land on it. Moving a caption does not move its controls; the numbers in the three tables
// below would have to change with it, and so would the fixed page indexes the form uses for the
// classic year box and the hidden box list. The array is sized by kToolTabs: a caption too many
// does not compile, while one too few leaves an empty caption at the end. No row below names tab
// 12, so that page has no controls.
constexpr std::array<std::string_view, kToolTabs> kTabs{
    "Feed 2",
    "Projections",
    "Feed 1 OLD",
    "History + Rookies",
    "Season Tool Updates (Research DB)",
    "Negro League",
    "Important (Parks, Classic, 1001, etc)",
    "Misc-OLD",
    "CSV Imports",
    "Legacy Tools",
    "Peak-Season",
    "ME Work Area",
};

// The fields are object name, caption and tab. Frames of one tab are stacked in table order, so on
// tab 7 "Classic Decades" stands above "1000 Greatest Seasons". The name is also the key under
// which labels and buttons find their frame, so it must be unique; a row naming a frame not listed
// here makes the form's construction throw. "Frame2" is looked up by the form itself for the
// first-year box and must stay on tab 7. An empty caption, as for "ToolPicture", gives a box
// without a title. Tabs 9 and 12 have no frame.
constexpr std::array kFrames{
    ToolFrame{"SecondFeedFrame", "Feed 2 Baseball", 1},
    ToolFrame{"ProjectionFrame", "Projection Tools", 2},
    ToolFrame{"FirstFeedFrame", "Feed 1", 3},
    ToolFrame{"CareerSliceFrame", "History Collection", 4},
    ToolFrame{"Frame3", "Old Season Update Tools", 5},
    ToolFrame{"Frame1", "Negro League Tools", 6},
    ToolFrame{"Frame2", "Classic Decades", 7},
    ToolFrame{"Frame5", "1000 Greatest Seasons", 7},
    ToolFrame{"ToolPicture", "", 8},
    ToolFrame{"Frame6", "Legacy Tools", 10},
    ToolFrame{"Frame7", "Create Peak Season ex: BB1982-Peak-Season", 11},
};

// The fields are object name, text, tab and frame. Tab 0 puts a label on the dialog itself, and an
// empty frame with another tab puts it in that tab's own grid, as for "ClassicLabel". With a frame
// named, the frame decides the place and the tab only has to be other than 0. Labels fill rows in
// table order: "Label8" takes row 0 of "CareerSliceFrame" and "Label2" row 1, so the buttons start
// in row 2. The text is only the starting one, since a running tool can replace it by naming the
// label to the form's Show.
constexpr std::array kLabels{
    ToolLabel{"Label5", "Update the WAR rates of the ratings code every year from the statistics site's constants page.",
              1, "SecondFeedFrame"},
    ToolLabel{"Label1", "IMPORTANT! Delete partials after installing seasons including the new projection!", 2,
              "ProjectionFrame"},
    ToolLabel{"Label8", "Reminder: one catalog player's record needs its correction before the slices are built.", 4,
              "CareerSliceFrame"},
    ToolLabel{"Label2", "Open and re-save the History DB's files, and remove the id column of \"people.csv\".", 4,
              "CareerSliceFrame"},
    ToolLabel{"Label3",
              "Order on an installed season: ORIGINAL Schedule, Dailys, Splits L/R, Check DAILY Lineups, Saved "
              "Lineups, Update Depth..., Create FREE AGENTS.",
              5, "Frame3"},
    ToolLabel{"ClassicLabel", "ClassicLabel", 7, ""},
    ToolLabel{"Label7", "Create Catalog command first as it creates and corrects the catalog.", 7, "Frame5"},
    ToolLabel{"Label6", "Note: Can also change code for number of players or era, ex 1970-1979", 7, "Frame5"},
    ToolLabel{"Label9", "Name as BB1982-Peak-Season", 11, "Frame7"},
    ToolLabel{"Label4", "Opened by Alt-D from the main window; needs the developer folder at the root of the drive.", 0,
              ""},
    ToolLabel{"BaseballHistorProgressLabel", "Baseball History Progress", 0, ""},
};

// Table order and caption length decide the layout. In "SecondFeedFrame" the label takes row 0 and
// three captions of up to 46 characters fill row 1. The stats caption has 72 characters and spans
// two columns, so "Day/Night Sked Fix" completes row 2, and the free agent caption, longer than
// 90, takes all of row 3. Inserting a row or rewording a caption can therefore shift the buttons
// after it. "AltZMiscCheckTool" must keep its name, because the form's shortcut finds the button
// by it. Rows marked None show a button that does nothing when clicked.
constexpr std::array kButtons{
    ToolButton{"WarWeightsCodeCommand", "Build the import routine's code lines for the statistics site's WAR weights",
               1, "", A::Tool, [](const Path&, Talk& talk) { data::WriteWarWeightRows(talk); }},
    ToolButton{"RealSalaryCorrectionToolCommand", "Real Salaries  - CORRECTION TOOL!", 1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportSalaryCorrections(league, talk); }},
    ToolButton{"SecondFeedDailyLineupsCommand", "Feed 2  Daily Lineups + RENAME SCHEDULE!", 1, "SecondFeedFrame",
               A::Tool, data::ImportSecondFeedDailyLineups},
    ToolButton{"SecondFeedTransactionsCommand", "Feed 2 Transactions", 1, "SecondFeedFrame", A::Tool, data::ImportSecondFeedTransactions},
    ToolButton{"SecondFeedMainStatsCommand", "Feed 2 Stats - Batting, Pitching, Splits, Fielding ENTER ERA DATA FIRST!",
               1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportSecondFeed(league, talk, store::EditionYear); }},
    ToolButton{"DayNightSkedFixCommand", "Day/Night Sked Fix", 1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::FixDayNightFromAsScheduled(league, talk); }},
    ToolButton{"ReCalculateCombinedFreeAgentsCommand",
               "Re-Calc Free Agents Ratings - AFTER Ratings Completed - Also CLEARS Free Agent Original Team Abbrev", 1,
               "SecondFeedFrame", A::Tool, data::ReCalculateCombinedFreeAgentsCommandClick},
    ToolButton{"CorrectFreeAgentBaseTeamCommand", "Correct Free Agent Base Team", 1, "SecondFeedFrame",
               A::Tool, data::CorrectFreeAgentBaseTeamCommandClick},
    ToolButton{"ImportNewPlayerNotesCommand", "Import Player Notes - Update New Year from Reference Site", 1,
               "SecondFeedFrame", A::Tool, data::ImportNewPlayerNotes},
    ToolButton{"CorrecDayNightCommand", "GAME LOG ARCHIVE Correct DayNight", 1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::CorrectDayNight(league, talk); }},
    ToolButton{"RealSalaryCommand", "Real Salaries  - EDIT MLB MINIMUM!", 1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportRealSalaries(league, talk); }},
    ToolButton{"NicknamesCommand", "Nicknames", 1, "SecondFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportNicknames(league, talk); }},
    ToolButton{"ProjectionCorrectPlayerAndYearCommand",
               "Correct player YEAR and LEAGUE (Player year should be one higher than team)", 2, "ProjectionFrame",
               A::Tool, [](const Path& league, Talk& talk) { data::CorrectProjectionYears(league, talk); }},
    ToolButton{"ImportProjectionScheduleFromArchiveCommand", "Import Projection Schedule From Baseball Schedules", 2,
               "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportArchiveProjectionSchedule(league, talk); }},
    ToolButton{"SpringTrainingCommand", "Spring Training Adjustments, new teams, create guys, generate report", 2,
               "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::SpringTrainingAdjustments(league, talk); }},
    ToolButton{"ClearAllDailyLineupsCommand", "Clear All Daily, Set All Active", 2, "ProjectionFrame", A::Tool, data::ClearAllDailyLineups},
    ToolButton{"Command162GameExtrapolate", "162 Game Extrapolate", 2, "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::ExtrapolateTo162Games(league, talk); }},
    ToolButton{"CreateWhatIfCommanCommand", "Create What If Season or PROJECTION", 2, "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::CreateWhatIfOrProjection(league, talk); }},
    ToolButton{"ThreeYearWeightedProjectionCommand", "Three Year Weighted Projection", 2, "ProjectionFrame", A::Tool,
               data::ThreeYearWeightedProjection},
    ToolButton{"Projection1stCommand", "PROJECTION 1st Step", 2, "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::StepProjectionSeason(league, talk); }},
    ToolButton{"Import2022ProjectionCommand", "Import 2022 Projection", 2, "ProjectionFrame", A::Tool, [](const Path& league, Talk& talk) { data::ImportProjectionSchedule(league, talk); }},
    ToolButton{"CheckDatesTestCommand", "Check For Guys With Fishy Dates", 3, "FirstFeedFrame", A::Tool, [](const Path& league, Talk& talk) { data::CheckDatesTestCommandRoutine(league, talk); }},
    ToolButton{"FirstFeedConvertCommand", "Feed1ConvertCommand - \"orvelquastin_mlb.csv\"", 3, "FirstFeedFrame",
               A::Tool, data::ConvertFirstFeed},
    ToolButton{"STATSDailyTestCommand", "LOAD DAILYS - \"lineups_mlb.csv\"", 3, "FirstFeedFrame", A::Tool, data::ImportFirstFeedDailyLineups},
    ToolButton{"StatsTransactionsCommand", "Feed 1 Transactions", 3, "FirstFeedFrame", A::Tool, data::ImportFirstFeedTransactions},
    ToolButton{"STATSBuildSkedCommand", "Build Sked From Stats Daily Lineups - Use This Before Daily Lineups!", 3,
               "FirstFeedFrame", A::Tool, data::BuildScheduleFromFirstFeed},
    ToolButton{"ImportSalaryHeightWeightCommand", "Import STATS Salary, Height, Weight (XML)", 3, "FirstFeedFrame",
               A::Tool, [](const Path& league, Talk& talk) { data::ImportSalaryHeightWeight(league, talk); }},
    ToolButton{"MkDirDebutSubFoldersCommand", "1 - Mkdir Debut Sub-Folders", 4, "CareerSliceFrame", A::Tool,
               [](const Path&, Talk& talk) { data::MkDirDebutSubFoldersCommandClick(talk); }},
    ToolButton{"BaseballHistoryCommand1", "2 - HISTORY DB Build Data Base With Name, Birth, Bats, etc", 4,
               "CareerSliceFrame", A::Tool, [](const Path&, Talk& talk) { data::BaseballHistoryCommand1Click(talk); }},
    ToolButton{"CreateBBPlayerCatalogCommand",
               "3 - Create BBPlayer-CATALOG in oqsports-data\\baseball with OQS seasons. 100K+ Season Records  -Takes "
               "About 3 Minutes!",
               4, "CareerSliceFrame", A::Tool, data::CreateBBPlayerCatalogCommandClick},
    ToolButton{"CatalogCorrectionsCommand", "4 - Catalog CORRECTIONS. Run this after creating catalog(above).", 4,
               "CareerSliceFrame", A::Tool, [](const Path&, Talk& talk) { data::CatalogCorrectionsCommandClick(talk); }},
    ToolButton{"CreateBBPLAYERSLiceCommand", "5 - Create BBPlayer-SLICE in oqsports-data\\baseball(EDIT every year)", 4,
               "CareerSliceFrame", A::Tool, [](const Path&, Talk& talk) { data::CreateBBPLAYERSLiceCommandClick(talk); }},
    ToolButton{"HistoryPutPlayersBackInFolderByYearCommand", "6 - Put Players Back in folders by year", 4,
               "CareerSliceFrame", A::Tool, [](const Path&, Talk& talk) { data::HistoryPutPlayersBackInFolderByYearCommandClick(talk); }},
    ToolButton{"CreateStateTeamsCommand", "Create STATE Teams", 4, "CareerSliceFrame", A::Tool,
               data::CreateStateTeamsCommandClick},
    ToolButton{"ImportRealWinsLossesCommand", "Import Real Wins\\Losses", 5, "Frame3", A::Tool, [](const Path&, Talk& talk) { data::CheckRealWinsLosses(talk); }},
    ToolButton{"ImportAgeCommand", "Age(If needed)", 5, "Frame3", A::None},
    ToolButton{"ImportResearchDailysCommand", "Research DB Dailys", 5, "Frame3", A::Tool, [](const Path& league, Talk& talk) { data::ImportResearchDailyLineups(league, talk); }},
    ToolButton{"ImportResearchSplitsCommand", "Research DB Splits L/R", 5, "Frame3", A::Tool, [](const Path& league, Talk& talk) { data::ImportResearchSplits(league, talk); }},
    ToolButton{"CheckDailyLineupsCommand", "Check DAILY Lineups", 5, "Frame3", A::Tool, [](const Path& league, Talk&) { data::CheckDailyLineups(league); }},
    ToolButton{"ReferenceScheduleCommand", "ORIGINAL Schedule With Makeup Info", 5, "Frame3", A::ToolThenSchedules,
               [](const Path& league, Talk& talk) { data::WriteOriginalAndAsPlayedSchedules(league, talk); }},
    ToolButton{"CreateSavedLineupsCommand", "Create Saved Lineups", 5, "Frame3", A::Tool, [](const Path& league, Talk& talk) { data::CreateSavedLineups(league, talk); }},
    ToolButton{"UpdateDepthManagersEtcCommand", "Update Depth, Rotation, Managers, Player Usage", 5, "Frame3",
               A::Tool, [](const Path& league, Talk& talk) { data::UpdateDepthAndManagers(league, talk); }},
    ToolButton{"CreateFreeAgentsCommand", "Create FREE AGENTS", 5, "Frame3", A::Tool, data::CreateFreeAgentsCommandClick},
    ToolButton{"NegroLeagueToolCommand", "Negro League Tools", 6, "Frame1", A::NegroLeagueForm},
    ToolButton{"ResearchParkToolCommand", "Research DB Park Tool", 7, "", A::Tool, [](const Path&, Talk& talk) { data::UpdateParksFromResearch(talk); }},
    ToolButton{"CreateClassicDecadeCommand", "Create Classic Decade", 7, "Frame2", A::Tool,
               data::CreateClassicDecadeCommandClick},
    ToolButton{"Create100GreatestSeasonsCommand", "Create BB Baseball's 1001 Greatest Individual Seasons", 7, "Frame5",
               A::Tool, [](const Path&, Talk& talk) { data::Create100GreatestSeasonsCommandClick(talk); }},
    ToolButton{"CorrectHeightCommand", "Correct Height - DO NOT NEED IN 2022", 8, "", A::Tool, data::CorrectHeights},
    ToolButton{"DeleteDuplicatFREEAGENTSCommand", "Delete Duplicate FREE AGENTS", 8, "", A::Tool, [](const Path& league, Talk&) { data::DeleteDuplicatFREEAGENTSCommandRoutine(league); }},
    ToolButton{"Command1", "Remove Free Agents Or Any Players Not On Team", 8, "", A::Tool, data::RemoveFreeAgentsOrPlayersNotOnTeamClick},
    ToolButton{"CorrectAgeCommand", "Correct Missing Age", 8, "", A::Tool, data::CorrectMissingAges},
    ToolButton{"ReRegisterPlayerIdToMatchTheTeamCommand", "Re-Register Player Id To Match The Team", 8, "", A::Tool, data::ReRegisterPlayerIds},
    ToolButton{"ImpoirtPlayerSpreadsheetCommand", "Import Player Spreadsheet TEST", 8, "", A::ImportSpreadsheet},
    ToolButton{"ScheduleTestCommand", "Schedule Test", 8, "", A::SchedulerPresets},
    ToolButton{"BuildAwardsHOFCommand", "Build Awards and HOF Text File for PlayerNotesCode", 8, "", A::Tool, [](const Path&, Talk& talk) { data::BuildAwardsAndHallOfFameNotes(talk); }},
    ToolButton{"BaseballEraDataFrameCommand", "Import Baseball Era Data", 8, "", A::Tool, [](const Path&, Talk& talk) { data::ImportBaseballEraData(talk); }},
    ToolButton{"BuildHOFCommand", "Build HOF", 8, "", A::Tool, [](const Path& league, Talk&) { data::BuildHallOfFameSplits(league); }},
    ToolButton{"CorrectNewlyCreatedParksIssueCommand", "Correction New Created Parks Issue", 8, "", A::Tool, [](const Path& league, Talk&) { data::RewritePlayerAndTeamRecords(league); }},
    ToolButton{"DeleteDuplicateFranchisePlayersCommand",
               "Delete Lesser Valued Players From Franchise Set - PERFORMS ON CURRENT LEAGUE FOLDER!", 8, "",
               A::Tool, data::DeleteDuplicateFranchisePlayersCommandClick},
    ToolButton{"FranchiseRosterAnalysisCommand", "Franchise Roster Analysis", 8, "", A::None},
    ToolButton{"CorrectPitchersMissingStatsCommand", "Correct Pitchers Missing Stats", 8, "", A::None},
    ToolButton{"ImportHistoricalSeasonsCommand", "History DB Season Import Tool", 8, "ToolPicture",
               A::Tool,
               [](const Path&, Talk& talk) { data::ImportHistoricalSeasons(talk, data::kHistoricalSeasons); }},
    ToolButton{"AltZMiscCheckTool", "Alt &Z Misc Check TOOL", 8, "ToolPicture", A::AltZ},
    ToolButton{"FieldingCommand", "Correct Old Season Range Ratings (change ACTIVE SEASON first", 8, "ToolPicture",
               A::Tool, [](const Path& league, Talk&) { data::CorrectOldSeasonRanges(league); }},
    ToolButton{"TransactionImportCommand", "Old Season Transaction Import", 8, "ToolPicture", A::Tool, data::ImportOldSeasonTransactions},
    ToolButton{"CreateLRLeagueBreakdownCommand", "Create L/R Breakdown For Entire League", 8, "ToolPicture", A::Tool, [](const Path& league, Talk&) { data::EstimateLeagueHandSplits(league); }},
    ToolButton{"LineupTextCommand", "Old Daily Lineups", 8, "ToolPicture", A::Tool, [](const Path& league, Talk& talk) { data::ImportOldDailyLineups(league, talk); }},
    ToolButton{"ArchiveCreateDayGameListCommand", "Game Log Archive Create Day Game List", 8, "ToolPicture", A::Tool, [](const Path&, Talk& talk) { data::CreateDayGameList(talk); }},
    ToolButton{"NewYearCommand", "New Year Command (Age + 1)", 8, "ToolPicture", A::Tool, [](const Path& league, Talk&) { data::AdvanceLeagueYear(league); }},
    ToolButton{"CreateSHSFCommand", "Create SH and SF Stats - es"
                                    "pecially for projection",
               8, "ToolPicture", A::Tool, [](const Path& league, Talk& talk) { data::EstimateSacrifices(league, talk); }},
    ToolButton{"TransactionsCommand", "Transactions.txt", 8, "ToolPicture", A::Tool, data::ImportLetterCodeTransactions},
    ToolButton{"RatingsImportCommand", "Import Ratings From Previous Season", 8, "ToolPicture", A::Tool, [](const Path& league, Talk& talk) { data::ImportPreviousSeasonRatings(league, talk); }},
    ToolButton{"TransactionsCheckCommand", "Transactions Check Command", 8, "ToolPicture", A::Tool, [](const Path& league, Talk& talk) { data::CheckTransactions(league, talk); }},
    ToolButton{"SKEDBUILDER", "SKED BUILDER - Game Log Archive", 8, "ToolPicture", A::Tool, [](const Path& league, Talk& talk) { data::BuildArchiveSchedule(league, talk); }},
    ToolButton{"CSImportCommand", "CS Import", 9, "", A::Tool, data::ImportCaughtStealing},
    ToolButton{"LegacyTestCommand(0)", "Legacy Test Generic", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 0); }},
    ToolButton{"LegacyTestCommand(1)", "Legacy Test Variety", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 1); }},
    ToolButton{"LegacyTestCommand(2)", "Legacy Test Age", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 2); }},
    ToolButton{"LegacyTestCommand(3)", "Legacy Test Create REAL Rookies", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 3); }},
    ToolButton{"LegacyTestCommand(4)", "Legacy Test Create FICTIONAL Rookies", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 4); }},
    ToolButton{"LegacyTestCommand(5)", "Legacy Test Retire Players", 10, "Frame6", A::Tool, [](const Path& league, Talk& talk) { data::RunLegacyTest(league, talk, 5); }},
    ToolButton{"CreateLegacyRookiesCommand",
               "Create BaseballRookies.dat - Takes About 5 Minutes. Run #3 On The History Tab first!", 10, "", A::Tool,
               [](const Path&, Talk& talk) { data::CreateLegacyRookiesCommandClick(talk); }},
    ToolButton{"CreatePeakSeasonCommand", "Create Peak Season", 11, "Frame7", A::Tool,
               data::CreatePeakSeasonCommandClick},
};

}  // namespace

// Indexed from 0, so the caption of tab N is at N - 1. The form reads one entry for each number
// from 1 to kToolTabs, which the array's size guarantees.
std::span<const std::string_view> ToolTabCaptions() { return kTabs; }
// To be read before the labels and buttons, whose frame names are resolved against the areas made
// from these rows. The tab must lie between 1 and kToolTabs, because it picks the page without a
// check.
std::span<const ToolFrame> ToolFrames() { return kFrames; }
// The form goes through these twice: BuildTabs takes the rows with a tab, and the constructor then
// takes those with tab 0. A row thus makes one label, whichever pass it belongs to.
std::span<const ToolLabel> ToolLabels() { return kLabels; }
// The click handlers hold references to these rows, so the table must keep static storage; a span
// over a temporary would leave them dangling. Rows that open a window or do nothing, such as
// "NegroLeagueToolCommand" and "ImportAgeCommand", carry no function, and their action has to make
// the form's Click return before it calls one. A new row marked Tool or ToolThenSchedules
// therefore needs a function.
std::span<const ToolButton> ToolButtons() { return kButtons; }

}  // namespace zephra::tools
