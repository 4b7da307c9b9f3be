/*
 * Holds the tables that tie the main window's menus and bar buttons to plain function pointers,
 * and the lookups that hand them out. The menu bar and its fixed entries are joined by control
 * name: an entry's Menu field repeats the Control of a menu or of an earlier submenu row. The bar
 * is looked up by caption instead, and the "Players" and Import submenus by position, counted from
 * 1 by their callers. The tables are constant, so the lookups share no changing state and can be
 * called in any order.
 */
#include "shell/windows/menus/main_openers.h"

#include <QApplication>
#include <array>

#include "exchange/windows/openers.h"
#include "gamescreen/windows/game_over/game_films_window.h"
#include "gamescreen/preferences/preference_windows.h"
#include "gamescreen/windows/game_over/highlights_window.h"
#include "gamescreen/windows/settings/translation_editor_window.h"
#include "game/state.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "narration/windows/phrase_editor_window.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/main_window.h"
#include "shell/folder_utils/folder_menu.h"
#include "shell/menu_reports/league_directory.h"
#include "shell/menu_reports/league_menus.h"
#include "shell/menu_reports/player_value_reports.h"
#include "shell/menu_reports/record_menus.h"
#include "shell/menu_reports/season_reports.h"
#include "shell/menus/media_entries.h"
#include "shell/opening/season_switch.h"
#include "shell/windows/button_bar_click.h"
#include "shell/windows/menus/main_menu_entries.h"
#include "shell/windows/menus/menu_openers.h"
#include "shell/windows/menus/openers.h"
#include "shell/windows/menus/play_menu.h"
#include "shell/windows/menus/shell_menu_actions.h"
#include "teams/windows/openers.h"
#include "teams/windows/parks/park_openers.h"
#include "tools/windows/tools_form.h"
#include "teams/windows/transactions/transactions_openers.h"

