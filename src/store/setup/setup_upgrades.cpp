/*
 * Brings a setup record up to the current defaults in marked steps, so a new default reaches a
 * record once and the user's later choices stay. UpgradeSetupRecord serves old and blank records
 * alike; partway through, a record without the first-run stamp also gets ApplyFirstRunDefaults,
 * and the steps after that refine its values. SetupDefaults runs the same path on an emptied live
 * record, copies the result and puts the old state back. CorrectRecentEraSeasons stands apart: it
 * fills rows of the era table and keeps only its marker in the record. LoadSetupFile calls it
 * before the upgrade and saves the record after both.
 */
#include "store/setup/setup_upgrades.h"

#include <array>
#include <string>

#include "platform/dialogs.h"
#include "platform/system_info.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/files/file_error.h"
#include "store/state/load_services.h"
#include "store/basics/numbers.h"
#include "store/records/stamp_marker.h"
#include "store/setup/data_folders.h"
#include "store/setup/edition.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

// Colours hold red in the low byte, then green, then blue.
constexpr std::int32_t kWhite = 16777215;
// 16384 is 64 * 256, so it is green 64 with no red or blue. The two reds below fit in the low byte
// and are red alone.
constexpr std::int32_t kDarkGreen = 16384;
constexpr std::int32_t kDarkRed = 128;
constexpr std::int32_t kRed = 192;

// Sets the whole array, whatever its length; the steps that must leave later entries alone use a
// counted loop instead.
template <class Array>
void Fill(Array& bytes, std::uint8_t value) {
  for (auto& b : bytes) b = value;
}

// Replaces a value above `highest` and leaves one equal to it. The replacement is a chosen
// default, not the limit: with 2 and 0, a stored 3 becomes 0 and a stored 2 stays. Negative values
// pass through, so signed fields that need a lower bound are checked separately.
template <class T>
void ClampAbove(T& value, int highest, int replacement) {
  if (value > highest) value = static_cast<T>(replacement);
}

// Overwrites all 50 names, counted from 1, including any the user has given. It therefore runs
// only from the first-run defaults and behind the encyclopedia names marker.
void NameEncyclopedias(SetupRecord& r) {
  for (int k = 1; k <= 50; ++k) r.EncyclopediaNames[k].Set("Encyclopedia " + std::to_string(k));
}

// Each limit belongs to the next size up: 1099 pixels gives 8, 1100 gives 9 and 1920 gives 12. A
// width of 0 or less also gives 8. The results stay well under the 32 above which
// UpgradeSetupRecord takes the font choice for damage.
std::int16_t OpeningFontForScreen(int widthPixels) {
  if (widthPixels < 1100) return 8;
  if (widthPixels < 1250) return 9;
  if (widthPixels < 1450) return 10;
  if (widthPixels < 1600) return 11;
  return 12;
}

// Stored in EraCorrectionMarker once the filled era table has been saved.
constexpr int kEraCorrected = 99;
// Found as the strikeout rate of league 1 in 2017, this tells that the seasons from 2017 on are
// still to be filled. It is compared for exact equality.
constexpr double kPlaceholderStrikeoutRate = 163;

