/*
 * Holds the fixed tables from which the main window builds its menus and finds what a bar button
 * opens. BBMAIN walks the menus, entries and captions once while it is constructed, and its click
 * handlers keep the opener or the index they were given. Menus and entries are joined by control
 * name, bar buttons by caption, and the Players and Import lists by position counted from 1. A
 * null opener is a valid value throughout and means that a click opens nothing.
 */
#include "shell/windows/main_openers.h"

#include <array>

#include "exchange/windows/openers.h"
#include "gamescreen/windows/openers.h"
#include "reports/windows/openers.h"
#include "season/windows/openers.h"
#include "shell/opening/season_switch.h"
#include "shell/windows/openers.h"
#include "shell/windows/play_menu.h"
#include "teams/windows/openers.h"

namespace zephra::shell {

namespace {

// The order here is the order on the menu bar. The first string is the key that entries refer to
// and the object name used to enable or hide the menu, so it must change together with its rows in
// kEntries; the second is only the text shown.
constexpr std::array kMenus{
    MainMenu{"PLAYGAMEMenu", "Play"},        MainMenu{"ORGANIZEMENU", "Organize"},
    MainMenu{"ReportsMenu", "Reports"},      MainMenu{"DraftMainMenu", "Draft"},
    MainMenu{"BallParksMainMenu", "Ballparks"}, MainMenu{"InternetMenu", "Internet"},
    MainMenu{"SETUPMENU", "Setup"},          MainMenu{"ImportMainMenu", "Import"},
    MainMenu{"ExportMenu", "Export"},        MainMenu{"UTILITIES", "Utilities"},
    MainMenu{"InstallMenu", "Install"},      MainMenu{"UserModsMenu", "User Mods"},
    MainMenu{"HelpMenu", "Help"},
};

// Rows of one menu appear in the order they have here, whatever rows of other menus lie between
// them. The second string becomes the action's object name, by which BBMAIN::MenuAction finds it,
// so it should be unique even where captions repeat, as with the two "Zip League Files" rows. A
// row whose menu name matches no menu is never added.
constexpr std::array kEntries{
    MainEntry{"PLAYGAMEMenu", "EXHIBTIONGAME", "Exhibition", ExhibitionGameClick},
    MainEntry{"PLAYGAMEMenu", "LeagueGame", "Unscheduled League Game", LeagueGameClick},
    MainEntry{"PLAYGAMEMenu", "SCHEDULEDGAME", "Scheduled League Game", ScheduledGameClick},
    MainEntry{"PLAYGAMEMenu", "RESUMEGAME", "Resume Game", ResumeGameClick},
    MainEntry{"PLAYGAMEMenu", "PLAYOFFGAMEMENU", "Playoff Game", PlayoffGameClick},
    MainEntry{"ORGANIZEMENU", "ModifyTeams", "Rosters", teams::OpenBBROSTER},
    MainEntry{"ORGANIZEMENU", "LEAGUERESETTOOLS", "League Tools", teams::OpenBBLEAGUERESETTOOLS},
    MainEntry{"ORGANIZEMENU", "RULESMENU", "Rules", season::OpenBBRULESFORM},
    MainEntry{"ORGANIZEMENU", "PLAYERSEARCHMENU", "Player Search", teams::OpenBBPLAYERSEARCH},
    MainEntry{"ORGANIZEMENU", "CAREERTOOLS", "Career Tools", nullptr},
    MainEntry{"ReportsMenu", "TEAMREPORTS", "Team Reports", reports::OpenBBTEAMREPORTS},
    MainEntry{"DraftMainMenu", "DraftPlayersMenu", "Draft Players", teams::OpenBBDRAFT},
    MainEntry{"BallParksMainMenu", "ParkDataMenu", "Park Data", teams::OpenBBPARKS},
    MainEntry{"InternetMenu", "HOSTGAME", "Host Game Session", exchange::OpenBBINTERNEThost},
    MainEntry{"InternetMenu", "JOINGAME", "Join Game Session", exchange::OpenBBINTERNETclient},
    MainEntry{"InternetMenu", "FINDIPADDRESS", "Find IP Address", nullptr},
    MainEntry{"InternetMenu", "INTERNETDISCONNECT", "Disconnect", nullptr},
    MainEntry{"InternetMenu", "OpenPort1452", "Open Windows Port 1452", nullptr},
    MainEntry{"InternetMenu", "ForwardPort1452", "Forward Port 1452", nullptr},
    MainEntry{"InternetMenu", "BBMAINMENUchat", "Chat", nullptr},
    MainEntry{"SETUPMENU", "GAMESETUPMENU", "Active Season", OpenBBSETUPFORM},
    MainEntry{"SETUPMENU", "GAMEPREFERENCESMENU", "Game Preferences", gamescreen::OpenBBGAMESETUP},
    MainEntry{"SETUPMENU", "INSTALLSEASON", "Install Season", exchange::OpenBBINSTALLSEASON},
    MainEntry{"ExportMenu", "EXPORTGAMES", "Export Games", exchange::OpenBBEXPORTGAMES},
    MainEntry{"ExportMenu", "ExportZipLeagueFilesMenu2", "Zip League Files", exchange::OpenBBZIPLEAGUEFILES},
    MainEntry{"UTILITIES", "ZIPLEAGUEFILES", "Zip League Files", exchange::OpenBBZIPLEAGUEFILES},
    MainEntry{"UTILITIES", "Clearlistofrecentseasons", "Clear List Of Recent Seasons", ClearRecentSeasons},
    MainEntry{"InstallMenu", "SeasonInstall2", "Season", exchange::OpenBBINSTALLSEASON},
    MainEntry{"UserModsMenu", "BBmTeamReferenceModsMenu", "BBM Team Reference Mod Tools", exchange::OpenBBModTools},
    MainEntry{"HelpMenu", "AboutMenu", "About", OpenBBabout},
};

// Captions must equal those of the bar's buttons letter for letter, since BarOpener compares whole
// strings. Exit has no row because BBMAIN connects that button itself.
constexpr std::array kBar{
    BarEntry{"Play", season::OpenBBAUTOPLAY},
    BarEntry{"Exhibition", ExhibitionButtonClick},
    BarEntry{"Rosters", teams::OpenBBROSTER},
    BarEntry{"Coach/GM", teams::OpenBbGeneralManagerDashboard},
    BarEntry{"Draft", teams::OpenBBDRAFT},
    BarEntry{"Standings", reports::OpenBBLEAGUEreports},
    BarEntry{"Compare", reports::OpenBBLEAGUEreports},
    BarEntry{"Team Stats", reports::OpenBBTEAMREPORTS},
    BarEntry{"Leaders", OpenLeaderBoard},
    BarEntry{"Database", OpenPlayerDatabase},
    BarEntry{"Encyclopedia", reports::OpenBBENCYCLOPEDIA},
    BarEntry{"Rules", season::OpenBBRULESFORM},
    BarEntry{"Reset Tools", teams::OpenBBLEAGUERESETTOOLS},
    BarEntry{"Legacy", teams::OpenBBLegacyLeague},
    BarEntry{"Setup", gamescreen::OpenBBGAMESETUP},
    BarEntry{"Season", OpenBBSETUPFORM},
};

// The position is the meaning: the first caption reaches ReportsSubPlayersClick as 1 and "What If"
// as 15, so inserting or moving one shifts the numbers of those after it.
constexpr std::array<std::string_view, 15> kPlayersEntries{
    "Database",        "Batting",         "Pitching",        "Fielding",         "Replay vs Real Batting",
    "Replay vs Real Pitching", "Leader Boards", "Leaders By Date", "Playoff Leaders", "Encyclopedia",
    "Top Salaries",    "Top Ratings",     "All-Time Leaders", "Game Logs",       "What If"};

constexpr std::array<std::string_view, 7> kImportEntries{
    "Games", "Managers", "Park Information From Previous Game Edition", "Team Colors, Nicknames, and Logos",
    "Player Photo Assignments From Past Season", "Historical Team Colors", "User Created Player Spreadsheet"};

// Runs parallel to kImportEntries, so both lists must be reordered together.
constexpr std::array<WindowOpener, 7> kImportOpeners{
    exchange::OpenBBIMPORTGAMES,
    exchange::OpenBBIMPORTCOACHES,
    teams::OpenBBImportParkLayouts,
    teams::OpenBBImportTeamColorsNicknamesLogos,
    teams::OpenBbImportPlayerPhotoAssignments,
    ImportHistoricalColors,
    exchange::OpenBbImportPlayerSpreadsheet};

}  // namespace

// The spans point into constant tables that last as long as the program, so callers may keep them
// and the string views inside.
std::span<const MainMenu> MainMenus() { return kMenus; }
std::span<const MainEntry> MainEntries() { return kEntries; }

WindowOpener BarOpener(std::string_view caption) {
  for (const BarEntry& entry : kBar) {
    if (entry.Caption == caption) return entry.Open;
  }
  // A caption without a row is no error; the caller gets null and has to test for it before
  // calling.
  return nullptr;
}

std::span<const std::string_view> PlayersEntries() { return kPlayersEntries; }
std::span<const std::string_view> ImportEntries() { return kImportEntries; }

void OpenImportEntry(int index) {
  // Menu indexes start at 1 and the array at 0: index 4 runs kImportOpeners[3], the team colours
  // import. Indexes such as 0 or 8 are ignored.
  if (index >= 1 && index <= static_cast<int>(kImportOpeners.size())) kImportOpeners[index - 1]();
}

}  // namespace zephra::shell