namespace zephra::shell {

namespace {

// Not while an internet game waits on the peer (the game window's turn light
// is red): only a beep then.
void EditTranslationEditorMenuClick() {
  // A reference, not a copy, so the flags are those of the running game at the moment of the
  // click.
  const game::GameState& g = game::Game();
  // In a local game both flags are false, and && then skips the light without asking for it. A
  // host whose light is red gets the beep; the same host with the light not red goes on to the
  // editor.
  if ((g.IsInternetHost || g.IsInternetClient) && gamescreen::TurnLightRed()) {
    QApplication::beep();
    return;
  }
  gamescreen::ShowBBTranslationEditor();
}

// Row order is bar order. Each Control is the key that rows of kEntries name in their Menu field,
// so a renamed control must be changed in both tables or its entries lose their menu.
// "ImportMainMenu" has no rows in kEntries: its entries come from kImportEntries. The array's
// length is deduced from the rows, so a new menu needs no count changed, but each row must spell
// out its type for that deduction to work.
constexpr std::array kMenus{
    MainMenu{"PLAYGAMEMenu", "Play"},        MainMenu{"ORGANIZEMENU", "Organize"},
    MainMenu{"ReportsMenu", "Reports"},      MainMenu{"DraftMainMenu", "Draft"},
    MainMenu{"BallParksMainMenu", "Ballparks"}, MainMenu{"InternetMenu", "Internet"},
    MainMenu{"SETUPMENU", "Setup"},          MainMenu{"ImportMainMenu", "Import"},
    MainMenu{"ExportMenu", "Export"},        MainMenu{"UTILITIES", "Utilities"},
    MainMenu{"InstallMenu", "Install"},      MainMenu{"UserModsMenu", "User Mods"},
    MainMenu{"HelpMenu", "Help"},
};

// A submenu row has a null Open and Submenu true, and stands before the rows that name it:
// "RECORDSMENU" lies under "LEAGUEREPORTS", "LeagueRecordsMenu" under that, and
// "LeagueAllRecordsTop1" under that again. A null Open alone does not mean a submenu:
// "CAREERTOOLS" has one with Submenu left false, so test both fields. The three all-star rows wrap
// one function in lambdas to fix its argument; they must capture nothing, or they could not become
// a WindowOpener. Windows listed twice, such as the league zip, have a different control name in
// each row.
constexpr std::array kEntries{
    MainEntry{"PLAYGAMEMenu", "EXHIBTIONGAME", "Exhibition", ExhibitionGameClick},
    MainEntry{"PLAYGAMEMenu", "LeagueGame", "Unscheduled League Game", LeagueGameClick},
    MainEntry{"PLAYGAMEMenu", "SCHEDULEDGAME", "Scheduled League Game", ScheduledGameClick},
    MainEntry{"PLAYGAMEMenu", "RESUMEGAME", "Resume Game", ResumeGameClick},
    MainEntry{"PLAYGAMEMenu", "PLAYOFFGAMEMENU", "Playoff Game", PlayoffGameClick},
    MainEntry{"ORGANIZEMENU", "ModifyTeamsMenu", "Team Information", TeamInformationClick},
    MainEntry{"ORGANIZEMENU", "ModifyTeams", "Rosters", OrganizeRostersClick},
    MainEntry{"ORGANIZEMENU", "MANAGERSMENU", "Managers", ManagersClick},
    MainEntry{"ORGANIZEMENU", "LEAGUERESETTOOLS", "League Tools", teams::OpenBBLEAGUERESETTOOLS},
    MainEntry{"ORGANIZEMENU", "RULESMENU", "Rules", RulesClick},
    MainEntry{"ORGANIZEMENU", "ERAMENU", "Historical Era Data", EraClick},
    MainEntry{"ORGANIZEMENU", "SCHEDULEMENU", "Schedule", ScheduleClick},
    MainEntry{"ORGANIZEMENU", "EditLeagueRecords", "League Records", OpenBBEditRecords},
    MainEntry{"ORGANIZEMENU", "EditAllTimeRecords", "All-Time Records", OpenAllTimeRecordsEditor},
    MainEntry{"ORGANIZEMENU", "GENERATELEAGUEDEFAULT", "Generate Default", nullptr, true},
    MainEntry{"GENERATELEAGUEDEFAULT", "DEFAULTPLAYERRATINGS", "Player Ratings", PlayerRatingsDefaultsClick},
    MainEntry{"GENERATELEAGUEDEFAULT", "DEFAULTMANAGERS", "Team Managers", ManagerDefaultsClick},
    MainEntry{"ORGANIZEMENU", "PLAYERSEARCHMENU", "Player Search", teams::OpenBBPLAYERSEARCH},
    MainEntry{"ORGANIZEMENU", "CAREERTOOLS", "Career Tools", nullptr},
    MainEntry{"ORGANIZEMENU", "MODELLEAGUEMENU", "Model League", teams::OpenBBMODEL},
    MainEntry{"ORGANIZEMENU", "CreateAllStarTeamsMenu", "Create All-Star Teams", teams::OpenBBCreateAllStarTeams},
    MainEntry{"ORGANIZEMENU", "MasterTransactions", "Transactions And Roster Tools", TransactionsClick},
    MainEntry{"ORGANIZEMENU", "LEAGUEADDRESSBOOK", "League Address Book", exchange::OpenBBLEAGUEADDRESSBOOK},
    MainEntry{"ORGANIZEMENU", "EditPlayerNicknamesMenu", "Edit Player Nicknames", OpenBBNicknameEdit},
    MainEntry{"ReportsMenu", "ReportsMainTeam", "Team", nullptr, true},
    MainEntry{"ReportsMainTeam", "TEAMREPORTS", "Team Reports", TeamReportsClick},
    MainEntry{"ReportsMainTeam", "TeamCompareMenu", "Team Compare", TeamCompareClick},
    MainEntry{"ReportsMainTeam", "TeamVersusTeamHistoryMenu", "Team vs Team Game Logs", season::OpenBbTeamVsTeamFromMenu},
    MainEntry{"ReportsMainTeam", "RosterAnalysisReport", "Roster Analysis", OpenBbRosterAnalysis},
    MainEntry{"ReportsMenu", "StandingsMainMenu", "Standings", nullptr, true},
    MainEntry{"StandingsMainMenu", "StandingsReports", "Standings - Replay", StandingsReportsClick},
    MainEntry{"StandingsMainMenu", "StandingsRealVsReplayMenu", "Standings - Replay/Real", StandingsRealVsReplayClick},
    MainEntry{"StandingsMainMenu", "StandingsReportReal", "Standings - Real", StandingsReportRealClick},
    MainEntry{"StandingsMainMenu", "StandingsByDateReport", "Standings By Date", OpenBBStandingsByDate},
    MainEntry{"ReportsMenu", "ReportsMainGames", "Games", nullptr, true},
    MainEntry{"ReportsMainGames", "GameRecapsMenu", "Game Recaps", reports::OpenBbGameRecaps},
    MainEntry{"ReportsMainGames", "BOXSEARCHMENU", "Box Search", season::OpenBBBOXSEARCH},
    MainEntry{"ReportsMainGames", "GameFilmsMenu", "Game Films", gamescreen::OpenBBGameFilms},
    MainEntry{"ReportsMenu", "LEAGUEREPORTS", "League", nullptr, true},
    MainEntry{"LEAGUEREPORTS", "HomeAndRoadRecordsByMonthMenu", "Home And Road Records By Month",
              season::OpenBBHomeAndRoadRecordsByMonth},
    MainEntry{"LEAGUEREPORTS", "TeamVsTeam", "Team Vs Team Chart", season::OpenBbTeamVsTeamGrid},
    MainEntry{"LEAGUEREPORTS", "LeagueGameReportsMenu", "League Games Played", season::OpenBbLeagueGamesSummary},
    MainEntry{"LEAGUEREPORTS", "SalaryReport", "Team Salaries", SalaryReportClick},
    MainEntry{"LEAGUEREPORTS", "AllStarReport", "All-Stars", nullptr, true},
    MainEntry{"AllStarReport", "AllStarLeague(1)", "Both Leagues", +[] { AllStarLeagueClick(1); }},
    MainEntry{"AllStarReport", "AllStarLeague(2)", "League 1", +[] { AllStarLeagueClick(2); }},
    MainEntry{"AllStarReport", "AllStarLeague(3)", "League 2", +[] { AllStarLeagueClick(3); }},
    MainEntry{"LEAGUEREPORTS", "RECORDSMENU", "Records", nullptr, true},
    MainEntry{"RECORDSMENU", "LeagueRecordsMenu", "League Records", nullptr, true},
    MainEntry{"LeagueRecordsMenu", "LeagueAllRecordsTop1", "All Records - Top 1", LeagueAllRecordsTop1Click},
    MainEntry{"LeagueRecordsMenu", "ALLINDIVIDUALRECORDS", "All Records - Top 5", AllIndividualRecordsClick},
    MainEntry{"LeagueRecordsMenu", "BATTINGRECORDS", "Individual &Batting", BattingRecordsClick},
    MainEntry{"LeagueRecordsMenu", "INDIVIDUALPITCHINGRECORDS", "Individual &Pitching", IndividualPitchingRecordsClick},
    MainEntry{"LeagueRecordsMenu", "INDIVIDUALFIELDINGRECORDS", "Individual &Fielding", IndividualFieldingRecordsClick},
    MainEntry{"LeagueRecordsMenu", "TeamRecordsLeague", "Team Records", TeamRecordsLeagueClick},
    MainEntry{"RECORDSMENU", "AllTimeRecordsMenu", "All-Time Records", nullptr, true},
    MainEntry{"AllTimeRecordsMenu", "AllTimeAllRecordsTop1", "All Records - Top 1", AllTimeAllRecordsTop1Click},
    MainEntry{"AllTimeRecordsMenu", "AllTimeAllRecords", "All Records - Top 5", AllTimeAllRecordsClick},
    MainEntry{"AllTimeRecordsMenu", "AllTimeIndividualBatting", "Individual Batting", AllTimeIndividualBattingClick},
    MainEntry{"AllTimeRecordsMenu", "AllTimeIndividualPitching", "Individual Pitching", AllTimeIndividualPitchingClick},
    MainEntry{"AllTimeRecordsMenu", "AllTimeIndividualFielding", "Individual Fielding", AllTimeIndividualFieldingClick},
    MainEntry{"AllTimeRecordsMenu", "TeamRecordsAllTime", "Team Records", TeamRecordsAllTimeClick},
    MainEntry{"LEAGUEREPORTS", "MainInjuryMenu", "Injuries", nullptr, true},
    MainEntry{"MainInjuryMenu", "CurrentInjuryMenu", "Current Injuries", CurrentInjuryClick},
    MainEntry{"MainInjuryMenu", "InjuryHistoryMenu", "Injury History", InjuryHistoryClick},
    MainEntry{"LEAGUEREPORTS", "TopPerformancesMenu", "Top Performances", nullptr, true},
    MainEntry{"TopPerformancesMenu", "TopPerformancesPlayer", "Player", TopPerformancesPlayerClick},
    MainEntry{"TopPerformancesMenu", "TopPerformancesTeam", "Team", TopPerformancesTeamClick},
    MainEntry{"LEAGUEREPORTS", "HittingStreaksMenu", "Hitting Streaks", HittingStreaksClick},
    MainEntry{"LEAGUEREPORTS", "ManagerOfTheYearMenu", "Manager Of The Year", ManagerOfTheYearClick},
    MainEntry{"LEAGUEREPORTS", "LeagueMemberDirectoryMENU", "League Members Directory", nullptr, true},
    MainEntry{"LeagueMemberDirectoryMENU", "ViewPrintLeagueDirectoryMENU", "View/Print", ViewLeagueDirectoryViewPrint},
    MainEntry{"LeagueMemberDirectoryMENU", "SaveAsSpreadSheetMENU", "Save As Spreadsheet", ViewLeagueDirectorySpreadsheet},
    MainEntry{"LEAGUEREPORTS", "HIGHLIGHTSMENU", "Highlights", gamescreen::OpenBBHIGHLIGHT},
    MainEntry{"LEAGUEREPORTS", "CREATEWEBSITE", "Create Website", OpenBBCREATEWEBSITE},
    MainEntry{"LEAGUEREPORTS", "NEWSMENU", "News", OpenBBNEWS},
    MainEntry{"ReportsMenu", "BatterVsPitcherAnalysisMenu", "Batter vs Pitcher Matchup Analysis",
              OpenBBBatterVsPitcherAnalysis},
    MainEntry{"ReportsMenu", kLegacyReportsMenu, "Legacy League", nullptr, true},
    MainEntry{kLegacyReportsMenu, "LegacyRetirementsMENU", "Retirements", teams::OpenLegacyRetirements},
    MainEntry{kLegacyReportsMenu, "LegacyRookiesMenu", "Rookies", teams::OpenLegacyRookies},
    MainEntry{"ReportsMenu", "QuickLeagueReportMenu", "Quick League Report", OpenBBQuickLeagueReport},
    MainEntry{"DraftMainMenu", "DraftPlayersMenu", "Draft Players", DraftPlayersClick},
    MainEntry{"DraftMainMenu", "ModifyDraftOrderMenu", "Draft Grid", OpenBBDRAFTORDER},
    MainEntry{"DraftMainMenu", "ModifyGeneralManagersMenu", "Modify General Managers", OpenBBDRAFTGENERALMANAGERS},
    MainEntry{"DraftMainMenu", "SetDraftEligibilityRulesMenu", "Set Draft Eligibility Rules", OpenBBDraftEligibility},
    MainEntry{"DraftMainMenu", "DeleteMultipleFreeAgentsMenu", "Free Agent Deletion Tool", teams::OpenBbDeleteBulkFreeAgents},
    MainEntry{"BallParksMainMenu", "ParkDataMenu", "Park Data", teams::OpenBBPARKS},
    MainEntry{"BallParksMainMenu", "ParkLayoutsMenuy", "Park Layouts", teams::OpenBBPARKALLIGN},
    MainEntry{"InternetMenu", "HOSTGAME", "Host Game Session", exchange::OpenBBINTERNEThost},
    MainEntry{"InternetMenu", "JOINGAME", "Join Game Session", exchange::OpenBBINTERNETclient},
    MainEntry{"InternetMenu", "FINDIPADDRESS", "Find IP Address", FindIpAddressClick},
    MainEntry{"InternetMenu", "INTERNETDISCONNECT", "Disconnect", InternetDisconnectClick},
    MainEntry{"InternetMenu", "OpenPort1452", "Open Windows Port 1452", OpenPort1452Click},
    MainEntry{"InternetMenu", "ForwardPort1452", "Forward Port 1452", nullptr},
    MainEntry{"InternetMenu", "VirtualNetworkHelpMenu", "Virtual Network Help", NetworkHelpMenuClick},
    MainEntry{"InternetMenu", "ZephraForumInternetPlayTipsMENU", "Zephra Forum Internet Play Tips",
              InternetPlayTipsMenuClick},
    MainEntry{"InternetMenu", "BBMAINMENUchat", "Chat", ChatMenuClick},
    MainEntry{"SETUPMENU", "GAMESETUPMENU", "Active Season", OpenBBSETUPFORM},
    MainEntry{"SETUPMENU", "GAMEPREFERENCESMENU", "Game Preferences", GamePreferencesClick},
    MainEntry{"SETUPMENU", "BOXSCOREPREFERENCES", "Box Score And Report Layouts", nullptr},
    MainEntry{"SETUPMENU", "INSTALLSEASON", "Install Season", exchange::OpenBBINSTALLSEASON},
    MainEntry{"SETUPMENU", "PlayByPlay", "Play-By-Play", narration::OpenBBDESCRIPTIONS},
    MainEntry{"SETUPMENU", "CustomSoundsMenu", "Custom Sounds", gamescreen::ShowBbSoundCustom},
    MainEntry{"ExportMenu", "EXPORTGAMES", "Export Games", exchange::OpenBBEXPORTGAMES},
    MainEntry{"ExportMenu", "ExportZipLeagueFilesMenu2", "Zip League Files", exchange::OpenBBZIPLEAGUEFILES},
    MainEntry{"UTILITIES", "ZIPLEAGUEFILES", "Zip League Files", exchange::OpenBBZIPLEAGUEFILES},
    MainEntry{"UTILITIES", "CreateBlankLeague", "Create Blank League", teams::OpenBBblankLeague},
    MainEntry{"UTILITIES", "CreateNewBlankTeamsMenu", "Create New Blank Teams", CreateNewBlankTeamsClick},
    MainEntry{"UTILITIES", "CreateNewDraftLeagueMenu", "Create New Draft League", teams::OpenBBCreateNewDraftLeague},
    MainEntry{"UTILITIES", "COPYDATABASEMENU", "Backup/Copy Current Database", CopyDatabaseClick},
    MainEntry{"UTILITIES", "CREATEPLAYOFFDATABASE", "Create Playoff Data Base", CreatePlayoffDatabaseClick},
    MainEntry{"UTILITIES", "SYNCHRONIZEMENU", "Synchronize League Files", SynchronizeClick},
    MainEntry{"UTILITIES", "CLEANFOLDER", "Clean League Folder", CleanFolderClick},
    MainEntry{"UTILITIES", "CleanPhotoLogoAndBallParkFolders",
              "Delete Unused Photo, Logo, Uniform, and Ballpark Files", OpenBBCleanPhotos},
    MainEntry{"UTILITIES", "ClearPreviousTeamReferencesMENU",
              "Delete Player Form References To Previous Team And Draft Round", ClearPreviousTeamReferencesClick},
    MainEntry{"UTILITIES", "DeleteLeagueFoldersMenu", "Delete League Folder(s)", teams::OpenBBDeleteLeagueFolders},
    MainEntry{"UTILITIES", "ClearPlayerOriginalTeamAbbreviationsMenu", "Clear Player Original Team Abbreviations",
              ClearPlayerOriginalTeamAbbreviationsClick},
    MainEntry{"UTILITIES", "EditTranslationEditorMenu", "Edit Narrator Translations", EditTranslationEditorMenuClick},
    MainEntry{"UTILITIES", "Clearlistofrecentseasons", "Clear List Of Recent Seasons", ClearRecentSeasons},
    MainEntry{"UTILITIES", "UpdateProjectionDataMenu", "Update Projection Data", exchange::OpenBBProjectionUpdate},
    MainEntry{"InstallMenu", "SeasonInstall2", "Season", exchange::OpenBBINSTALLSEASON},
    MainEntry{"InstallMenu", "ReinstallStadiumsPhotosMenu", "Reinstall Stadiums Photos", ReinstallStadiumPhotos},
    MainEntry{"InstallMenu", "ReinstallSoundFilesMenu", "Reinstall Sound Files", ReinstallSoundFiles},
    MainEntry{"InstallMenu", "ReinstallGenericTeamLogosMenu", "Reinstall Generic Team Logos",
              ReinstallGenericTeamLogos},
    MainEntry{"UserModsMenu", "BBmTeamReferenceModsMenu", "BBM Team Reference Mod Tools", exchange::OpenBBModTools},
    MainEntry{"UserModsMenu", "CreateUserImageZipFilesMenu", "Create User Image Zip Files",
              exchange::OpenBBModToolCreateZips},
    MainEntry{"UserModsMenu", "InstallUserImageZipFilesMenu", "Install User Image Zip Files",
              exchange::OpenBBModToolInstallZips},
    MainEntry{"UserModsMenu", "PlayerPhotoAssignmentsMenu", "Player Photo Assignments", nullptr, true},
    MainEntry{"PlayerPhotoAssignmentsMenu", "SavePlayerPhotoAssignmentsMenu", "Save Photo Assignments",
              SavePlayerPhotoAssignmentsMenuClick},
    MainEntry{"PlayerPhotoAssignmentsMenu", "RestorePlayerPhotoAssignmentsMenu", "Restore Photo Assignments",
              RestorePlayerPhotoAssignmentsMenuClick},
    MainEntry{"PlayerPhotoAssignmentsMenu", "ImportPhotosFromOtherLeague", "Import Photo Assignments From Past Season",
              teams::OpenBbImportPlayerPhotoAssignments},
    MainEntry{"UserModsMenu", "AboutModsMenu", "About Mods", AboutModsMenuClick},
    MainEntry{"HelpMenu", "BaseballManualMenu", "Baseball Manual", BaseballManualMenuClick},
    MainEntry{"HelpMenu", "ForumFAQMenu", "Zephra Forum FAQ", ForumFAQMenuClick},
    MainEntry{"HelpMenu", "CheckForGameUpdates2", "Check For Game Updates", CheckForGameUpdatesClick},
    MainEntry{"HelpMenu", "NewsLetterSignup2", "Orvel Quastin Sports Newsletter Sign-Up",
              NewsLetterSignupClick},
    MainEntry{"HelpMenu", "SocialPageMenu", "Orvel Quastin Sports On Social Media", SocialPageMenuClick},
    MainEntry{"HelpMenu", "HomePageMenu", "zephra-baseball.example", HomePageMenuClick},
    MainEntry{"HelpMenu", "ShopForBaseballSeasons", "Shop For Baseball Seasons", ShopForBaseballSeasonsClick},
    MainEntry{"HelpMenu", "FreeNewsLetterMENU", "FREE Newsletter", FreeNewsletter},
    MainEntry{"HelpMenu", "AboutMenu", "About", OpenBBabout},
};

// BarOpener finds these rows by their exact caption, so a caption changed here must change on the
// button too, and two rows with one caption would leave the second unreachable. The openers are
// not always those of the menu entry with a like name: "Exhibition" runs ExhibitionButtonClick
// here but ExhibitionGameClick in the Play menu, while "Rules" shares RulesClick and so keeps its
// refusal of internet clients.
constexpr std::array kBar{
    BarEntry{"Play", BarPlayClick},
    BarEntry{"Exhibition", ExhibitionButtonClick},
    BarEntry{"Rosters", BarRostersClick},
    BarEntry{"Coach/GM", teams::OpenBbGeneralManagerDashboard},
    BarEntry{"Draft", teams::OpenBBDRAFT},
    BarEntry{"Standings", BarStandingsClick},
    BarEntry{"Compare", BarCompareClick},
    BarEntry{"Team Stats", BarTeamStatsClick},
    BarEntry{"Leaders", OpenLeaderBoard},
    BarEntry{"Database", OpenPlayerDatabase},
    BarEntry{"Encyclopedia", BarEncyclopediaClick},
    BarEntry{"Rules", RulesClick},
    BarEntry{"Reset Tools", BarResetToolsClick},
    BarEntry{"Legacy", teams::OpenBBLegacyLeague},
    BarEntry{"Setup", BarSetupClick},
    BarEntry{"Season", BarSeasonClick},
};

// Position carries meaning: the entry number is the index plus one and must agree with the
// constants in openers.h. "Encyclopedia" at index 9 is kEncyclopediaEntry, 10. "Pitching" at index
// 2 is entry 3, for which OpenPlayerDatabaseOn reads kEntryLayouts[1], layout 3. Moving a caption
// without its constant would open another entry's report. The length is written out, so a row too
// many fails to compile, but a row too few leaves an empty caption at the end.
constexpr std::array<std::string_view, 15> kPlayersEntries{
    "Database",        "Batting",         "Pitching",        "Fielding",         "Replay vs Real Batting",
    "Replay vs Real Pitching", "Leader Boards", "Leaders By Date", "Playoff Leaders", "Encyclopedia",
    "Top Salaries",    "Top Ratings",     "All-Time Leaders", "Game Logs",       "What If"};

// Runs in step with kImportOpeners: the caption at an index belongs to the opener at the same
// index. Insert, move or remove a row in both arrays together, or a caption will open its
// neighbour's window.
constexpr std::array<std::string_view, 7> kImportEntries{
    "Games", "Managers", "Park Information From Previous Game Edition", "Team Colors, Nicknames, and Logos",
    "Player Photo Assignments From Past Season", "Historical Team Colors", "User Created Player Spreadsheet"};

// No slot may be null, because OpenImportEntry checks only the range before it calls. With the
// length fixed at 7, a forgotten row would still compile and leave a null pointer in the last
// slot, within the accepted range. The photo assignments opener also serves an entry of the "User
// Mods" menu, so a change to it reaches both places.
constexpr std::array<WindowOpener, 7> kImportOpeners{
    exchange::OpenBBIMPORTGAMES,
    exchange::OpenBBIMPORTCOACHES,
    teams::OpenBBImportParkLayouts,
    teams::OpenBBImportTeamColorsNicknamesLogos,
    teams::OpenBbImportPlayerPhotoAssignments,
    ImportHistoricalColors,
    exchange::OpenBbImportPlayerSpreadsheet};

}  // namespace

// The span views the constant array itself: nothing is copied, the caller owns nothing, and the
// view stays valid as long as the program runs.
std::span<const MainMenu> MainMenus() { return kMenus; }
// Rows come in table order, with submenus before their own entries, so a caller can build the
// whole tree in one forward pass and find each parent already made.
std::span<const MainEntry> MainEntries() { return kEntries; }

// Turns a button's caption into its opener without running it. "Leaders" gives OpenLeaderBoard;
// "leaders" or "Leaders " gives null, since case and spaces count.
WindowOpener BarOpener(std::string_view caption) {
  for (const BarEntry& entry : kBar) {
    // Compares the characters, not the pointers, so the caption may come from any buffer. The
    // first match wins.
    if (entry.Caption == caption) return entry.Open;
  }
  // Null is an ordinary answer, as for "Exit", so a caller must test the result before calling it.
  return nullptr;
}

// The caption at index i is the entry that ReportsSubPlayersClick knows as i + 1.
std::span<const std::string_view> PlayersEntries() { return kPlayersEntries; }
// The caption at index i is opened by OpenImportEntry(i + 1); passing the bare index would open
// the entry above, or nothing for the first.
std::span<const std::string_view> ImportEntries() { return kImportEntries; }

// Takes the number counted from 1, not the array index, and runs the opener at once, so for a
// modal window the call lasts until that window closes.
void OpenImportEntry(int index) {
  // The lower bound keeps index - 1 from going below zero, and the upper one comes from the array,
  // so it follows its length. Index 6 calls slot 5, ImportHistoricalColors; 0, -1 and 8 do
  // nothing. The cast keeps the comparison between signed numbers.
  if (index >= 1 && index <= static_cast<int>(kImportOpeners.size())) kImportOpeners[index - 1]();
}

void OpenBbOrvelsToolForm() { tools::OpenBbOrvelsToolForm(); }

}  // namespace zephra::shell