// Sets its fields without looking at what they hold, so it must be reached only through the
// first-run marker. The data root has to be known by then, because the Seasons folder is built
// from it. Besides the record it changes the active league folder and the first recent league,
// which is why SetupDefaults saves and restores those too.
void ApplyFirstRunDefaults(SetupRecord& r) {
  LeagueFolders& folders = Folders();
  // The active folder and the first list entry get the same text, ending in a separator, as
  // PutFirst in the recent leagues code also leaves them. The list is changed in memory only.
  folders.LeagueFolder = WithTrailingSeparator(folders.DataRoot / kSeasonsFolderName);
  DataTree().RecentLeagues[1] = folders.LeagueFolder.string();
  NameEncyclopedias(r);
  // Reports 1..50 by columns 1..60, 3000 cells in all; the report is the first index.
  for (int column = 1; column <= 60; ++column) {
    for (int report = 1; report <= 50; ++report) r.LeaderReportColumns(report, column) = 0;
  }
  r.FieldersLabelLastName = 1;
  r.FieldersLabelFieldingRange = 1;
  r.FieldersLabelFieldingPct = 0;
  r.FieldersLabelThrowingArm = 1;
  r.PlaySpeed = 2;
  r.BatterComments = 1;
  r.NewPitcherComments = 1;
  r.LeadersTeamChoice = 0;
  r.LeadersZChoice = 1;
  r.LeadersBatChoice = 4;
  r.LeadersPitchChoice = 4;
  r.LeadersSubChoice = 2;
  r.BaseRunnerSituation = 1;
  r.InningRecapOn = 1;
  r.LineupDisplayTypeOld = 0;
  r.GamePrefsOpenOption = 1;
  r.BaseCoachTop = 300;
  r.BaseCoachLeft = 300;
  r.GameDisplayOptionPitchSpeed = 1;
  r.ComputerGameMode = 0;
  r.DisplayVideoChalkboard = 1;
  r.ComputerBaseCoach = 0;
  // Text and background colours are set as pairs: white on black for the scoreboard, black on
  // white for the play-by-play. Changing one of a pair alone can leave text in the colour of its
  // background.
  r.ScoreboardTextColor = kWhite;
  r.ScoreboardBackColor = 0;
  r.PlayByPlayTextColor = 0;
  r.PlayByPlayBackColor = kWhite;
  r.PlayByPlayFontSize = 3;
  r.ReportTextColor1 = 0;
  r.ReportBackColor1 = kWhite;
  r.ReportTextColor2 = kWhite;
  r.ReportBackColor2 = 0;
  r.Option14933 = 0;
  r.BattingAverage = 1;
  r.FieldingStats = 0;
  r.StrikeoutWalkStats = 1;
  r.BoxPitchCountColumn = 1;
  r.ShowEra = 1;
  r.HomeRunsAllowed = 1;
  r.SubDescriptions = 1;
  r.HomeRunHitOff = 1;
  r.StolenBasesOff = 1;
  r.BatterLobSummary = 0;
  r.BatterRbiTotals = 1;
  r.OutfieldAssists = 1;
  r.Option14946 = 0;
  r.FontChoice = 0;
  r.HumanSubsOnly = 0;
  r.HomeRunDistance = 1;
  r.ExtraBaseHitStats = 1;
  r.Option14951 = 0;
  r.LeagueDisplayMode = 0;
  r.ComputerBaseStealing = 0;
  r.PlayByPlayBias = 0;
  r.LeadersFieldChoice = 2;
  r.ScoreboardChoice = 2;
  r.GamePrefsWindowOption1 = 0;
  r.PitchingChange = 0;
  r.PinchHitter = 0;
  r.PinchRunner = 0;
  r.DefensiveSub = 0;
  r.TeamColors = 1;
  r.ShortPlayByPlayNoVideo = 0;
  r.PlayerBorderStyleChoice = 0;
  r.DiamondSize = 1;
  r.OrientationChoice = 0;
  r.BasesEmptyChoice = 0;
  r.RunnersOnChoice = 0;
  r.ScoreWithinChoice = 0;
  // A new setup shows reports in the program's own report window: many
  // desktops have no program for the report file. The report-style marker
  // is stamped so its upgrade below keeps this choice.
  r.ReportStyleChoice = 0;
  r.BoxReportStyleMarker = 99;
  r.Option16632 = 1;
  r.Option16634 = 0;
  r.Option16638 = 0;
  r.Option16642 = 0;
  r.Option16643 = 0;
  r.GameDisplayOptionMouseOverPlayerDisplay = 1;
  r.Option16645 = 0;
  r.BatterStatisticsDisplayChoice = 3;
  r.PitcherStatisticsDisplayChoice = 3;
  r.FielderLabelStyle = 1;
  r.Option16660 = 0;
  r.HideStatsDuringVideo = 1;
  r.LineupFontSizeChoice = 10;
  r.Option16663 = 0;
  r.Option16664 = 0;
  r.ScoreboardLobDisplay = 1;
  r.PlayerPhotoFielders = 1;
  r.PlayerPhotoBatter = 0;
  r.PlayerPhotoBaseRunners = 1;
  r.PlayerPhotoPitcher = 0;
  r.Option16675 = 1;
  r.Option16677 = 0;
  r.QuickPinchRunnerIncludePitchers = 0;
  r.QuickPinchHitterIncludePitchers = 0;
  r.Option16681 = 0;
  r.GameDisplayOptionDualMonitorDisplay = 0;
  r.PlayerPhotoLabelsWithPhoto = 1;
  r.PlayerPhotoSizeChoice = 1;
  r.GameDisplayOptionMainBatterPhoto = 1;
  r.GameDisplayOptionMainPitcherPhoto = 1;
  r.GamePrefsWindowOption2 = 0;
  r.DualMonitorMode = 0;
  r.ScoreboardTeamRecords = 1;
  r.Option16691 = 1;
  r.Option16693 = 0;
  r.EndOfGameStuffReport = 1;
  r.Option16695 = 0;
  r.BallStrikeCount = 1;
  r.Option16697 = 0;
  r.Option16698 = 0;
  r.BuntLocationChoice = 1;
  r.Option16717 = 0;
  r.Option16718 = 0;
  r.HomeRunBoxScore = 1;
  r.HomeRunScoreSheet = 0;
  r.HomeRunPlayByPlay = 1;
  r.Option16722 = 0;
  r.BoxIncludeScoreSheet = 1;
  r.BoxIncludePlayByPlay = 1;
  r.GameDisplayOptionMouseOverBoxscore = 0;
  r.Option16726 = 0;
  r.WarnMeBeforeMyPitcherBats = 0;
  r.Option16785 = 0;
  r.Volume0 = 100;
  r.Volume2 = 100;
  // Volume6 is worked out from this value later in the same upgrade.
  r.Volume1 = 100;
  r.HomeRunFireworks = 0;
  r.Volume3 = 1;
  r.Option16797 = 0;
  r.StandingsMagicChoice = 4;
  r.PlateMusicChoice = 0;
  r.Option16801 = 0;
  r.NewsPanelChoice = 0;
  r.Option16803 = 0;
  // The grid colours step of UpgradeSetupRecord sets these four again, since its marker is cleared
  // below. A new default has to be changed in both places to take effect.
  r.GridBackColor = kWhite;
  r.GridTextColor = 0;
  r.GridFixedTextColor = kWhite;
  r.GridFixedBackColor = kDarkGreen;
  r.Option16829 = 99;
  r.GameLogSortChoice = 0;
  r.Option16831 = 0;
  r.SoundEffectsOn = 1;
  r.Option16833 = 0;
  r.StartingPitcherGameScore = 1;
  r.GamePrefsWindowOption3 = 0;
  r.Option16844 = 0;
  r.SoundVideoCompatibilityMode = 0;
  r.CompatibilityModeMarker = 0;
  r.Option16847 = 0;
  r.Option16848 = 0;
  r.Option16849 = 0;
  r.GameDisplayOptionFenceDistanceMarkers = 0;
  r.Option16851 = 0;
  r.GameDisplayOptionPitchCount = 1;
  r.Option16853 = 0;
  r.DraftOriginalTeam = 1;
  r.DraftValueSalary = 0;
  r.DraftAge = 1;
  r.Option16857 = 0;
  r.QuickFielderShowBench = 0;
  r.Option16859 = 0;
  r.ReportFontSize = 12;
  r.LeadersTab = 0;
  r.RosterTab = 0;
  r.IntentionalWalksOff = 1;
  r.BatterLob = 0;
  r.MainOpeningLeagueChoice = 0;
  r.PinchHitterAnnouncementsOn = 0;
  r.BattingOps = 0;
  r.Option17409 = 0;
  r.FieldersLabelPosition = 0;
  r.RecapFileTypeChoice = 0;
  r.BoxReportStyleChoice = 0;
  r.CurrentEncyclopedia = 1;
  r.PostPlayPlayerCardPopupCloseChoice = 0;
  r.AnnounceOpponentReady = 1;
  r.FullScreenLineupDisplayChoice = 1;
  r.LineupAlertEdition = EditionYear;
  // These two differ from their final defaults, and the four markers are
  // cleared, so that the upgrades that follow run as on an old record.
  r.RealStandingsColor = kRed;
  // On a blank record the scale step that follows turns this 80 into 100.
  r.ChalkBoardScale = 80;
  // A record being reset because of damage may carry these stamps already, and its phrase file,
  // colours and names would then be kept. With the markers at 0 the steps run: the standings
  // colour set above goes from 192 to 192 again and ends at 128 in the grid colours step.
  r.PhraseFileNameMarker = 0;
  r.GridColorsMarker = 0;
  r.RealStandingsColorMarker = 0;
  r.EncyclopediaNamesMarker = 0;
  // Taken from the screen once, here; a later change of screen leaves the stored choice alone.
  r.OpeningFontChoice = OpeningFontForScreen(platform::PrimaryScreenWidth());
}

}  // namespace

