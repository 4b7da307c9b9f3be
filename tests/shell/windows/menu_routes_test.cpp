/*
 * Checks, through Qt's real widgets, that triggering each control of five windows has the result
 * listed for it in a table. Walk gathers the controls and hands each one to Take, which performs
 * it, closes whatever appears and records the window classes in a Seen. Check then compares that
 * record with the Route found for the window and entry. The walk is driven by the controls found,
 * and rows are only looked up. Modal windows are handled by a callback registered before the
 * action that opens them, so walks of modal windows run inside such a callback.
 */
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMenu>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "support/source_folders.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/windows/stat_report_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/windows/roster_window.h"

// Every entry of the main window's menus and bar, the roster screen's menus
// and buttons, the scheduled-games window's menus and buttons, the playoffs
// window's commands and the game window's menus, taken the way a
// person takes it: the action triggered, the button clicked. Each entry
// opens its window or does its work.
// The tests' screen is 1024 by 768: every window opened lies inside it.
namespace zephra::shell {
namespace {

// The three outcomes a walk can tell apart. Take's record maps onto them in a fixed order: a
// control that was not enabled is Off, otherwise any recorded window makes it Open, and with no
// window at all it is Work. Work therefore says only that nothing opened, not what the entry
// changed.
enum class Does {
  Open,  // opens the window named
  Work,  // does its work: no window of its own
  Off,   // not offered here: the entry is disabled
};

// One expected outcome, found by the pair of Window and Entry. Both are needed, because names
// repeat across windows: "Command1" has a row under BBROSTER and another under BBPLAYOFFS. It
// stays a plain aggregate with defaults at the end, so a row can stop after its outcome, as
// {"BBMAIN", "EXITMENU", Does::Work} does, leaving Name empty and Yes at 0. The views point at
// string literals, which live as long as the program.
struct Route {
  // The class name without namespaces, spelled as the test passes it to Walk; the comparison is
  // exact and minds case.
  std::string_view Window;  // the window walked
  // Matches the key LeafEntries makes for a menu entry, or the object name of a button. An array
  // control carries its index in the name, as in "MainCommand(3)", so each element needs a row of
  // its own.
  std::string_view Entry;   // the control's name, or "Menu > Caption" for one without
  Does What;
  // Read for Open rows only. It has to equal what ClassOf returns for the window, so it is a class
  // name and not a title.
  std::string_view Name = {};  // the window opened
  // Walk turns this into that many true values in the dialogs' answer list before taking the
  // entry. ERAMENU has 1, so its list is a single true; a row that leaves it out gets an empty
  // list.
  int Yes = 0;                 // questions answered "yes" first
};

// clang-format off
constexpr Route kRoutes[] = {
    {"BBMAIN", "EXHIBTIONGAME", Does::Open, "BbGameTeams2009"},
    {"BBMAIN", "LeagueGame", Does::Open, "BbGameTeams2009"},
    {"BBMAIN", "SCHEDULEDGAME", Does::Open, "BBAUTOPLAY"},
    {"BBMAIN", "RESUMEGAME", Does::Open, "BBRESUMEGAME"},
    {"BBMAIN", "PLAYOFFGAMEMENU", Does::Open, "BBPLAYOFFS"},
    {"BBMAIN", "ModifyTeamsMenu", Does::Open, "BBMODIFYTEAMINFO"},
    {"BBMAIN", "ModifyTeams", Does::Open, "BBRosters2023"},
    {"BBMAIN", "MANAGERSMENU", Does::Open, "BBMANAGERform"},
    {"BBMAIN", "LEAGUERESETTOOLS", Does::Open, "BBLEAGUERESETTOOLS"},
    {"BBMAIN", "RULESMENU", Does::Open, "BBRULESFORM"},
    {"BBMAIN", "ERAMENU", Does::Open, "BBERAFORM", 1},
    {"BBMAIN", "SCHEDULEMENU", Does::Open, "BBSCHEDULEFORM"},
    {"BBMAIN", "EditLeagueRecords", Does::Open, "BBEditRecords"},
    {"BBMAIN", "EditAllTimeRecords", Does::Open, "BBEditRecords"},
    {"BBMAIN", "DEFAULTPLAYERRATINGS", Does::Open, "BBDEFAULTRATINGSFORM"},
    {"BBMAIN", "DEFAULTMANAGERS", Does::Open, "BBDEFAULTMANAGERS"},
    {"BBMAIN", "PLAYERSEARCHMENU", Does::Open, "BBPLAYERSEARCH"},
    {"BBMAIN", "MODELLEAGUEMENU", Does::Open, "BBMODEL"},
    {"BBMAIN", "CreateAllStarTeamsMenu", Does::Open, "BBCreateAllStarTeams"},
    {"BBMAIN", "MasterTransactions", Does::Open, "BBTransactions"},
    {"BBMAIN", "LEAGUEADDRESSBOOK", Does::Open, "BBLEAGUEADDRESSBOOK"},
    {"BBMAIN", "EditPlayerNicknamesMenu", Does::Open, "BBNicknameEdit"},
    {"BBMAIN", "ReportsSubPlayers(1)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(2)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(3)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(4)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(5)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(6)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "ReportsSubPlayers(7)", Does::Open, "BBleaderboard"},
    {"BBMAIN", "ReportsSubPlayers(8)", Does::Open, "BBLeadersByDate"},
    {"BBMAIN", "ReportsSubPlayers(9)", Does::Open, "BBLeadersByDate"},
    {"BBMAIN", "ReportsSubPlayers(10)", Does::Open, "BBENCYCLOPEDIA"},
    {"BBMAIN", "ReportsSubPlayers(11)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "ReportsSubPlayers(12)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "ReportsSubPlayers(13)", Does::Work},
    {"BBMAIN", "ReportsSubPlayers(14)", Does::Open, "BBplayerGAMELOGS"},
    {"BBMAIN", "ReportsSubPlayers(15)", Does::Open, "BBWHATIF"},
    {"BBMAIN", "TEAMREPORTS", Does::Open, "BBTEAMREPORTS"},
    {"BBMAIN", "TeamCompareMenu", Does::Open, "BBLEAGUEreports"},
    {"BBMAIN", "TeamVersusTeamHistoryMenu", Does::Open, "BbTeamVsTeam"},
    {"BBMAIN", "RosterAnalysisReport", Does::Open, "BbRosterAnalysis"},
    {"BBMAIN", "StandingsReports", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "StandingsRealVsReplayMenu", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "StandingsReportReal", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "StandingsByDateReport", Does::Open, "BBStandingsByDate"},
    {"BBMAIN", "GameRecapsMenu", Does::Open, "BbGameRecaps"},
    {"BBMAIN", "BOXSEARCHMENU", Does::Open, "BBBOXSEARCH"},
    {"BBMAIN", "GameFilmsMenu", Does::Open, "BBGameFilms"},
    {"BBMAIN", "HomeAndRoadRecordsByMonthMenu", Does::Open, "BBHomeAndRoadRecordsByMonth"},
    {"BBMAIN", "TeamVsTeam", Does::Open, "BbTeamVsTeamGrid"},
    {"BBMAIN", "LeagueGameReportsMenu", Does::Open, "BbLeagueGamesSummary"},
    {"BBMAIN", "SalaryReport", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllStarLeague(1)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllStarLeague(2)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllStarLeague(3)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "LeagueAllRecordsTop1", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "ALLINDIVIDUALRECORDS", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "BATTINGRECORDS", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "INDIVIDUALPITCHINGRECORDS", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "INDIVIDUALFIELDINGRECORDS", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "TeamRecordsLeague", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllTimeAllRecordsTop1", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllTimeAllRecords", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllTimeIndividualBatting", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllTimeIndividualPitching", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "AllTimeIndividualFielding", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "TeamRecordsAllTime", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "CurrentInjuryMenu", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "InjuryHistoryMenu", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "TopPerformancesPlayer", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "TopPerformancesTeam", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "HittingStreaksMenu", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "ManagerOfTheYearMenu", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "ViewPrintLeagueDirectoryMENU", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "SaveAsSpreadSheetMENU", Does::Work},
    {"BBMAIN", "HIGHLIGHTSMENU", Does::Work},
    {"BBMAIN", "CREATEWEBSITE", Does::Open, "BBCREATEWEBSITE"},
    {"BBMAIN", "NEWSMENU", Does::Open, "BBNEWS"},
    {"BBMAIN", "BatterVsPitcherAnalysisMenu", Does::Open, "BBBatterVsPitcherAnalysis"},
    {"BBMAIN", "LegacyRetirementsMENU", Does::Work},
    {"BBMAIN", "LegacyRookiesMenu", Does::Work},
    {"BBMAIN", "QuickLeagueReportMenu", Does::Open, "BBQuickLeagueReport"},
    {"BBMAIN", "DraftPlayersMenu", Does::Open, "BBDRAFT"},
    {"BBMAIN", "ModifyDraftOrderMenu", Does::Open, "BBDRAFTORDER"},
    {"BBMAIN", "ModifyGeneralManagersMenu", Does::Open, "BBDRAFTGENERALMANAGERS"},
    {"BBMAIN", "SetDraftEligibilityRulesMenu", Does::Open, "BBDraftEligibility"},
    {"BBMAIN", "DeleteMultipleFreeAgentsMenu", Does::Open, "BbDeleteBulkFreeAgents"},
    {"BBMAIN", "ParkDataMenu", Does::Open, "BBPARKS"},
    {"BBMAIN", "ParkLayoutsMenuy", Does::Open, "BBPARKALLIGN"},
    {"BBMAIN", "HOSTGAME", Does::Open, "BBINTERNEThost"},
    {"BBMAIN", "JOINGAME", Does::Open, "BBINTERNETclient"},
    {"BBMAIN", "FINDIPADDRESS", Does::Work},
    {"BBMAIN", "INTERNETDISCONNECT", Does::Work},
    {"BBMAIN", "OpenPort1452", Does::Work},
    {"BBMAIN", "ForwardPort1452", Does::Work},
    {"BBMAIN", "VirtualNetworkHelpMenu", Does::Work},
    {"BBMAIN", "ZephraForumInternetPlayTipsMENU", Does::Work},
    {"BBMAIN", "BBMAINMENUchat", Does::Off},
    {"BBMAIN", "GAMESETUPMENU", Does::Open, "BBSETUPFORM"},
    {"BBMAIN", "GAMEPREFERENCESMENU", Does::Open, "BBGAMESETUP"},
    {"BBMAIN", "BOXSCOREPREFERENCES", Does::Work},
    {"BBMAIN", "INSTALLSEASON", Does::Open, "BBINSTALLSEASON"},
    {"BBMAIN", "PlayByPlay", Does::Open, "BBDESCRIPTIONS"},
    {"BBMAIN", "CustomSoundsMenu", Does::Open, "BbSoundCustom"},
    {"BBMAIN", "ImportMenu(1)", Does::Open, "BBIMPORTGAMES"},
    {"BBMAIN", "ImportMenu(2)", Does::Open, "BBIMPORTCOACHES"},
    {"BBMAIN", "ImportMenu(3)", Does::Open, "BBImportParkLayouts"},
    {"BBMAIN", "ImportMenu(4)", Does::Open, "BBImportTeamColorsNicknamesLogos"},
    {"BBMAIN", "ImportMenu(5)", Does::Open, "BbImportPlayerPhotoAssignments"},
    {"BBMAIN", "ImportMenu(6)", Does::Work},
    {"BBMAIN", "ImportMenu(7)", Does::Open, "BbImportPlayerSpreadsheet"},
    {"BBMAIN", "EXPORTGAMES", Does::Open, "BBEXPORTGAMES"},
    {"BBMAIN", "ExportZipLeagueFilesMenu2", Does::Open, "BBZIPLEAGUEFILES"},
    {"BBMAIN", "ZIPLEAGUEFILES", Does::Open, "BBZIPLEAGUEFILES"},
    {"BBMAIN", "CreateBlankLeague", Does::Open, "BBblankLeague"},
    {"BBMAIN", "CreateNewBlankTeamsMenu", Does::Work},
    {"BBMAIN", "CreateNewDraftLeagueMenu", Does::Open, "BBCreateNewDraftLeague"},
    {"BBMAIN", "COPYDATABASEMENU", Does::Open, "BBCOPYDATABASE"},
    {"BBMAIN", "CREATEPLAYOFFDATABASE", Does::Work},
    {"BBMAIN", "SYNCHRONIZEMENU", Does::Work},
    {"BBMAIN", "CLEANFOLDER", Does::Work},
    {"BBMAIN", "CleanPhotoLogoAndBallParkFolders", Does::Open, "BBCleanPhotos"},
    {"BBMAIN", "ClearPreviousTeamReferencesMENU", Does::Work},
    {"BBMAIN", "DeleteLeagueFoldersMenu", Does::Open, "BBDeleteLeagueFolders"},
    {"BBMAIN", "ClearPlayerOriginalTeamAbbreviationsMenu", Does::Work},
    {"BBMAIN", "EditTranslationEditorMenu", Does::Open, "BBTranslationEditor"},
    {"BBMAIN", "Clearlistofrecentseasons", Does::Work},
    {"BBMAIN", "UpdateProjectionDataMenu", Does::Open, "BBProjectionUpdate"},
    {"BBMAIN", "SeasonInstall2", Does::Open, "BBINSTALLSEASON"},
    {"BBMAIN", "ReinstallStadiumsPhotosMenu", Does::Work},
    {"BBMAIN", "ReinstallSoundFilesMenu", Does::Work},
    {"BBMAIN", "ReinstallGenericTeamLogosMenu", Does::Work},
    {"BBMAIN", "BBmTeamReferenceModsMenu", Does::Open, "BBModTools"},
    {"BBMAIN", "CreateUserImageZipFilesMenu", Does::Open, "BBModToolCreateZips"},
    {"BBMAIN", "InstallUserImageZipFilesMenu", Does::Open, "BBModToolInstallZips"},
    {"BBMAIN", "ImportPhotosFromOtherLeague", Does::Open, "BbImportPlayerPhotoAssignments"},
    {"BBMAIN", "SavePlayerPhotoAssignmentsMenu", Does::Work},
    {"BBMAIN", "RestorePlayerPhotoAssignmentsMenu", Does::Work},
    {"BBMAIN", "AboutModsMenu", Does::Work},
    {"BBMAIN", "BaseballManualMenu", Does::Work},
    {"BBMAIN", "ForumFAQMenu", Does::Work},
    {"BBMAIN", "CheckForGameUpdates2", Does::Work},
    {"BBMAIN", "NewsLetterSignup2", Does::Work},
    {"BBMAIN", "SocialPageMenu", Does::Work},
    {"BBMAIN", "HomePageMenu", Does::Work},
    {"BBMAIN", "ShopForBaseballSeasons", Does::Work},
    {"BBMAIN", "FreeNewsLetterMENU", Does::Work},
    {"BBMAIN", "AboutMenu", Does::Open, "BBabout"},
    {"BBMAIN", "EXITMENU", Does::Work},
    {"BBMAIN", "MainCommand(0)", Does::Open, "BBAUTOPLAY"},
    {"BBMAIN", "MainCommand(1)", Does::Open, "BbGameTeams2009"},
    {"BBMAIN", "MainCommand(2)", Does::Open, "BBRosters2023"},
    {"BBMAIN", "MainCommand(3)", Does::Open, "BbGeneralManagerDashboard"},
    {"BBMAIN", "MainCommand(4)", Does::Open, "BBDRAFT"},
    {"BBMAIN", "MainCommand(5)", Does::Open, "BBSTATREPORT"},
    {"BBMAIN", "MainCommand(6)", Does::Open, "BBLEAGUEreports"},
    {"BBMAIN", "MainCommand(7)", Does::Open, "BBTEAMREPORTS"},
    {"BBMAIN", "MainCommand(8)", Does::Open, "BBleaderboard"},
    {"BBMAIN", "MainCommand(9)", Does::Open, "BBVIEWDATABASE"},
    {"BBMAIN", "MainCommand(10)", Does::Open, "BBENCYCLOPEDIA"},
    {"BBMAIN", "MainCommand(11)", Does::Open, "BBRULESFORM"},
    {"BBMAIN", "MainCommand(12)", Does::Open, "BBLEAGUERESETTOOLS"},
    {"BBMAIN", "MainCommand(13)", Does::Open, "BBLegacyLeague"},
    {"BBMAIN", "MainCommand(14)", Does::Open, "BBGAMESETUP"},
    {"BBMAIN", "MainCommand(15)", Does::Open, "BBSETUPFORM"},
    {"BBMAIN", "MainCommand(16)", Does::Work},
    {"BBROSTER", "EXITROSTER", Does::Work},
    {"BBROSTER", "QUITGAMEMENU", Does::Off},
    {"BBROSTER", "VIEWROSTERMENU", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "ExportRostertoCSVMenu", Does::Open, "BBCsv"},
    {"BBROSTER", "ViewTransactions", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "InjuryHistoryMenu", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "ViewPrintPreSetCommand", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "DailyReportCommand", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "ViewStartsByPositionCommand", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "StartsByPositionMenu", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "RosterAnalysisMenu", Does::Open, "BbRosterAnalysisTEAM"},
    {"BBROSTER", "BatterVsPitcherMatchupAnalysisMenu", Does::Open, "BBBatterVsPitcherAnalysis"},
    {"BBROSTER", "BbTeamVsTeamMenu", Does::Open, "BbTeamVsTeam"},
    {"BBROSTER", "CommandCards", Does::Open, "BbPlayerCardsALL"},
    {"BBROSTER", "PrintPlayerCards", Does::Open, "BBPrintPlayerCards"},
    {"BBROSTER", "ExportStartingPitchersMenu", Does::Open, "BBCsv"},
    {"BBROSTER", "ExportMAnagerMenu", Does::Open, "BBExportManager"},
    {"BBROSTER", "ImportManagerMenu", Does::Open, "BBIMPORTCOACHES"},
    {"BBROSTER", "EMAILMANAGERMENU", Does::Work},
    {"BBROSTER", "CreateSavedLineupsMenu", Does::Work},
    {"BBROSTER", "UsageAlertsMenu", Does::Open, "BBSTATREPORT"},
    {"BBROSTER", "PLAYERUSAGEMENU", Does::Work},
    {"BBROSTER", "MANAGERMENU", Does::Open, "BBMANAGERform"},
    {"BBROSTER", "ClearDailyLineups", Does::Work},
    {"BBROSTER", "ClearDailyPositionPlayersMenu", Does::Work},
    {"BBROSTER", "ClearDailyPitchersMenu", Does::Work},
    {"BBROSTER", "DAYSOFF", Does::Work},
    {"BBROSTER", "RELEASEALLPLAYERS", Does::Work},
    {"BBROSTER", "SetAllPlayersActiveMenu", Does::Work},
    {"BBROSTER", "RosterLimitCt(1)", Does::Work},
    {"BBROSTER", "RosterLimitCt(2)", Does::Work},
    {"BBROSTER", "AlowComputerGMtoMakeRosterChangesMenu", Does::Work},
    {"BBROSTER", "DeletePlayerNotesMenu", Does::Work},
    {"BBROSTER", "ResetPlayerNotesMenu", Does::Work},
    {"BBROSTER", "ResetPlayerNicknamesMenu", Does::Work},
    {"BBROSTER", "RESETSTATS", Does::Work},
    {"BBROSTER", "CreatePlayer2010", Does::Work},
    {"BBROSTER", "DraftPlayer2010", Does::Open, "BBDRAFT"},
    {"BBROSTER", "ImportPlayer2010", Does::Open, "BBImportPlayer"},
    {"BBROSTER", "DeleteReleaseMultiplePlayersMenu", Does::Open, "BBMoveMultiplePlayers"},
    {"BBROSTER", "EDITGENERAL", Does::Open, "BBEDITGENERAL"},
    {"BBROSTER", "EDITBATTING", Does::Open, "BbEditZ"},
    {"BBROSTER", "EDITPITCHING", Does::Open, "BbEditZ"},
    {"BBROSTER", "EDITFIELDING", Does::Open, "BbEditZ"},
    {"BBROSTER", "BATTINGVERSUSLEFTY", Does::Open, "BbEditZ"},
    {"BBROSTER", "BATTINGVERSUSRIGHTY", Does::Open, "BbEditZ"},
    {"BBROSTER", "PITCHINGVERSUSLEFTY", Does::Open, "BbEditZ"},
    {"BBROSTER", "PITCHINGVERSUSRIGHTY", Does::Open, "BbEditZ"},
    {"BBROSTER", "EDITBATTERPITCHERDISPLAY", Does::Open, "BBEDITDISPLAY"},
    {"BBROSTER", "ModifyTeamMenu", Does::Open, "BBMODIFYTEAMINFO"},
    {"BBROSTER", "PlayerPhotosMenu", Does::Open, "BBPHOTOS"},
    {"BBROSTER", "PhotosCheck", Does::Work},
    {"BBROSTER", "DisplayCheck", Does::Work},
    {"BBROSTER", "ScrollRightButton", Does::Work},
    {"BBROSTER", "ComputerGenerateSavedLineupsCommand", Does::Work},
    {"BBROSTER", "CLEARCommand", Does::Work},
    {"BBROSTER", "CancelChangesCommand", Does::Off},
    {"BBROSTER", "ComputerCommand", Does::Work},
    {"BBROSTER", "CompVsCommand(1)", Does::Work},
    {"BBROSTER", "CompVsCommand(2)", Does::Work},
    {"BBROSTER", "OPPONENTCommand", Does::Off},
    {"BBROSTER", "Command1", Does::Work},
    {"BBAUTOPLAY", "LeagueDisplaySubMenu(0)", Does::Work},
    {"BBAUTOPLAY", "LeagueDisplaySubMenu(1)", Does::Work},
    {"BBAUTOPLAY", "LeagueDisplaySubMenu(2)", Does::Work},
    {"BBAUTOPLAY", "ComputerVsComputerSubMenu(0)", Does::Work},
    {"BBAUTOPLAY", "ComputerVsComputerSubMenu(1)", Does::Work},
    {"BBAUTOPLAY", "TenMinuteTickerMenu", Does::Work},
    {"BBAUTOPLAY", "Tools > Game Preferences", Does::Open, "BBGAMESETUP"},
    {"BBAUTOPLAY", "Tools > League Rules", Does::Open, "BBRULESFORM"},
    {"BBAUTOPLAY", "Tools > Set All Managers To Computer(C)", Does::Work},
    {"BBAUTOPLAY", "Tools > Set All Managers To Human(H)", Does::Work},
    {"BBAUTOPLAY", "Tools > Set All Home Managers To Human(H)", Does::Work},
    {"BBAUTOPLAY", "PlayDayCommand(1)", Does::Open, "BBGAMESETUP"},
    {"BBAUTOPLAY", "PlayDayCommand(2)", Does::Work},
    {"BBAUTOPLAY", "PlayDayCommand(3)", Does::Work},
    {"BBAUTOPLAY", "PlayDayCommand(4)", Does::Work},
    {"BBAUTOPLAY", "PauseCommand", Does::Work},
    {"BBAUTOPLAY", "CancelCommand", Does::Work},
    {"BBAUTOPLAY", "OpeningCheck", Does::Work},
    {"BBAUTOPLAY", "PlayHumanGamesLastCheck", Does::Work},
    {"BBAUTOPLAY", "AltTCommand", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(0)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorRecordLabel(0)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(0)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(0)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeRecordLabel(0)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeGameCoachCommand(0)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(0)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(0)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(0)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(1)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorRecordLabel(1)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(1)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(1)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeRecordLabel(1)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeGameCoachCommand(1)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(1)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(1)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(1)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(2)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorRecordLabel(2)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(2)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(2)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeRecordLabel(2)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeGameCoachCommand(2)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(2)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(2)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(2)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(3)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorRecordLabel(3)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(3)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(3)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeRecordLabel(3)", Does::Open, "BBROSTER"},
    {"BBAUTOPLAY", "HomeGameCoachCommand(3)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(3)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(3)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(3)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(4)", Does::Work},
    {"BBAUTOPLAY", "VisitorRecordLabel(4)", Does::Work},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(4)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(4)", Does::Work},
    {"BBAUTOPLAY", "HomeRecordLabel(4)", Does::Work},
    {"BBAUTOPLAY", "HomeGameCoachCommand(4)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(4)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(4)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(4)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(5)", Does::Work},
    {"BBAUTOPLAY", "VisitorRecordLabel(5)", Does::Work},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(5)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(5)", Does::Work},
    {"BBAUTOPLAY", "HomeRecordLabel(5)", Does::Work},
    {"BBAUTOPLAY", "HomeGameCoachCommand(5)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(5)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(5)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(5)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(6)", Does::Work},
    {"BBAUTOPLAY", "VisitorRecordLabel(6)", Does::Work},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(6)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(6)", Does::Work},
    {"BBAUTOPLAY", "HomeRecordLabel(6)", Does::Work},
    {"BBAUTOPLAY", "HomeGameCoachCommand(6)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(6)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(6)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(6)", Does::Work},
    {"BBAUTOPLAY", "VisitorLabel(7)", Does::Work},
    {"BBAUTOPLAY", "VisitorRecordLabel(7)", Does::Work},
    {"BBAUTOPLAY", "VisitorGameCoachCommand(7)", Does::Work},
    {"BBAUTOPLAY", "HomeLabel(7)", Does::Work},
    {"BBAUTOPLAY", "HomeRecordLabel(7)", Does::Work},
    {"BBAUTOPLAY", "HomeGameCoachCommand(7)", Does::Work},
    {"BBAUTOPLAY", "DayNightLabel(7)", Does::Work},
    {"BBAUTOPLAY", "GamePlayCommand(7)", Does::Work},
    {"BBAUTOPLAY", "GameAutoCommand(7)", Does::Work},
    {"BBPLAYOFFS", "QuickPlayBracketCommand", Does::Work},
    {"BBPLAYOFFS", "QuickPlayRoundCommand", Does::Work},
    {"BBPLAYOFFS", "Command1", Does::Work},
    {"BBPLAYOFFS", "PlayoffLeadersCommand", Does::Work},
    {"BBPLAYOFFS", "Command3", Does::Open, "BbPlayoffFormat"},
    {"BBPLAYOFFS", "ClearSeedingsCommand", Does::Work},
    {"BBPLAYOFFS", "SetPairingsCommand", Does::Work},
    {"BBPLAYOFFS", "ClearPlayoffsCommand", Does::Work},
    {"BBPLAYOFFS", "ReSeedCheck", Does::Work},
    {"BBPLAYOFFS", "UpdateRecordsCheck", Does::Work},
    {"BBPLAYOFFS", "GameCommand(1)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(1)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(1)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(2)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(2)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(2)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(3)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(3)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(3)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(4)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(4)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(4)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(5)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(5)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(5)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(6)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(6)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(6)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(7)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(7)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(7)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(8)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(8)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(8)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(9)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(9)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(9)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(10)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(10)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(10)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(11)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(11)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(11)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(12)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(12)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(12)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(13)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(13)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(13)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(14)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(14)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(14)", Does::Work},
    {"BBPLAYOFFS", "GameCommand(15)", Does::Off},
    {"BBPLAYOFFS", "AutoPlayCommand(15)", Does::Off},
    {"BBPLAYOFFS", "BoxCommand(15)", Does::Work},
    {"BBPLAYGAME", "OPTIONSETUP", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "MOUNDTRIPMENU", Does::Work},
    {"BBPLAYGAME", "DeleteLastPlayMenu", Does::Off},
    {"BBPLAYGAME", "VISITORLINEUP", Does::Work},
    {"BBPLAYGAME", "HOMELINEUP", Does::Work},
    {"BBPLAYGAME", "VisitorBullpenMenu", Does::Open, "BBQUICKBULLPEN"},
    {"BBPLAYGAME", "HomeBullpenMenu", Does::Open, "BBQUICKBULLPEN"},
    {"BBPLAYGAME", "SoundEffectsMenu", Does::Work},
    {"BBPLAYGAME", "MSNarratorMenu", Does::Work},
    {"BBPLAYGAME", "EditNarratorTranslationsMenu", Does::Open, "BBTranslationEditor"},
    {"BBPLAYGAME", "ResetDisplay", Does::Work},
    {"BBPLAYGAME", "VIEWREPLAY", Does::Work},
    {"BBPLAYGAME", "SAVEHIGHLIGHTMENU", Does::Work},
    {"BBPLAYGAME", "RulesMenu", Does::Open, "BBRULESFORM"},
    // Off outside an internet game; in one it opens the chat (the two-instance game).
    {"BBPLAYGAME", "CHATMENU", Does::Off},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(1)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(2)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(3)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(4)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(5)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(6)", Does::Work},
    {"BBPLAYGAME", "DisplayFielderLabelsMenu(7)", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(1)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(2)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(3)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(4)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(5)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(6)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(7)", Does::Work},
    {"BBPLAYGAME", "DisplayChalkboardLabelsMenu(8)", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "PlayerPhotosMenu(1)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(2)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(3)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(4)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(5)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(6)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(7)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(8)", Does::Work},
    {"BBPLAYGAME", "PlayerPhotosMenu(9)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(1)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(2)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(3)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(4)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(5)", Does::Work},
    {"BBPLAYGAME", "DisplayScoreboardMenu(6)", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "DisplayMiscMenu(1)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(2)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(3)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(4)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(5)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(6)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(7)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(8)", Does::Open, "BBDualMonitor"},
    {"BBPLAYGAME", "DisplayMiscMenu(9)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(10)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(11)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(12)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(13)", Does::Work},
    {"BBPLAYGAME", "DisplayMiscMenu(14)", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "BallParkLayout", Does::Open, "BBPARKALLIGN"},
    {"BBPLAYGAME", "OpeningPlayBallMessageMenu", Does::Work},
    {"BBPLAYGAME", "LineupMenu(1)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(2)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(3)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(4)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(5)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(6)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(7)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(8)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(9)", Does::Work},
    {"BBPLAYGAME", "LineupMenu(10)", Does::Work},
    {"BBPLAYGAME", "BattingLeadersGame", Does::Work},
    {"BBPLAYGAME", "PitchingLeadersGame", Does::Work},
    {"BBPLAYGAME", "StandingsGame", Does::Work},
    {"BBPLAYGAME", "SCORESHEETMENU", Does::Work},
    {"BBPLAYGAME", "BOXSCOREMENU", Does::Work},
    {"BBPLAYGAME", "PlayByPlayMenu", Does::Open, "BBSTATREPORT"},
    {"BBPLAYGAME", "WeatherMenu", Does::Open, "BBWEATHER"},
    {"BBPLAYGAME", "TICKERMENU", Does::Work},
    {"BBPLAYGAME", "MatchupAnalysisMenu", Does::Open, "BBBatterVsPitcherAnalysis"},
    {"BBPLAYGAME", "TeamVsTeamMenu", Does::Open, "BbTeamVsTeam"},
    {"BBPLAYGAME", "BallParkInfoMenu", Does::Open, "BBBALLPARKINFO"},
    {"BBPLAYGAME", "GamePreferencesQuick", Does::Open, "BBGAMESETUP"},
    {"BBPLAYGAME", "QuickChalkboard", Does::Work},
    {"BBPLAYGAME", "ChalkboardIconSizeSubMenu(0)", Does::Work},
    {"BBPLAYGAME", "ChalkboardIconSizeSubMenu(1)", Does::Work},
    {"BBPLAYGAME", "ChalkboardIconSizeSubMenu(2)", Does::Work},
    {"BBPLAYGAME", "ChalkboardIconSizeSubMenu(3)", Does::Work},
    {"BBPLAYGAME", "QuickScreenSizeMenu", Does::Work},
    {"BBPLAYGAME", "QuickShortLongPBP", Does::Work},
    {"BBPLAYGAME", "LineupDisplaySubMenu(0)", Does::Work},
    {"BBPLAYGAME", "LineupDisplaySubMenu(1)", Does::Work},
    {"BBPLAYGAME", "LineupDisplaySubMenu(2)", Does::Work},
    {"BBPLAYGAME", "LineupDisplaySubMenu(3)", Does::Work},
    {"BBPLAYGAME", "LineupDisplaySubMenu(4)", Does::Work},
    {"BBPLAYGAME", "PitchByPitchMenu", Does::Work},
    {"BBPLAYGAME", "BallParkLayoutMenu2", Does::Open, "BBPARKALLIGN"},
    {"BBPLAYGAME", "QuickZoomInning(1)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(2)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(3)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(4)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(5)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(6)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(7)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(8)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(9)", Does::Open, "BBSTATREPORT"},
    {"BBPLAYGAME", "QuickZoomInning(10)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(11)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(12)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(13)", Does::Work},
    {"BBPLAYGAME", "QuickZoomInning(14)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(15)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(16)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(17)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(18)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(19)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(20)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(21)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(22)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(23)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(24)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(25)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(26)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(27)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(28)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(29)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(30)", Does::Off},
    {"BBPLAYGAME", "QuickZoomInning(31)", Does::Off},
    {"BBPLAYGAME", "PauseOptionMenu(1)", Does::Work},
    {"BBPLAYGAME", "PauseOptionMenu(2)", Does::Work},
    {"BBPLAYGAME", "PauseOptionMenu(3)", Does::Work},
    {"BBPLAYGAME", "PauseOptionMenu(4)", Does::Work},
    {"BBPLAYGAME", "PauseOptionMenu(5)", Does::Work},
    {"BBPLAYGAME", "PauseOptionMenu(6)", Does::Work},
    {"BBPLAYGAME", "QuickRulesMenu", Does::Open, "BBRULESFORM"},
    {"BBPLAYGAME", "QuickMatchupAnalysisMenu", Does::Open, "BBBatterVsPitcherAnalysis"},
};
// clang-format on

// The class of a window without its namespaces.
std::string ClassOf(const QObject* object) {
  // The steps below need a non-null object, since typeid on a dereferenced pointer looks up the
  // dynamic type. That lookup is what makes a plain QWidget pointer give the name of the derived
  // window class.
  int status = 0;
  const char* mangled = typeid(*object).name();
  // __cxa_demangle allocates its result with malloc when it is given no buffer, so it must be
  // released with std::free and not with delete. On failure it returns null and sets a non-zero
  // status, and the next line then falls back to the mangled name instead of reading the null
  // pointer.
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string text = status == 0 ? name.get() : mangled;
  // Cutting after the last "::" turns "zephra::shell::BBMAIN" into "BBMAIN", the +2 stepping over
  // the two colons. A name with no namespace, such as "QMenu", is returned whole. Classes of the
  // same name in two namespaces become equal here, so the table cannot tell them apart.
  const std::size_t colons = text.rfind("::");
  return colons == std::string::npos ? text : text.substr(colons + 2);
}

// What an entry did: the windows it opened (modal or not) and each opened
// window whose frame runs off its screen's free area.
struct Seen {
  // In the order they were recorded: the modal window caught during the action comes first, then
  // those found still open afterwards. RowFor relies on this when it suggests the front one.
  std::vector<std::string> Windows;
  // Ready-made texts for the failure message, since the window is already hidden when Check reads
  // them. Empty means every recorded frame fitted.
  std::vector<std::string> Outside;
  // Whether the entry could be taken at all. Take overwrites it with what the action returned;
  // ExpectInside leaves the default, as it takes no entry.
  bool Enabled = true;
};

// Size first, then position, so a full screen reads "1024x768 at 0,0". CheckFrame prints the frame
// and the area in this form side by side.
std::string Shown(const QRect& rect) {
  return std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " at " + std::to_string(rect.x()) + "," +
         std::to_string(rect.y());
}

// A window just opened: its frame, title bar and borders included, lies
// inside its screen's free area, or the entry's row tells where it runs off.
void CheckFrame(QWidget* window, Seen& seen) {
  // Has to be called while the window is still open and placed, which is why its callers measure
  // before they hide.
  const QRect area = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  // An edge that touches the area's edge still counts as inside. In an area of 1024x768 at 0,0, a
  // frame of 300x200 at 724,100 covers columns 724 to 1023 and fits, while the same frame at
  // 725,100 reaches column 1024 and is recorded. Nothing fails here; the callers turn the recorded
  // texts into test failures.
  if (!area.contains(frame)) seen.Outside.push_back(ClassOf(window) + " " + Shown(frame) + " on " + Shown(area));
}

// Take calls this before and after an entry and treats the difference as what the entry left open.
// The pointers serve for comparison within one Take and own nothing.
std::set<QWidget*> ShownWindows() {
  std::set<QWidget*> shown;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // topLevelWidgets also lists windows that exist but are hidden, among them ones an earlier
    // Take hid, so visibility has to be tested. Popup menus are top-level widgets too, and without
    // the cast an entry that shows one would be recorded as opening a window named "QMenu".
    if (widget->isVisible() && qobject_cast<QMenu*>(widget) == nullptr) shown.insert(widget);
  }
  return shown;
}

// Takes the entry, closing what it opens: the first modal window at once,
// one that opens inside it unseen, a window left open after it.
Seen Take(const std::function<bool()>& take) {
  // Filled in by reference from the callback below, so the callback must be gone before this
  // function returns.
  Seen seen;
  // The snapshot has to come before the action. It holds the walked window itself and the main
  // window behind it, which would otherwise be reported as opened by each entry.
  const std::set<QWidget*> before = ShownWindows();
  // The game's preferences refuse to close in a game: a person leaves them
  // by "Play!", or the game window opens them again at once.
  platform::ActOnNextModal([&seen](QWidget* window) {
    // The class is recorded before anything is clicked or hidden, as the special case below reads
    // it back from the end of the list.
    seen.Windows.push_back(ClassOf(window));
    CheckFrame(window, seen);
    // Both conditions matter. Outside a game the same window is simply hidden like any other, so a
    // stale GameInProgress flag would change how this entry is left; OutOfAGame clears it for the
    // main window's walk.
    if (seen.Windows.back() == "BBGAMESETUP" && game::Game().GameInProgress) {
      window->findChild<QPushButton*>("Command1")->click();
    }
    // The click above may already have closed the window. Hiding it here also keeps it out of the
    // search for windows left open, which would record it a second time.
    if (window->isVisible()) window->hide();
  });
  // A modal window that opens during this call is met by the callback before the call returns, so
  // its class is already in the list by the next line.
  seen.Enabled = take();
  // Lets queued events run, so that a window opened by a delayed call appears within this entry's
  // record and not the next one's. The callback is still registered at this point and can meet a
  // modal window that opens this late.
  QApplication::processEvents();
  // An entry that opened no modal window leaves the callback unused. It is replaced by an empty
  // one, because it holds a reference to this call's `seen` and would otherwise be waiting for a
  // later entry's window.
  platform::ActOnNextModal({});
  // What is visible now but was not in the snapshot was opened without being modal, or was left
  // behind. Each is recorded, measured and hidden, so the next entry starts with the same windows
  // on screen.
  for (QWidget* window : ShownWindows()) {
    if (before.contains(window)) continue;
    seen.Windows.push_back(ClassOf(window));
    CheckFrame(window, seen);
    window->hide();
  }
  return seen;
}

// Writes the record as a line of source that can be pasted into kRoutes, for instance {"BBMAIN",
// "AboutMenu", Does::Open, "BBabout"}, with its closing comma. Only the first window is named, and
// the count of "yes" answers is not written, so an entry that needs them must have that number
// added by hand.
std::string RowFor(std::string_view window, const std::string& entry, const Seen& seen) {
  std::string row = "{\"" + std::string(window) + "\", \"" + entry + "\", ";
  // Tested first, since a control that was not enabled records no window either and would
  // otherwise come out as Work.
  if (!seen.Enabled) return row + "Does::Off},";
  if (!seen.Windows.empty()) return row + "Does::Open, \"" + seen.Windows.front() + "\"},";
  return row + "Does::Work},";
}

// A plain search in table order, so the first of two rows with the same key would win. The pointer
// goes into the static table and stays valid; null means the entry has no row, which Check reports
// as a failure while Walk merely gives it no answers.
const Route* RouteOf(std::string_view window, const std::string& entry) {
  for (const Route& route : kRoutes) {
    if (route.Window == window && route.Entry == entry) return &route;
  }
  return nullptr;
}

// Checks what the entry did against its row; an entry without a row fails
// with the row it needs.
void ExpectInside(QWidget* window) {
  // This serves the windows the walks start from, which Take leaves out because they are already
  // on screen when it makes its snapshot. Their frames would go unchecked without it.
  Seen seen;
  CheckFrame(window, seen);
  for (const std::string& outside : seen.Outside) ADD_FAILURE() << outside;
}

// Frames are reported first and whatever the row says, so an entry with a missing or wrong row
// still tells about a window running off the screen. The expectations do not stop the test, so one
// run lists each mismatch it meets.
void Check(std::string_view window, const std::string& entry, const Seen& seen) {
  for (const std::string& outside : seen.Outside) ADD_FAILURE() << window << " " << entry << " opens " << outside;
  const Route* route = RouteOf(window, entry);
  if (route == nullptr) {
    // The message carries the line RowFor builds from what was observed. Read it before pasting
    // it: it states what the entry did, which is not necessarily what it is meant to do.
    ADD_FAILURE() << "no row for " << window << " " << entry << "; it did: " << RowFor(window, entry, seen);
    return;
  }
  const std::string name(route->Name);
  switch (route->What) {
    // Returns instead of breaking out, because the expectation after the switch wants the entry
    // enabled, the opposite of this row.
    case Does::Off:
      EXPECT_FALSE(seen.Enabled) << entry;
      return;
    case Does::Open:
      // The named window may stand anywhere in the list, so an entry that opens a second window
      // besides it still passes. The list itself is shown through RowFor only as its first member.
      EXPECT_TRUE(std::ranges::find(seen.Windows, name) != seen.Windows.end())
          << entry << " opens " << name << "; it did: " << RowFor(window, entry, seen);
      break;
    case Does::Work:
      // Stricter than the Open case: a single recorded window fails it, including a modal message
      // shown as a window of its own, if it reaches the callback or stays open.
      EXPECT_TRUE(seen.Windows.empty()) << entry << "; it did: " << RowFor(window, entry, seen);
      break;
  }
  // Needed for Work rows above all. A disabled entry records no window, so it would satisfy the
  // empty list above; only this line tells an entry that did its work from one that could not be
  // taken.
  EXPECT_TRUE(seen.Enabled) << entry;
}

// The leaf entries of a menu bar or menu, each with its key: its name, or
// its menu's and its own caption when it has no name.
void LeafEntries(const QList<QAction*>& actions, const QString& menu, std::vector<std::pair<std::string, QAction*>>& out) {
  // Depth first and in menu order, so entries are taken from top to bottom as they stand in the
  // menus. The order matters where one entry changes state that a later one sees.
  for (QAction* action : actions) {
    // Hidden entries are left out because a person cannot reach them, and a hidden submenu takes
    // its whole content with it. Disabled entries are kept on purpose, as the Off rows need them.
    if (action->isSeparator() || !action->isVisible()) continue;
    // An action that carries a menu only opens that menu, so it gets no key and needs no row. Its
    // caption is handed down as the prefix for unnamed entries below; only the nearest menu is
    // used, not the whole path.
    if (action->menu() != nullptr) {
      LeafEntries(action->menu()->actions(), action->text().remove('&'), out);
      continue;
    }
    // The ampersand marks the keyboard shortcut letter in Qt captions and is dropped from both
    // parts. "&League Rules" in a menu "&Tools" would give "Tools > League Rules". With an object
    // name present the caption plays no part, so rewording it leaves the row valid.
    const QString key = action->objectName().isEmpty() ? menu + " > " + action->text().remove('&') : action->objectName();
    out.emplace_back(key.toStdString(), action);
  }
}

// Walks every menu entry of `window` and every named button of `buttons`,
// `before` putting the state back before each; the number walked.
int Walk(std::string_view name, QWidget* window, test::RecordingDialogs& dialogs, const std::function<void()>& before,
         const std::vector<std::string>& buttons = {}) {
  // The entries are gathered once, before the first is taken. An entry that a command adds to a
  // menu later on is not walked.
  std::vector<std::pair<std::string, QAction*>> entries;
  // A window without a menu bar gives an empty list, and only its buttons are walked.
  if (auto* bar = window->findChild<QMenuBar*>()) LeafEntries(bar->actions(), {}, entries);
  int walked = 0;
  // Runs before each entry, and clears first so that answers an earlier entry did not use up
  // cannot reach this one's questions. An entry without a row keeps the empty list.
  const auto answer = [&dialogs, name](const std::string& entry) {
    dialogs.yesNoAnswers.clear();
    if (const Route* route = RouteOf(name, entry)) dialogs.yesNoAnswers.assign(route->Yes, true);
  };
  for (const auto& [entry, action] : entries) {
    // State first, then the answers, then the entry. `before` may show a window again or reset the
    // game, and what it does must not count as the entry's own doing, so it runs ahead of Take's
    // snapshot.
    before();
    answer(entry);
    const QPointer<QAction> guarded(action);
    Check(name, entry, Take([&guarded] {
            // Returning false is what marks the entry as Off. Triggering a disabled action has no
            // effect in Qt, so without this test it would look like an entry that did its work and
            // opened nothing.
            if (guarded == nullptr || !guarded->isEnabled()) return false;
            guarded->trigger();
            return true;
          }));
    // Counts each entry met, whether it was enabled or not and whether its check passed. The tests
    // hold the total against a lower bound.
    ++walked;
  }
  for (const std::string& button : buttons) {
    before();
    answer(button);
    // Looked up by name at each step instead of being kept from the start, so a button that an
    // earlier command deleted and built anew is found again.
    const QPointer<QAbstractButton> control(window->findChild<QAbstractButton*>(QString::fromStdString(button)));
    // A missing button also makes the action below return false, which Check would accept for an
    // Off row. This expectation makes it fail in either case.
    EXPECT_NE(control, nullptr) << button;
    Check(name, button, Take([&control] {
            if (control == nullptr || !control->isEnabled()) return false;
            // Sends mouse press and release events to the middle of the button, so the click goes
            // the way a real one does. The button has to be on screen for this, which `before`
            // sees to by showing the window again.
            QTest::mouseClick(control, Qt::LeftButton);
            return true;
          }));
    ++walked;
  }
  return walked;
}

// Gives the tests a demo league on disk, the state of a running program and two helpers that get
// to windows through the main window. The answer list and the drive come from the base class. Each
// test gets its own fixture object, but the game, setup and shell states are reached through
// global functions, so SetUp has to put them in order anew.
class MenuRoutesTest : public test::DataTreeTest {
 protected:
  // The base goes first, since the later steps use what it provides. The states are reset before
  // the league is opened, so that the league is loaded into fresh state.
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    gamescreen::ResetScreenState();
    gamescreen::InstallGameWindowEntry();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    // Takes the league folder as Folders() holds it now, so it belongs after the demo league has
    // been opened. The entry is written in memory first and then saved by the next line.
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    // Take records any window that comes up while an entry is taken, and one too many fails a Work
    // row. These marks are therefore set before a test builds its first window.
    test::MarkRosterHintsSeen();
    store::Setup().GameWindowEditionSeen = 2026;
    store::Setup().GameScreenEditionSeen = 2026;
  }
  // The windows go before the base does its own cleaning up, so they are not left standing on
  // state that has been taken down. Deleting a null pointer does nothing in C++, so a test in
  // which one of them was not created needs no special case.
  void TearDown() override {
    delete gamescreen::BBPLAYGAME::Instance();
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Passed to Walk as `before` for the main window. Entries share one game state, and several lead
  // towards starting a game; a GameInProgress left true would make Take press "Command1" in the
  // preferences instead of just hiding them. It is static, so it can be passed as a plain function
  // without a fixture object.
  static void OutOfAGame() {
    game::GameState& g = game::Game();
    g.GameInProgress = g.GameUnderWay = g.GameOver = false;
    g.PlayoffGame = false;
    // Gives each entry the same current team, whichever one the entry before it left chosen.
    store::Cursor().CurrentTeam = 1;
  }

  // Opens the window that the entry of the main window leads to and walks
  // its menus, and when asked its named buttons, while it is open, showing
  // it again after a command that closed it.
  // With `fromBoard`, the entry opens the Team Rosters board and a left
  // click on its first team's tile opens the window walked.
  int WalkFromMain(const char* entry, std::string_view name, bool walkButtons, bool fromBoard = false) {
    // A main window of its own, which lives until the walk is over. The walked window is opened
    // from it and closed again before it goes out of scope.
    BBMAIN main;
    main.show();
    int walked = 0;
    // Stays false if the entry never opened a modal window. Without it the callback would be
    // skipped silently and only the count of 0 would hint at the reason.
    bool opened = false;
    // Runs inside the modal window's own opening, while the trigger call further down is still
    // waiting. That is why it can capture this function's variables by reference. Take registers
    // callbacks of its own during the walk, which is fine here because this one has already been
    // called.
    const auto walk = [&](QWidget* window) {
      opened = true;
      EXPECT_EQ(ClassOf(window), name);
      ExpectInside(window);
      // Names are collected, not pointers, and before the first command is taken. Buttons hidden
      // at this moment are not walked, even if a command shows them later.
      std::vector<std::string> buttons;
      for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        // The toolkit's own buttons (a calendar's month menu) are not the window's commands.
        const QString named = button->objectName();
        // Qt gives the two scroll arrows of a tab bar these names, and uses the "qt_" prefix for
        // parts inside its own widgets. They come and go with the style and the width, so they
        // cannot have fixed rows.
        const bool toolkit = named.startsWith("qt_") || named == "ScrollLeftButton" || named == "ScrollRightButton";
        // Unnamed buttons are passed over because there is no key to find a row by, unlike menu
        // entries, which can fall back on their captions.
        if (walkButtons && !named.isEmpty() && !toolkit && button->isVisible()) buttons.push_back(named.toStdString());
      }
      // Puts back the window only. State that one command changed is still there for the next, so
      // the outcomes in the table hold for the order in which the entries are walked. The events
      // are processed so that the window is really up before it is clicked.
      const auto again = [window] {
        if (!window->isVisible()) window->show();
        QApplication::processEvents();
      };
      walked = Walk(name, window, dialogs_, again, buttons);
      // Ends the modal window, which lets the trigger call that opened it return.
      window->hide();
    };
    if (!fromBoard) {
      platform::ActOnNextModal(walk);
    } else {
      platform::ActOnNextModal([&](QWidget* board) {
        EXPECT_EQ(ClassOf(board), "BBRosters2023");
        // Replaces the callback while the board is still open, and has to come before the click:
        // the tile opens its window during the click, and by then `walk` must be waiting for it.
        platform::ActOnNextModal(walk);
        for (QLabel* tile : board->findChildren<QLabel*>()) {
          // The opening bracket is part of the prefix, so only the numbered labels match and not a
          // longer name that begins the same way. Labels for unused places may be hidden, and the
          // first visible one is enough, hence the break after one click.
          if (!tile->objectName().startsWith("TeamLabel(") || !tile->isVisible()) continue;
          QTest::mouseClick(tile, Qt::LeftButton);
          break;
        }
        // Reached after the whole walk is finished, since the click returns only when the window
        // it opened has been closed.
        board->hide();
      });
    }
    // The callback must be registered by now. `entry` has to be the object name of an action of
    // the main window. The call comes back once the modal windows it led to are closed, so
    // `opened` and `walked` are final on the next lines.
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
    return walked;
  }

  // Play > "Exhibition" between the demo league's first clubs of each
  // league, both sides the user's: the lineups made by "Computer Lineup" on
  // the roster screen, "Ok"; the game window waits for "Play Ball!".
  gamescreen::BBPLAYGAME* OpenGameFromMain(BBMAIN& main) {
    // Three callbacks nested in the order the windows appear: the team choice, the preferences,
    // the roster screen. Each registers the next one just before the click that opens it, because
    // that click does not return until the next window is closed. Read from the trigger at the
    // bottom, the calls go in through all three and come back out again.
    platform::ActOnNextModal([this](QWidget* choice) {
      const auto pick = [choice](const char* name, int team) {
        auto* list = choice->findChild<QListWidget*>(name);
        // Teams are picked by the city text in the list, which must match exactly. If no item
        // matches, the list keeps the selection it had.
        const auto found = list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
        if (!found.isEmpty()) list->setCurrentItem(found.front());
      };
      pick("TEAMList(1)", 1);
      pick("TEAMList(2)", 41);
      platform::ActOnNextModal([this](QWidget* preferences) {
        for (int side = 1; side <= 2; ++side) {
          // One button for each side, "HUMANOption(1)" and "HUMANOption(2)", set before "Command1"
          // leaves the window.
          preferences->findChild<QRadioButton*>(QString("HUMANOption(%1)").arg(side))->setChecked(true);
        }
        platform::ActOnNextModal([this](QWidget* roster) {
          // A supply of twelve "yes" answers for the six clicks that follow. It need not be used
          // up, since what remains is cleared after the last click and cannot answer a question in
          // the walk that comes later.
          dialogs_.yesNoAnswers.assign(12, true);
          // The order is the point of this list: "ComputerCommand" runs before, between and after
          // the two "OPPONENTCommand" clicks, and "Command1" comes last because it confirms the
          // screen. Events are processed after each click, so the next one meets the screen as the
          // former left it.
          for (const char* name : {"ComputerCommand", "OPPONENTCommand", "ComputerCommand", "OPPONENTCommand",
                                   "ComputerCommand", "Command1"}) {
            roster->findChild<QPushButton*>(name)->click();
            QApplication::processEvents();
          }
          // Covers the case that "Command1" left the screen open; a window still up here would
          // keep the calls outside it waiting.
          if (roster->isVisible()) roster->hide();
          dialogs_.yesNoAnswers.clear();
        });
        preferences->findChild<QPushButton*>("Command1")->click();
      });
      choice->findChild<QPushButton*>("PlayCommand")->click();
    });
    main.findChild<QAction*>("EXHIBTIONGAME")->trigger();
    // Fetched only after the trigger has returned, when the three windows are closed. The caller
    // has to test it for null, which is how a game that did not start shows itself.
    return gamescreen::BBPLAYGAME::Instance();
  }

  // No test calls this member; it counts by being alive. As part of the fixture it is built before
  // SetUp and destroyed after TearDown, so it is there for the whole of each test.
  reports::StatReportWindowDisplay reportWindow_;
};

// The widest walk: all menus and the numbered buttons of the bar, with the game state put back
// before each entry.
TEST_F(MenuRoutesTest, EveryEntryOfTheMainWindowOpensItsWindowOrDoesItsWork) {
  BBMAIN window;
  int ended = 0;
  // Takes the place of the program's end, so the walk can go on past an entry that asks for it. An
  // ending opens no window, so in the table it looks like any other Work entry; the counter is
  // what shows that it was asked for.
  window.SetProgramEnd([&] { ++ended; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ExpectInside(&window);
  std::vector<std::string> bar;
  // The names are written out from 0 to 16, seventeen in all, instead of being gathered from the
  // window. A button that is missing therefore fails by name.
  for (int i = 0; i <= 16; ++i) bar.push_back("MainCommand(" + std::to_string(i) + ")");
  // A floor and not an exact count, so new entries do not break it, yet a walk that found little
  // or nothing cannot pass quietly. At least 151 entries are needed; the bar supplies 17 of them,
  // so at least 134 have to come from the menus.
  EXPECT_GT(Walk("BBMAIN", &window, dialogs_, OutOfAGame, bar), 150);
  // Exactly two over the whole walk: one entry that no longer ends the program, or one that does
  // so by mistake, fails here.
  EXPECT_EQ(ended, 2);
}

TEST_F(MenuRoutesTest, EveryEntryOfTheRosterScreenFromOrganizeRosters) {
  // The first flag asks for the buttons as well as the menus, the second goes by way of the board
  // and a team's tile.
  EXPECT_GT(WalkFromMain("ModifyTeams", "BBROSTER", true, true), 40);
}

TEST_F(MenuRoutesTest, EveryEntryOfTheScheduledGamesWindow) {
  // Opened straight from the main window, with its buttons. The low floor only makes sure that the
  // walk took place.
  EXPECT_GT(WalkFromMain("SCHEDULEDGAME", "BBAUTOPLAY", true), 8);
}

TEST_F(MenuRoutesTest, EveryCommandOfThePlayoffsWindow) {
  // Same path as the scheduled games. Most commands for single series are Off in the table because
  // this walk opens the window on a fresh league.
  EXPECT_GT(WalkFromMain("PLAYOFFGAMEMENU", "BBPLAYOFFS", true), 8);
}

// The game window's menus, and its right-click menus: the play-by-play
// box's pops up the Options menu, the play-call box's the Quick menu and a
// batting-order row's the "Lineup Display" menu, each the menu bar's own
// menu, so the walk of the bar takes every entry they offer.
TEST_F(MenuRoutesTest, EveryEntryOfTheGameWindow) {
  BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // Held in a QPointer because the window is not owned here and a command could delete it; the
  // pointer then becomes null, which `again` tests for.
  QPointer<gamescreen::BBPLAYGAME> window = OpenGameFromMain(main);
  // Asserts, unlike most checks here, because all that follows uses the window.
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ExpectInside(window);

  std::vector<std::pair<std::string, QAction*>> entries;
  // Collected before the right-click menus are tried, as the set that their entries are compared
  // with.
  LeafEntries(window->menuBar()->actions(), {}, entries);
  // Right-clicks a control and returns the menu that popped up, or null if the control is missing
  // or hidden or no menu came. The menu is hidden again at once, since an open popup takes the
  // next mouse click for itself. The caller goes on using the pointer after that, which works for
  // menus that belong to the menu bar and outlive being shown.
  const auto popped = [&window](const char* control, QPoint at = {5, 5}) -> QMenu* {
    QWidget* spot = window->findChild<QWidget*>(control);
    if (spot == nullptr || !spot->isVisible()) return nullptr;
    QTest::mouseClick(spot, Qt::RightButton, {}, at);
    QApplication::processEvents();
    QMenu* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (shown != nullptr) shown->hide();
    return shown;
  };
  constexpr std::pair<const char*, std::string_view> kRightClicks[] = {
      {"PbpPicture", "PlayGameOption"},
      {"PlayCallPicture", "QuickOptionsMenu"},
      {"TeamLineup(1)", "MainDisplayLineupMenu"},
  };
  for (const auto& [control, menu] : kRightClicks) {
    QMenu* shown = popped(control);
    ASSERT_NE(shown, nullptr) << control;
    // Either the menu or the action that stands for it in the bar may carry the name, so the
    // action's is used when the menu has none.
    const QString name = shown->objectName().isEmpty() ? shown->menuAction()->objectName() : shown->objectName();
    EXPECT_EQ(name.toStdString(), menu) << control;
    std::vector<std::pair<std::string, QAction*>> offered;
    LeafEntries(shown->actions(), shown->title().remove('&'), offered);
    for (const auto& [entry, action] : offered) {
      // Compares the action pointers, not names or captions. A copy of an entry with the same text
      // would fail, and rightly so, because walking the bar would not have taken that copy.
      EXPECT_TRUE(std::ranges::any_of(entries, [action](const auto& e) { return e.second == action; })) << entry;
    }
  }

  // Shows the window again after a command that closed it, but leaves the game as it stands.
  // Resetting the game flags here would take the window out of the game it was opened for.
  const auto again = [&window] {
    if (window != nullptr && !window->isVisible()) window->show();
    QApplication::processEvents();
  };
  // No button names are passed, so this walks the menus only. At least 101 entries have to be
  // found.
  EXPECT_GT(Walk("BBPLAYGAME", window, dialogs_, again), 100);
}

}  // namespace
}  // namespace zephra::shell