// `r` has to be the live record, because the report names loaded near the end go to Setup() and
// not to a record passed in. The order of the steps matters: those above the first-run call can be
// overwritten by it, those below have the last word. Lines without a marker act on every call and
// so override whatever was stored.
void UpgradeSetupRecord(SetupRecord& r) {
  r.EveryLoadOption26672 = 1;

  // The pattern of most steps: StampOnce lets the default through while the marker does not hold
  // the given number, and stores the number. A marker of 0 matches none of the numbers used here,
  // so a cleared record takes every such step. Giving a step a new number applies its default once
  // more to every record, over the user's choice.
  if (StampOnce(r.BaseAndFieldManagerDecisionsMarker, 123)) r.BaseAndFieldManagerDecisions = 0;
  if (StampOnce(r.GameDisplayOptionPitchSpeedRadarMarker, 99)) r.GameDisplayOptionPitchSpeedRadar = 1;
  if (StampOnce(r.LineupDesignMarker, 155)) r.LineupDesignChoice = 4;
  if (StampOnce(r.StatBoxFontMarker, 181)) {
    r.StatBoxFontSizeChoice0 = 2;
    r.StatBoxFontSize = 2;
  }
  if (StampOnce(r.InningPlusOutBoxMarker, 99)) r.InningPlusOutBox = 1;
  // One stamp covers all four fields, so the inset photos go on in the same load in which the
  // batter and pitcher photos go off.
  if (StampOnce(r.InsetPhotoMarker, 177)) {
    r.StatBoxDisplayBatterPitcherInsetPhoto = 1;
    r.StatBoxDisplayInsetPhoto2 = 1;
    r.PlayerPhotoBatter = 0;
    r.PlayerPhotoPitcher = 0;
  }
  if (StampOnce(r.RosterDisplayOptionMarker, 99)) r.RosterDisplayOption = 1;
  if (StampOnce(r.PostPlayPlayerCardMarker, 177)) {
    // These nine are separate fields, so they are reached through pointers; each must be a
    // std::uint8_t for the list to compile. The extras are an array and are filled as one.
    for (std::uint8_t* item : {&r.PostPlayPlayerCardHomeRuns, &r.PostPlayPlayerCardTriples, &r.PostPlayPlayerCardDoubles,
                               &r.PostPlayPlayerCardStolenBases, &r.PostPlayPlayerCardGreatPlays, &r.PostPlayPlayerCardErrors,
                               &r.PostPlayPlayerCardPoorPlays, &r.PostPlayPlayerCardInjuries, &r.PostPlayPlayerCardMilestones}) {
      *item = 1;
    }
    Fill(r.PostPlayCardExtras, 1);
  }
  if (StampOnce(r.ChatNarrateIncomingMessagesMarker, 99)) r.ChatNarrateIncomingMessages = 1;
  if (StampOnce(r.GameDisplayOptionScoreboardHomeRunMarker, 99)) r.GameDisplayOptionScoreboardHomeRun = 1;
  if (StampOnce(r.AnalysisDisplayTypeMarker, 123)) {
    r.AnalysisDisplayType = 0;
    r.OutcomeBoxRunInningChoice = 6;
  }
  if (StampOnce(r.StandingsNameStyleMarker, 177)) {
    r.StandingsNameStyle = 2;
    r.FavoriteTeamsUpperCase = 1;
  }
  if (StampOnce(r.StartupScreenMarker, 178)) r.StartupScreenChoice = 0;
  if (StampOnce(r.FielderFontBoldMarker, 123)) r.FielderFontBold = 1;
  // Checked on every load, unlike the marked steps around it: 0..2 are kept and anything higher
  // goes back to 0.
  ClampAbove(r.MainOpeningLeagueChoice, 2, 0);

  if (StampOnce(r.PostPlayPopupMarker, 33)) {
    r.PostPlayPopupAllPlayResults = 0;
    r.PostPlayPopupWalks = 0;
    r.PostPlayPopupStrikeouts = 0;
    Fill(r.PostPlayPopupExtras, 0);
    r.PostPlayPopupHomeRunDistance = 1;
    r.PostPlayPopupExtraBaseHits = 1;
    r.PostPlayPopupAllHits = 1;
    r.PostPlayPopupSafeOut = 1;
    r.PostPlayPopupBallStrike = 1;
  }
  if (StampOnce(r.MatchupMinimumsMarker, 199)) {
    r.MatchupMinPaChoice = 0;
    r.MatchupMinGChoice = 0;
    r.MatchupMinGSChoice = 0;
    r.MatchupMinIpChoice = 0;
  }
  if (StampOnce(r.RostersDisplayOpenSlotsMarker, 33)) r.RostersDisplayOpenSlots = 0;
  // Parks without a picture of their own get this one through DefaultParkPhoto().
  if (StampOnce(r.DefaultParkPhotoMarker, 99)) r.DefaultParkPhoto.Set(kStockParkPicture);
  if (StampOnce(r.PlayerCardRegularSeasonMarker, 99)) {
    r.PlayerCardRegularSeason = 1;
    r.PlayerCardPlayoffs = 0;
    r.PlayerCardDnpGames = 0;
  }
  if (StampOnce(r.MainBatterPitcherPhotoSizeMarker, 99)) r.MainBatterPitcherPhotoSizeChoice = 2;
  if (StampOnce(r.HomeTeamVictorySongMarker, 99)) r.HomeTeamVictorySong = 1;
  if (StampOnce(r.EncyclopediaSearchMarker, 77)) {
    r.EncyclopediaSearchFirstName.Set("");
    r.EncyclopediaSearchLastName.Set("");
    for (auto& team : r.EncyclopediaSearchTeams) team.Set("");
    r.EncyclopediaSearchFirstYear.Set("");
    r.EncyclopediaSearchLastYear.Set("");
    r.EncyclopediaReportChoice = 0;
    r.EncyclopediaZChoice = 0;
    r.EncyclopediaSeasonCareerChoice = 0;
  }
  // An existing record keeps the last two at 1. On a first run ApplyFirstRunDefaults, called
  // further down, sets both to 0 again.
  if (StampOnce(r.LineupChangeMessagesMarker, 99)) {
    r.LineupChangeMessages = 1;
    r.WarnMeBeforeMyPitcherBats = 1;
    r.GamePrefsWindowOption1 = 1;
  }
  if (StampOnce(r.GameDisplayOptionMilestoneBannerMarker, 99)) r.GameDisplayOptionMilestoneBanner = 1;
  if (StampOnce(r.StartOfGameCommentsMarker, 99)) r.StartOfGameComments = 1;
  if (StampOnce(r.GameDisplayOptionPitchTypeMarker, 33)) r.GameDisplayOptionPitchType = 0;
  if (StampOnce(r.GameDisplayOptionBatterPitcherUsagePenaltyMarker, 99)) {
    r.GameDisplayOptionBatterPitcherUsagePenalty = 1;
  }
  if (StampOnce(r.NationalAnthemMarker, 99)) {
    r.NationalAnthem = 1;
    r.SeventhInningStretch = 1;
  }

  ClampAbove(r.RecapFileTypeChoice, 1, 0);
  if (StampOnce(r.GameDisplayOptionCurrentWeatherMarker, 99)) r.GameDisplayOptionCurrentWeather = 1;
  if (StampOnce(r.AutoplayPlayHumanGamesLastMarker, 111)) r.AutoplayPlayHumanGamesLast = 0;
  if (StampOnce(r.ImportColumnsMarker, 99)) {
    r.SpreadsheetColumnChecks[0] = 0;
    r.SpreadsheetColumnChecks[1] = 1;
    r.SpreadsheetColumnChecks[2] = 1;
  }
  ClampAbove(r.LeagueDisplayMode, 2, 0);
  if (StampOnce(r.ReverseDivisionOrderInStandingsMarker, 22)) r.ReverseDivisionOrderInStandings = 1;
  if (StampOnce(r.EncyclopediaMaxRecordMarker, 77)) {
    r.EncyclopediaMaxRecordChoice = 3;
    r.EncyclopediaMaxRecordChoice2 = 1;
  }
  if (StampOnce(r.GameDisplayOptionOnDeckHitterMarker, 99)) r.GameDisplayOptionOnDeckHitter = 1;
  if (StampOnce(r.PickoffsMarker, 11)) {
    r.Pickoffs = 1;
    r.OutfieldAssists = 1;
    r.StolenBasesOff = 1;
  }
  if (StampOnce(r.LimitVideoExtrasMarker, 11)) {
    r.LimitVideoExtras = 0;
    r.GameDisplayOptionSpectatorPause = 0;
  }
  if (StampOnce(r.Volume4Marker, 99)) r.Volume4 = 100;
  if (StampOnce(r.BoxColorSchemeMarker, 99)) r.BoxColorSchemeChoice = 0;
  if (StampOnce(r.BoxHeadingsMarker, 91)) {
    static constexpr const char* kBatterHeadings[] = {"Avg", "AB", "R",  "H",  "2B", "3B",
                                                      "HR",  "Rbi", "SB", "OB", "Slug", "OPS"};
    static constexpr const char* kPitcherHeadings[] = {"ERA", "W",   "L",   "Sv",  "IP",   "H",
                                                       "HR",  "HR/9", "W/9", "K/9", "WHIP", "Avg"};
    // The record counts headings from 1 and the tables from 0: heading 12 takes index 11, "OPS" or
    // "Avg". The tables end there, so headings 13 to 15 are made blank instead of being read past
    // the end.
    for (int i = 1; i <= 15; ++i) {
      r.BatterBoxHeadings[i].Set(i <= 12 ? kBatterHeadings[i - 1] : "");
      r.PitcherBoxHeadings[i].Set(i <= 12 ? kPitcherHeadings[i - 1] : "");
    }
  }
  if (StampOnce(r.DisplayOptionsMarker, 199)) {
    r.GamePauseOption = 0;
    r.DisplayOption0 = 0;
    r.DisplayOption1 = 0;
    r.DisplayOption2 = 0;
    r.DisplayOption3 = 0;
    r.DisplayOption17136 = 0;
    r.GamePauseOption2 = 0;
  }

  // Depends on a trigger field instead of a stamp, and this function leaves the trigger as it is.
  // Every tab gets column 2 and direction 1 first; tabs 0 and 1 are then set on their own, so the
  // fills have to come first.
  if (r.TabSortTrigger != 0) {
    Fill(r.TabSortColumns, 2);
    Fill(r.TabSortDirections, 1);
    r.TabSortColumns[0] = 5;
    r.TabSortColumns[1] = 4;
    r.TabSortDirections[0] = 2;
    r.TabSortDirections[1] = 1;
  }

  if (StampOnce(r.RosterSortMarker, 191)) {
    Fill(r.RosterSortColumns, 2);
    Fill(r.RosterSortDirections, 1);
    // Each group is tab, column, direction: tab 15 sorts by column 12 in direction 2. Tabs not
    // listed keep the 2 and 1 filled in above. The first group names std::array so that the type
    // of the others can be deduced.
    for (const auto& [tab, column, direction] : {std::array{0, 5, 2}, {1, 4, 1}, {14, 5, 2}, {15, 12, 2}}) {
      r.RosterSortColumns[tab] = static_cast<std::uint8_t>(column);
      r.RosterSortDirections[tab] = static_cast<std::uint8_t>(direction);
    }
  }
  if (StampOnce(r.BoxScoreExtraOptionMarker, 99)) r.BoxScoreExtraOption = 1;
  if (StampOnce(r.PlayCallBoxTypeMarker, 199)) {
    r.PlayCallBoxTypeChoice = 0;
    r.PlayCallBoxSizeChoice = 3;
  }
  if (StampOnce(r.EncyclopediaTeamBatterSortMarker, 99)) {
    r.EncyclopediaTeamBatterSort = 0;
    r.EncyclopediaTeamPitcherSort = 0;
  }
  if (StampOnce(r.RosterPhotosMarker, 99)) r.RosterPhotos = 1;
  if (StampOnce(r.GameDisplayOptionTeamUniformPhotoMarker, 99)) r.GameDisplayOptionTeamUniformPhoto = 1;
  if (StampOnce(r.ChalkboardSizeMarker, 123)) {
    r.ChalkboardSize = 0;
    r.ChalkBoardIconPosition = 0;
    r.ChalkBoardIconInitials = 0;
    r.ChalkBoardIconRating = 1;
    r.ChalkBoardIconUniformNumber = 0;
    r.Option17416 = 0;
    r.ChalkBoardIconCircle = 1;
    r.ChalkBoardIconSquare = 0;
  }
  ClampAbove(r.Option17409, 1, 0);
  if (StampOnce(r.ReportPrinterFontSizeMarker, 99)) r.ReportPrinterFontSize = 9;

  // Choices no window could have stored mean a damaged record: start over
  // from the first-run defaults.
  if (r.LeadersZChoice > 3 || r.PlayerPhotoSizeChoice > 9 || r.OpeningFontChoice > 32 ||
      r.PlayerBorderStyleChoice > 9) {
    // Clearing the marker makes the next statement apply the defaults and stamp it again. Those
    // defaults set all four tested fields within their limits, so the next load does not start
    // over once more.
    r.FirstRunMarker = 0;
  }
  // Fields set both here and in a step above end with the first-run value. Steps that build on
  // first-run values, such as Volume6 and the lineup display types, have to stay below this call.
  if (StampOnce(r.FirstRunMarker, 77)) ApplyFirstRunDefaults(r);

  if (StampOnce(r.FullScreenLineupDisplayMarker, 123)) r.FullScreenLineupDisplayChoice = 1;
  if (StampOnce(r.ShortPlayByPlayNoVideoMarker, 123)) r.ShortPlayByPlayNoVideo = 0;
  if (StampOnce(r.ChalkBoardScaleMarker, 123)) r.ChalkBoardScale = 100;
  // About a third of Volume1: the first-run 100 gives 33. Placed above the first-run call, a blank
  // record would be worked out from a volume not yet set.
  if (StampOnce(r.Volume6Marker, 99)) r.Volume6 = static_cast<std::int16_t>(RoundHalfEven(0.33 * r.Volume1));
  if (StampOnce(r.RealStandingsColorMarker, 123)) r.RealStandingsColor = kRed;
  // One older choice is split in two: both sizes start from what the user had, or from the 0 of a
  // first run.
  if (StampOnce(r.LineupDisplayTypesMarker, 99)) {
    r.LineupDisplayTypeSmall = r.LineupDisplayTypeOld;
    r.LineupDisplayTypeLarge = r.LineupDisplayTypeOld;
  }
  if (StampOnce(r.EncyclopediaNamesMarker, 171)) NameEncyclopedias(r);
  if (StampOnce(r.CareerEncyclopediaFlagsMarker, 99)) {
    // Clears the whole array, then carries over the ten older flags, 0 to 9; entries beyond them
    // stay 0.
    Fill(r.CareerEncyclopediaFlags, 0);
    for (int i = 0; i <= 9; ++i) r.CareerEncyclopediaFlags[i] = r.OldCareerEncyclopediaFlags[i];
  }
  if (StampOnce(r.InstallRemoveDateSuffixMarker, 99)) r.InstallRemoveDateSuffix = 1;
  // No marker guards these three, so a different stored value lasts only until the next load.
  r.EveryLoadOption16473 = 1;
  r.EveryLoadOption17148 = 0;
  r.EveryLoadOption17149 = 1;
  if (StampOnce(r.CurrentEncyclopediaMarker, 99)) r.CurrentEncyclopedia = 1;
  // An older record moves to report style 1 here. A new one arrives with the marker already at 99
  // and keeps the 0 it was given.
  if (StampOnce(r.BoxReportStyleMarker, 99)) {
    r.BoxReportStyleChoice = 0;
    r.ReportStyleChoice = 1;
  }
  // Has to follow the standings colour step above, which sets the lighter red; in the other order
  // a new record would end with 192 instead of 128.
  if (StampOnce(r.GridColorsMarker, 99)) {
    r.RealStandingsColor = kDarkRed;
    r.GridBackColor = kWhite;
    r.GridTextColor = 0;
    r.GridFixedTextColor = kWhite;
    r.GridFixedBackColor = kDarkGreen;
  }

  ClampAbove(r.BatterLob, 1, 0);
  ClampAbove(r.PinchHitterAnnouncementsOn, 1, 0);
  if (StampOnce(r.ComputerGameModeMarker, 99)) r.ComputerGameMode = 0;
  if (StampOnce(r.PhraseFileNameMarker, 99)) r.PhraseFileName.Set(kDefaultPhraseFile);
  if (StampOnce(r.BoxPrintRecapMarker, 99)) r.BoxPrintRecap = 0;
  if (StampOnce(r.PlayerPhotoUniformInsteadOfPhotoMarker, 99)) r.PlayerPhotoUniformInsteadOfPhoto = 0;
  if (StampOnce(r.FieldersLabelUniformNumberMarker, 99)) {
    r.FieldersLabelUniformNumber = 0;
    r.FielderLabelOption = 1;
  }
  if (StampOnce(r.FullScreenPlayByPlaySizeMarker, 191)) {
    r.FullScreenPlayByPlaySizeChoice = 2;
    r.StatBoxSizeChoice = 1;
  }
  if (StampOnce(r.HighlightDivisionLeadersMarker, 11)) r.HighlightDivisionLeaders = 0;
  if (StampOnce(r.HighlightLeagueLeadersMarker, 222)) r.HighlightLeagueLeaders = 0;
  if (StampOnce(r.ScreenNameMarker, 99)) r.ScreenName.Set("");

  // Tested on every load, so a name the user has emptied also comes back as the default. It
  // follows the step that blanks the name, so that step never leaves it empty.
  if (r.ScreenName.Str().empty()) r.ScreenName.Set(kDefaultScreenName);

  if (StampOnce(r.GameIconsMarker, 111)) {
    r.GameDisplayOptionGreatPoorPlayIcon = 1;
    r.GameDisplayOptionEjectionIcon = 1;
    r.GameDisplayOptionInjuryIcon = 1;
  }
  if (StampOnce(r.ScoreBoardName1Marker, 111)) {
    r.ScoreBoardNameChoice1 = 0;
    r.ScoreBoardNameChoice2 = 1;
  }
  if (StampOnce(r.MainLeaderPictureMarker, 111)) r.MainLeaderPictureChoice = 1;
  if (StampOnce(r.MainStandingsPictureMarker, 99)) r.MainStandingsPictureChoice = 0;
  if (StampOnce(r.PlayerPhotosOnMarker, 99)) r.PlayerPhotosOn = 1;
  if (StampOnce(r.BoxScoreFontMarker, 99)) r.BoxScoreFont = 1;
  if (StampOnce(r.BoxStyleMarker, 11)) r.BoxStyleChoice = 1;
  if (StampOnce(r.GreatPlaysMarker, 11)) r.GreatPlays = 1;
  if (StampOnce(r.GameDisplayOptionManagerPhotoMarker, 11)) r.GameDisplayOptionManagerPhoto = 1;
  // A speed outside the slider's range is brought back into it; the other
  // narrator settings are the user's and stay.
  if (r.NarratorSpeed > 10) r.NarratorSpeed = 10;
  if (r.NarratorSpeed < 0) r.NarratorSpeed = 0;
  if (StampOnce(r.NarratorMarker, 123)) {
    r.NarratorOn = 1;
    r.Volume5 = 50;
    r.BatterAnnouncementChoice = 1;
    r.NarratorPitcherAnnouncements = 1;
    r.NarratorPinchRunner = 0;
    r.NarratorFullPlayByPlay = 0;
    r.NarratorPlaySynopsis = 0;
    r.NarratorInningRecap = 0;
    r.NarratorPostGame = 1;
    r.NarratorPreGame = 0;
    r.NarratorSpeed = 10;
  }
  // On every load a narrated inning recap switches the recap itself on; switching the narration
  // off does not switch the recap off.
  if (r.NarratorInningRecap == 1) r.InningRecapOn = 1;

  if (StampOnce(r.VoiceMarker, 111)) r.VoiceChoice = 0;
  if (StampOnce(r.PlayerCardHistorySeasonsMarker, 111)) {
    r.PlayerCardHistorySeasonsChoice = 0;
    r.PlayerCardEncyclopediaZChoice = 1;
  }
  if (StampOnce(r.ComputerManagesBothDefensesMarker, 111)) {
    r.ComputerManagesBothDefenses = 0;
    r.ComputerManagesBothOffenses = 0;
  }
  // The eight statistics from ExtraBaseHitStats down repeat the first-run values, so on a first
  // run only the three print choices are new here.
  if (StampOnce(r.BoxStatsMarker, 111)) {
    r.BoxPrintMainBox = 1;
    r.BoxPrintPlayByPlay = 0;
    r.BoxPrintScoreSheet = 0;
    r.ExtraBaseHitStats = 1;
    r.BatterLobSummary = 0;
    r.HomeRunsAllowed = 1;
    r.HomeRunHitOff = 1;
    r.IntentionalWalksOff = 1;
    r.BatterRbiTotals = 1;
    r.BattingAverage = 1;
    r.ShowEra = 1;
  }
  // Here the replacement is the limit itself: a stored 7 becomes 4, which is also the first-run
  // choice.
  ClampAbove(r.StandingsMagicChoice, 4, 4);

  if (r.Option16634 < 0) r.Option16634 = 0;
  if (r.Option16638 < 0) r.Option16638 = 0;
  // The highest tab numbers kept are 5 and 19; beyond them the screen starts at tab 0.
  ClampAbove(r.LeadersTab, 5, 0);
  ClampAbove(r.RosterTab, 19, 0);

  // One sort column above 20 in either list is enough: a 21 at entry 3 clears the marker, and the
  // step below then resets all the team report choices. The check has to stay ahead of that step.
  for (int i = 0; i <= 10; ++i) {
    if (r.TeamReportsBattingSort[i] > 20 || r.TeamReportsPitchingSort[i] > 20) r.TeamReportsMarker = 0;
  }
  if (StampOnce(r.TeamReportsMarker, 22)) {
    r.TeamReportsOption = 0;
    r.TeamReportsBattingChoice = 1;
    r.TeamReportsPitchingChoice = 0;
    Fill(r.TeamReportsBattingSort, 0);
    for (int i = 0; i <= 10; ++i) r.TeamReportsPitchingSort[i] = 0;
    for (int i = 0; i <= 5; ++i) r.TeamReportsOptions[i] = 0;
    r.TeamReportsOption2 = 1;
    r.TeamReportsOption3 = 1;
  }

  // Takes no record: the names go into the live one.
  LoadServiceTable().LoadReportNames();

  if (StampOnce(r.DatabaseFiltersMarker, 77)) {
    Fill(r.DatabaseBatMinChoices, 0);
    Fill(r.DatabasePitchMinChoices, 0);
    Fill(r.DatabaseWhatIfValues, 0);
    for (int i = 0; i <= 45; ++i) r.DatabaseFilterDefaults[i] = 99;
  }

  // Outside the marked step above, so these minimums start at 0 on every load, whatever was saved.
  Fill(r.DatabaseFieldingMinChoices, 0);
}

// Gives the defaults a new setup would get, without keeping any change to the live record, the
// folders or the data tree. While it runs, Setup() holds the defaults, so nothing else may read or
// save the record in between.
SetupRecord SetupDefaults() {
  // The upgrade works on the live record (the report names are written
  // there) and points the folders at the Seasons folder on a first run.
  SetupRecord& live = Setup();
  // Full copies, not references: the upgrade writes over all three originals.
  const SetupRecord kept = live;
  const LeagueFolders folders = Folders();
  const DataTreeState tree = DataTree();
  live = SetupRecord{};
  UpgradeSetupRecord(live);
  // Copied out before the next line puts the user's record back; a reference would then show the
  // user's settings again.
  SetupRecord defaults = live;
  live = kept;
  Folders() = folders;
  DataTree() = tree;
  return defaults;
}

// Does nothing once the marker is set or when league 1 in 2017 has any other strikeout rate. In
// the second case the marker stays unset and the table is tested again on the next load.
void CorrectRecentEraSeasons(SetupRecord& r) {
  if (r.EraCorrectionMarker == kEraCorrected || EraTable(1, 2017).StrikeoutRate != kPlaceholderStrikeoutRate) return;
  // League 1 of 2016 serves all five leagues for 2017 to 2050: 34 seasons by 5 leagues, 170 rows.
  // Only the eight rates below are copied; whatever else a row holds stays.
  const EraRecord source = EraTable(1, 2016);
  for (int season = 2017; season <= 2050; ++season) {
    for (int league = 1; league <= 5; ++league) {
      EraRecord& row = EraTable(league, season);
      row.HitsRate = source.HitsRate;
      row.DoublesRate = source.DoublesRate;
      row.TriplesRate = source.TriplesRate;
      row.HomeRunRate = source.HomeRunRate;
      row.WalkRate = source.WalkRate;
      row.StrikeoutRate = source.StrikeoutRate;
      row.StolenBaseRate = source.StolenBaseRate;
      row.ErrorRate = source.ErrorRate;
    }
  }
  // The marker is set only after the save has succeeded. If saving fails the user is told, the
  // filled rows stay in memory and the marker stays unset, so a later load that finds the old rate
  // in the table tries again.
  try {
    SaveEraTable();
    r.EraCorrectionMarker = kEraCorrected;
  } catch (const FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Era Table");
  }
}

}  // namespace zephra::store
