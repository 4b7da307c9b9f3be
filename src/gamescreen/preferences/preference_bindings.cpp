/*
 * Ties the controls of the game preferences, by name, to fields of the setup record through
 * constant tables. The item tables come first because the table of multi-select lists holds spans
 * over them. The functions at the end hand out views of the tables, so nothing is copied and a
 * view stays valid while the program runs. The list texts in preference_lists.cpp are read back
 * through `ListItems`, which keeps a text and its setting on one row. `GamePreferenceFields` in
 * preference_rules.cpp walks the four binding tables to learn what a reset restores, so a row
 * added to one of them joins the reset as well.
 */
#include "gamescreen/preferences/preference_bindings.h"

#include <iterator>

#include "store/setup/setup_fields.h"

namespace zephra::gamescreen {

namespace {

using platform::ListItemField;
using store::SetupField;
using store::SetupRecord;
using P = StorePhase;

// The post-play player card kinds store 255 for a selected item.
constexpr int kCardKindSelected = 255;

// Row order is the order on screen, because `TextsOf` copies the texts from top to bottom. Each
// row has a setting of its own, so moving a row changes the display but not the meaning of stored
// settings; in a list that stores one index, a move would change both. Text and field must move
// together: with "Doubles" selected, 255 goes to `PostPlayPlayerCardDoubles`, wherever the row
// stands.
constexpr ListItemField kPostPlayPlayerCardItems[] = {
    {"Home Runs", SetupField<&SetupRecord::PostPlayPlayerCardHomeRuns>()},
    {"Triples", SetupField<&SetupRecord::PostPlayPlayerCardTriples>()},
    {"Doubles", SetupField<&SetupRecord::PostPlayPlayerCardDoubles>()},
    {"Stolen Bases", SetupField<&SetupRecord::PostPlayPlayerCardStolenBases>()},
    {"Great Plays", SetupField<&SetupRecord::PostPlayPlayerCardGreatPlays>()},
    {"Errors", SetupField<&SetupRecord::PostPlayPlayerCardErrors>()},
    {"Poor Plays", SetupField<&SetupRecord::PostPlayPlayerCardPoorPlays>()},
    {"Injuries", SetupField<&SetupRecord::PostPlayPlayerCardInjuries>()},
    {"Milestones", SetupField<&SetupRecord::PostPlayPlayerCardMilestones>()},
};

// The items are independent settings: the table itself gives "ALL Play Results" no power over the
// rows below it, so code that wants that meaning has to test its field separately. A selected item
// stores 1 here, not the 255 of the player card kinds, as the row in `kItemLists` says.
constexpr ListItemField kPostPlayPopupItems[] = {
    {"ALL Play Results", SetupField<&SetupRecord::PostPlayPopupAllPlayResults>()},
    {"HR Plus Distance", SetupField<&SetupRecord::PostPlayPopupHomeRunDistance>()},
    {"Extra Base Hits", SetupField<&SetupRecord::PostPlayPopupExtraBaseHits>()},
    {"All Hits", SetupField<&SetupRecord::PostPlayPopupAllHits>()},
    {"Walks", SetupField<&SetupRecord::PostPlayPopupWalks>()},
    {"Strikeouts", SetupField<&SetupRecord::PostPlayPopupStrikeouts>()},
    {"Safe/Out", SetupField<&SetupRecord::PostPlayPopupSafeOut>()},
    {"Ball/Strike/PB/WP", SetupField<&SetupRecord::PostPlayPopupBallStrike>()},
};

// `ChalkboardIconsOverLimit` reads these same six fields. The first four are caption parts, of
// which at most two may be chosen; the last two are shapes, of which at most one may be. Position,
// Initials and Circle pass, while Position, Initials and Rating are one part too many.
// `SampleChalkboardCaption` joins the parts in this row order. A new part or shape needs a row
// here and a term in both functions, or it would escape the limit and be absent from the sample.
constexpr ListItemField kChalkboardIconItems[] = {
    {"Position", SetupField<&SetupRecord::ChalkBoardIconPosition>()},
    {"Initials", SetupField<&SetupRecord::ChalkBoardIconInitials>()},
    {"Rating", SetupField<&SetupRecord::ChalkBoardIconRating>()},
    {"Uniform Number", SetupField<&SetupRecord::ChalkBoardIconUniformNumber>()},
    {"Circle", SetupField<&SetupRecord::ChalkBoardIconCircle>()},
    {"Square", SetupField<&SetupRecord::ChalkBoardIconSquare>()},
};

// `SampleFielderCaption` tests these six fields in the same order, so the sample label reads in
// the order of the list: Position and Last Name give "SS Smith" with a blank on each side. When a
// row is added or moved, change that function too, since it names the fields itself and does not
// loop over this table.
constexpr ListItemField kFieldersLabelItems[] = {
    {"Position", SetupField<&SetupRecord::FieldersLabelPosition>()},
    {"Last Name", SetupField<&SetupRecord::FieldersLabelLastName>()},
    {"Fielding Range", SetupField<&SetupRecord::FieldersLabelFieldingRange>()},
    {"Fielding Pct", SetupField<&SetupRecord::FieldersLabelFieldingPct>()},
    {"Throwing Arm", SetupField<&SetupRecord::FieldersLabelThrowingArm>()},
    {"Uniform Number", SetupField<&SetupRecord::FieldersLabelUniformNumber>()},
};

// The rows are of two sorts. The first four say whose photos are shown and are the ones
// `SamplePhotoCaption` names; the last three say how a photo is shown and leave that caption
// unchanged. The generic photo item is held in `PlayerPhotosOn`, a field name that does not
// suggest it, so search by the field and not by the text when looking for its uses.
constexpr ListItemField kPlayerPhotoItems[] = {
    {"Batter", SetupField<&SetupRecord::PlayerPhotoBatter>()},
    {"Pitcher", SetupField<&SetupRecord::PlayerPhotoPitcher>()},
    {"Fielders", SetupField<&SetupRecord::PlayerPhotoFielders>()},
    {"Base Runners", SetupField<&SetupRecord::PlayerPhotoBaseRunners>()},
    {"Generic Photo If Photo Not Available", SetupField<&SetupRecord::PlayerPhotosOn>()},
    {"Uniform Instead Of Photo", SetupField<&SetupRecord::PlayerPhotoUniformInsteadOfPhoto>()},
    {"Player Labels With Photo", SetupField<&SetupRecord::PlayerPhotoLabelsWithPhoto>()},
};

// Related items are still separate settings: "Pitch Speed" and "Pitch Speed Radar" can be chosen
// one without the other, and so can the two mouse-over displays. The doubled backslash in
// "Great\\Poor Play Icon" is an escape, so the screen shows a single one. The texts are shown as
// they stand here, and no lookup in these files depends on their wording, so a text can be
// reworded without touching the stored setting.
constexpr ListItemField kGameDisplayOptionItems[] = {
    {"Main Batter Photo", SetupField<&SetupRecord::GameDisplayOptionMainBatterPhoto>()},
    {"Main Pitcher Photo", SetupField<&SetupRecord::GameDisplayOptionMainPitcherPhoto>()},
    {"Team Uniform Photo", SetupField<&SetupRecord::GameDisplayOptionTeamUniformPhoto>()},
    {"Manager Photo", SetupField<&SetupRecord::GameDisplayOptionManagerPhoto>()},
    {"On Deck Hitter", SetupField<&SetupRecord::GameDisplayOptionOnDeckHitter>()},
    {"Pitch Count", SetupField<&SetupRecord::GameDisplayOptionPitchCount>()},
    {"Pitch Speed", SetupField<&SetupRecord::GameDisplayOptionPitchSpeed>()},
    {"Pitch Speed Radar", SetupField<&SetupRecord::GameDisplayOptionPitchSpeedRadar>()},
    {"Pitch Type", SetupField<&SetupRecord::GameDisplayOptionPitchType>()},
    {"Fence Distance Markers", SetupField<&SetupRecord::GameDisplayOptionFenceDistanceMarkers>()},
    {"Great\\Poor Play Icon", SetupField<&SetupRecord::GameDisplayOptionGreatPoorPlayIcon>()},
    {"Ejection Icon", SetupField<&SetupRecord::GameDisplayOptionEjectionIcon>()},
    {"Injury Icon", SetupField<&SetupRecord::GameDisplayOptionInjuryIcon>()},
    {"Dual Monitor Display", SetupField<&SetupRecord::GameDisplayOptionDualMonitorDisplay>()},
    {"Mouse-Over Player Display", SetupField<&SetupRecord::GameDisplayOptionMouseOverPlayerDisplay>()},
    {"Mouse-Over Boxscore", SetupField<&SetupRecord::GameDisplayOptionMouseOverBoxscore>()},
    {"Pause Each Inning In Spectator Mode", SetupField<&SetupRecord::GameDisplayOptionSpectatorPause>()},
    {"Current Weather", SetupField<&SetupRecord::GameDisplayOptionCurrentWeather>()},
    {"Batter/Pitcher Usage Penalty", SetupField<&SetupRecord::GameDisplayOptionBatterPitcherUsagePenalty>()},
    {"Milestone Banner", SetupField<&SetupRecord::GameDisplayOptionMilestoneBanner>()},
    {"Scoreboard Home Run", SetupField<&SetupRecord::GameDisplayOptionScoreboardHomeRun>()},
};

// Each row joins a control name to its item table, the value a selected item stores and the phase.
// The name must be spelled exactly as in the `TextsOf` calls of preference_lists.cpp, because a
// name that differs gives a list without items and no error. The chalkboard icons have a phase to
// themselves since storing can stop right after them: the player card and popup lists are stored
// before that point, the fielder, photo and display lists only once the icons are within their
// limit.
constexpr ItemListBinding kItemLists[] = {
    {"PostPlayPlayerCardList", kPostPlayPlayerCardItems, kCardKindSelected, P::BeforeLimit},
    {"PostPlayPopupList", kPostPlayPopupItems, 1, P::BeforeLimit},
    {"ChalkBoardIconList", kChalkboardIconItems, 1, P::ChalkboardIcons},
    {"FieldersLabelList", kFieldersLabelItems, 1, P::AfterLimit},
    {"PlayerPhotoList", kPlayerPhotoItems, 1, P::AfterLimit},
    {"GameDisplayOptionList", kGameDisplayOptionItems, 1, P::AfterLimit},
};

// A whole group shares one field, so the number of buttons matters only for finding the controls:
// a count of 4 covers "ChalkboardSizeOption(0)" to "ChalkboardSizeOption(3)". The count has to
// follow the window, as a lower one would leave the last buttons out. The two groups differ in
// timing: the size waits for `SaveSettings`, while the bias is stored as soon as it changes.
constexpr OptionGroupBinding kOptionGroups[] = {
    {"ChalkboardSizeOption", 4, SetupField<&SetupRecord::ChalkboardSize>(), P::BeforeLimit},
    {"BiasOption", 3, SetupField<&SetupRecord::PlayByPlayBias>(), P::AtOnce},
};

// Select rows by `Phase`, not by position: "VoiceList" is stored at once although it stands among
// the `Remaining` rows. The two "LineupDisplayType" controls have separate fields because their
// lists differ: index 6, "Name Only", exists only in the second. Three size rows pass a second
// template argument; for "LineupFontSize" it is 5, the first size its list offers, so change the
// two together. The era, temperature, wind and precipitation lists have no row here, because their
// choices belong to the league rules or the game's weather, and a reset of the preferences
// therefore leaves them alone.
constexpr ControlBinding kControls[] = {
    // Stored first by SaveSettings.
    {"PostPlayPlayerCardPopupCloseList", SetupField<&SetupRecord::PostPlayPlayerCardPopupCloseChoice>(), P::BeforeLimit},
    {"StandingsTeamNameDisplayList", SetupField<&SetupRecord::StandingsNameStyle>(), P::BeforeLimit},
    {"FavoriteTeamsUpperCaseCheck", SetupField<&SetupRecord::FavoriteTeamsUpperCase>(), P::BeforeLimit},
    {"MainBatterPitcherPhotoSize", SetupField<&SetupRecord::MainBatterPitcherPhotoSizeChoice>(), P::BeforeLimit},
    {"GameStartCommentsCheck", SetupField<&SetupRecord::StartOfGameComments>(), P::BeforeLimit},
    {"NationalAnthemCheck", SetupField<&SetupRecord::NationalAnthem>(), P::BeforeLimit},
    {"SeventhInningStretchCheck", SetupField<&SetupRecord::SeventhInningStretch>(), P::BeforeLimit},
    {"HRBoxScoreCheck", SetupField<&SetupRecord::HomeRunBoxScore>(), P::BeforeLimit},
    {"HideStatsCheck", SetupField<&SetupRecord::HideStatsDuringVideo>(), P::BeforeLimit},
    {"ReverseDivisionOrderCheck", SetupField<&SetupRecord::ReverseDivisionOrderInStandings>(), P::BeforeLimit},
    {"BoxScorePickoffsCheck", SetupField<&SetupRecord::Pickoffs>(), P::BeforeLimit},
    {"LimitVideoExtrasCheck", SetupField<&SetupRecord::LimitVideoExtras>(), P::BeforeLimit},
    {"PlayCallBoxType", SetupField<&SetupRecord::PlayCallBoxTypeChoice>(), P::BeforeLimit},
    {"BoxColorSchemeList", SetupField<&SetupRecord::BoxColorSchemeChoice>(), P::BeforeLimit},
    {"AutomaticallyDisplayBoxAfterGameDoneCheck", SetupField<&SetupRecord::BoxScoreExtraOption>(), P::BeforeLimit},
    {"FullScreenPlayByPlaySizeList", SetupField<&SetupRecord::FullScreenPlayByPlaySizeChoice>(), P::BeforeLimit},

    // The rest that SaveSettings stores.
    {"HighlightOpeningFirstPlaceTeamsCheck", SetupField<&SetupRecord::HighlightDivisionLeaders>(), P::Remaining},
    {"HighlightLeagueLeadersCheck", SetupField<&SetupRecord::HighlightLeagueLeaders>(), P::Remaining},
    {"StandingsMagicList", SetupField<&SetupRecord::StandingsMagicChoice>(), P::Remaining},
    {"OpeningFontList", SetupField<&SetupRecord::OpeningFontChoice>(), P::Remaining},
    {"GameLogSortOrder", SetupField<&SetupRecord::GameLogSortChoice>(), P::Remaining},
    {"ScoreBoardNameList(1)", SetupField<&SetupRecord::ScoreBoardNameChoice1>(), P::Remaining},
    {"ScoreBoardNameList(2)", SetupField<&SetupRecord::ScoreBoardNameChoice2>(), P::Remaining},
    {"ScoreboardList", SetupField<&SetupRecord::ScoreboardChoice>(), P::Remaining},
    {"ScoreboardTeamrRecordsCheck", SetupField<&SetupRecord::ScoreboardTeamRecords>(), P::Remaining},
    {"ScoreboardLOBCheck", SetupField<&SetupRecord::ScoreboardLobDisplay>(), P::Remaining},
    {"InningPlusOutBoxCheck", SetupField<&SetupRecord::InningPlusOutBox>(), P::Remaining},
    {"BoxStyleList", SetupField<&SetupRecord::BoxStyleChoice>(), P::Remaining},
    {"BuntLocationList", SetupField<&SetupRecord::BuntLocationChoice>(), P::Remaining},
    {"PlayCallBoxSizeList", SetupField<&SetupRecord::PlayCallBoxSizeChoice, 1>(), P::Remaining},
    {"PlayerPhotoSizeList", SetupField<&SetupRecord::PlayerPhotoSizeChoice, 1>(), P::Remaining},
    {"PlayerBorderStyleList", SetupField<&SetupRecord::PlayerBorderStyleChoice>(), P::Remaining},
    {"FontList", SetupField<&SetupRecord::FontChoice>(), P::Remaining},
    {"FielderFontBoldCheck", SetupField<&SetupRecord::FielderFontBold>(), P::Remaining},
    {"ChalkBoardCheck", SetupField<&SetupRecord::DisplayVideoChalkboard>(), P::Remaining},
    {"ChalkBoardScroll", SetupField<&SetupRecord::ChalkBoardScale>(), P::Remaining},
    {"VoiceList", SetupField<&SetupRecord::VoiceChoice>(), P::AtOnce},
    {"NarratorMasterCheck", SetupField<&SetupRecord::NarratorOn>(), P::Remaining},
    {"NarratorScroll", SetupField<&SetupRecord::NarratorSpeed>(), P::Remaining},
    {"VolumeScroll(5)", SetupField<&SetupRecord::Volume5>(), P::Remaining},
    {"BatterAnnouncementList", SetupField<&SetupRecord::BatterAnnouncementChoice>(), P::Remaining},
    {"NarratorPitcherCheck", SetupField<&SetupRecord::NarratorPitcherAnnouncements>(), P::Remaining},
    {"NarratorPinchHitterCheck", SetupField<&SetupRecord::PinchHitterAnnouncementsOn>(), P::Remaining},
    {"NarratorPinchRunnerCheck", SetupField<&SetupRecord::NarratorPinchRunner>(), P::Remaining},
    {"NarratorFullPbPCheck", SetupField<&SetupRecord::NarratorFullPlayByPlay>(), P::Remaining},
    {"NarratorPlaySynopsisCheck", SetupField<&SetupRecord::NarratorPlaySynopsis>(), P::Remaining},
    {"NarratorInningRecapCheck", SetupField<&SetupRecord::NarratorInningRecap>(), P::Remaining},
    {"NarratorPregameCheck", SetupField<&SetupRecord::NarratorPreGame>(), P::Remaining},
    {"NarratorPostgameCheck", SetupField<&SetupRecord::NarratorPostGame>(), P::Remaining},
    {"BaseAndFieldManagerDecisionsCheck", SetupField<&SetupRecord::BaseAndFieldManagerDecisions>(), P::Remaining},
    {"SoundEffectsMasterControlCheck", SetupField<&SetupRecord::SoundEffectsOn>(), P::Remaining},
    {"VolumeScroll(0)", SetupField<&SetupRecord::Volume0>(), P::Remaining},
    {"VolumeScroll(1)", SetupField<&SetupRecord::Volume1>(), P::Remaining},
    {"VolumeScroll(2)", SetupField<&SetupRecord::Volume2>(), P::Remaining},
    {"VolumeScroll(6)", SetupField<&SetupRecord::Volume6>(), P::Remaining},
    {"VolumeScroll(3)", SetupField<&SetupRecord::Volume3>(), P::Remaining},
    {"PlateMusicList", SetupField<&SetupRecord::PlateMusicChoice>(), P::Remaining},
    {"VolumeScroll(4)", SetupField<&SetupRecord::Volume4>(), P::Remaining},
    {"HomeRunFireworksCheck", SetupField<&SetupRecord::HomeRunFireworks>(), P::Remaining},
    {"HomeTeamVictorySongCheck", SetupField<&SetupRecord::HomeTeamVictorySong>(), P::Remaining},
    {"EndGameEpcStuffReportCheck", SetupField<&SetupRecord::EndOfGameStuffReport>(), P::Remaining},
    {"BatterRBICheck", SetupField<&SetupRecord::BatterRbiTotals>(), P::Remaining},
    {"OutfieldAssistCheck", SetupField<&SetupRecord::OutfieldAssists>(), P::Remaining},
    {"LobCheck", SetupField<&SetupRecord::BatterLobSummary>(), P::Remaining},
    {"SBCheck", SetupField<&SetupRecord::StolenBasesOff>(), P::Remaining},
    {"HRoffCheck", SetupField<&SetupRecord::HomeRunHitOff>(), P::Remaining},
    {"SubCheck", SetupField<&SetupRecord::SubDescriptions>(), P::Remaining},
    {"PitcherGameScoreCheck", SetupField<&SetupRecord::StartingPitcherGameScore>(), P::Remaining},
    {"IbbOffCheck", SetupField<&SetupRecord::IntentionalWalksOff>(), P::Remaining},
    {"GreatPlaysCheck", SetupField<&SetupRecord::GreatPlays>(), P::Remaining},
    {"HRScoresheetCheck", SetupField<&SetupRecord::HomeRunScoreSheet>(), P::Remaining},
    {"HRPbpCheck", SetupField<&SetupRecord::HomeRunPlayByPlay>(), P::Remaining},
    {"BoxPlayByPlayCheck", SetupField<&SetupRecord::BoxIncludePlayByPlay>(), P::Remaining},
    {"BoxScoresheetCheck", SetupField<&SetupRecord::BoxIncludeScoreSheet>(), P::Remaining},
    {"HRCheck", SetupField<&SetupRecord::HomeRunsAllowed>(), P::Remaining},
    {"ERACheck", SetupField<&SetupRecord::ShowEra>(), P::Remaining},
    {"BallStrikeCountCheck", SetupField<&SetupRecord::BallStrikeCount>(), P::Remaining},
    {"DTHRCheck", SetupField<&SetupRecord::ExtraBaseHitStats>(), P::Remaining},
    {"KandWalkCheck", SetupField<&SetupRecord::StrikeoutWalkStats>(), P::Remaining},
    {"FieldingStatsCheck", SetupField<&SetupRecord::FieldingStats>(), P::Remaining},
    {"BattingAverageCheck", SetupField<&SetupRecord::BattingAverage>(), P::Remaining},
    {"BatterLobCheck", SetupField<&SetupRecord::BatterLob>(), P::Remaining},
    {"BattingOPSCheck", SetupField<&SetupRecord::BattingOps>(), P::Remaining},
    {"PLAYSPEEDScroll", SetupField<&SetupRecord::PlaySpeed>(), P::Remaining},
    {"PRESWINGCheck", SetupField<&SetupRecord::BatterComments>(), P::Remaining},
    {"PitcherCommentsCheck", SetupField<&SetupRecord::NewPitcherComments>(), P::Remaining},
    {"InningWrapCheck", SetupField<&SetupRecord::InningRecapOn>(), P::Remaining},
    {"BaseCheck", SetupField<&SetupRecord::BaseRunnerSituation>(), P::Remaining},
    {"HRdistancePBPCheck", SetupField<&SetupRecord::HomeRunDistance>(), P::Remaining},
    {"TeamColorCheck", SetupField<&SetupRecord::TeamColors>(), P::Remaining},
    {"ShortPLCheck", SetupField<&SetupRecord::ShortPlayByPlayNoVideo>(), P::Remaining},
    {"WarnMeBeforeMyPitcherBatsCheck", SetupField<&SetupRecord::WarnMeBeforeMyPitcherBats>(), P::Remaining},
    {"ComputerBaseStealingCheck", SetupField<&SetupRecord::ComputerBaseStealing>(), P::Remaining},
    {"AllHumanSubsCheck", SetupField<&SetupRecord::HumanSubsOnly>(), P::Remaining},
    {"ComputerBaseCoachCheck", SetupField<&SetupRecord::ComputerBaseCoach>(), P::Remaining},
    {"MessageBoxCheck", SetupField<&SetupRecord::LineupChangeMessages>(), P::Remaining},
    {"PitchingChangeCheck", SetupField<&SetupRecord::PitchingChange>(), P::Remaining},
    {"PinchHitterCheck", SetupField<&SetupRecord::PinchHitter>(), P::Remaining},
    {"PinchRunnerCheck", SetupField<&SetupRecord::PinchRunner>(), P::Remaining},
    {"DefensiveSubCheck", SetupField<&SetupRecord::DefensiveSub>(), P::Remaining},

    // Stored by their own change, then SaveSettings runs.
    {"LineupDisplayType(0)", SetupField<&SetupRecord::LineupDisplayTypeSmall>(), P::OwnThenSave},
    {"LineupDisplayType(1)", SetupField<&SetupRecord::LineupDisplayTypeLarge>(), P::OwnThenSave},
    {"LineupFontSize", SetupField<&SetupRecord::LineupFontSizeChoice, 5>(), P::OwnThenSave},
    {"DiamondList", SetupField<&SetupRecord::DiamondSize>(), P::OwnThenSave},
    {"OrientationList", SetupField<&SetupRecord::OrientationChoice>(), P::OwnThenSave},
    {"PitcherStatisticsDisplayList", SetupField<&SetupRecord::PitcherStatisticsDisplayChoice>(), P::OwnThenSave},
    {"BatterStatisticsDisplayList", SetupField<&SetupRecord::BatterStatisticsDisplayChoice>(), P::OwnThenSave},
    {"FullScreenLineupDisplayList", SetupField<&SetupRecord::FullScreenLineupDisplayChoice>(), P::OwnThenSave},

    // Stored by their own change.
    {"ComputerList", SetupField<&SetupRecord::ComputerGameMode>(), P::AtOnce},
    {"BasesEmptyList", SetupField<&SetupRecord::BasesEmptyChoice>(), P::AtOnce},
    {"RunnersOnList", SetupField<&SetupRecord::RunnersOnChoice>(), P::AtOnce},
    {"ScoreWithin", SetupField<&SetupRecord::ScoreWithinChoice>(), P::AtOnce},
    {"ReportStyleList", SetupField<&SetupRecord::ReportStyleChoice>(), P::AtOnce},
    {"BoxReportStyleList", SetupField<&SetupRecord::BoxReportStyleChoice>(), P::AtOnce},
    {"StartUpList", SetupField<&SetupRecord::StartupScreenChoice>(), P::AtOnce},
    {"FontSizeList", SetupField<&SetupRecord::PlayByPlayFontSize>(), P::AtOnce},

    // Stored by the OK button.
    {"LineupDesign", SetupField<&SetupRecord::LineupDesignChoice>(), P::ByOk},
    {"AnnounceOpponentReadyCheck", SetupField<&SetupRecord::AnnounceOpponentReady>(), P::ByOk},
    {"OutcomeBoxRunInningList", SetupField<&SetupRecord::OutcomeBoxRunInningChoice>(), P::ByOk},
    {"AnalysisDisplayTypeList", SetupField<&SetupRecord::AnalysisDisplayType>(), P::ByOk},
    {"BoxPrintCheck(0)", SetupField<&SetupRecord::BoxPrintMainBox>(), P::ByOk},
    {"BoxPrintCheck(1)", SetupField<&SetupRecord::BoxPrintScoreSheet>(), P::ByOk},
    {"BoxPrintCheck(2)", SetupField<&SetupRecord::BoxPrintPlayByPlay>(), P::ByOk},
    {"BoxPrintCheck(3)", SetupField<&SetupRecord::BoxPrintRecap>(), P::ByOk},
    {"BothOffensesCheck", SetupField<&SetupRecord::ComputerManagesBothOffenses>(), P::ByOkOutsideInternet},
    {"BothDefensesCheck", SetupField<&SetupRecord::ComputerManagesBothDefenses>(), P::ByOkOutsideInternet},
};

// The report, scoreboard and play-by-play colours come in pairs, text before background, and both
// halves of a pair share one kind, so either button leads to the same follow-up. The control
// numbers are names and not positions: "ColorCommand(4)" is followed by "ColorCommand(8)", so a
// row cannot be found by counting. A pair can be made unreadable by choosing one colour twice;
// `RepairPreferenceRanges` puts that right for the scoreboard and the play-by-play.
constexpr ColorBinding kColors[] = {
    {"ColorCommand(1)", SetupField<&SetupRecord::ReportTextColor1>(), ColorKind::Report},
    {"ColorCommand(2)", SetupField<&SetupRecord::ReportBackColor1>(), ColorKind::Report},
    {"ColorCommand(3)", SetupField<&SetupRecord::ReportTextColor2>(), ColorKind::Report},
    {"ColorCommand(4)", SetupField<&SetupRecord::ReportBackColor2>(), ColorKind::Report},
    {"ColorCommand(8)", SetupField<&SetupRecord::GridFixedBackColor>(), ColorKind::OpeningMenu},
    {"ColorCommand(9)", SetupField<&SetupRecord::RealStandingsColor>(), ColorKind::OpeningMenu},
    {"Command3", SetupField<&SetupRecord::ScoreboardTextColor>(), ColorKind::Scoreboard},
    {"Command4", SetupField<&SetupRecord::ScoreboardBackColor>(), ColorKind::Scoreboard},
    {"Command5", SetupField<&SetupRecord::PlayByPlayTextColor>(), ColorKind::PlayByPlay},
    {"Command6", SetupField<&SetupRecord::PlayByPlayBackColor>(), ColorKind::PlayByPlay},
};

}  // namespace

// The array turns into a span that carries its own length, so a new row needs no count changed
// anywhere. Callers see the rows in table order, with all phases mixed, and filter for the one
// they are storing.
std::span<const ControlBinding> ControlBindings() { return kControls; }
// Each row holds a second span, so reaching the settings takes two nested loops, over the lists
// and then over `Items`, as `GamePreferenceFields` does.
std::span<const ItemListBinding> ItemListBindings() { return kItemLists; }
// A group yields one setting however many buttons it has: the four chalkboard sizes add a single
// field to the reset, not four.
std::span<const OptionGroupBinding> OptionGroupBindings() { return kOptionGroups; }
// These rows have a kind in place of a phase, so a loop that stores settings by phase does not
// meet the colours; they need handling of their own.
std::span<const ColorBinding> ColorBindings() { return kColors; }

// Searches the multi-select lists from top to bottom and returns the first whose name matches. The
// span points into the constant item tables, so it may be kept after `control` itself is gone.
std::span<const platform::ListItemField> ListItems(std::string_view control) {
  // Going by reference avoids copying the rows. With six lists a plain search is enough, and the
  // table needs no sorting when a list is added.
  for (const ItemListBinding& list : kItemLists) {
    // The comparison is exact, including case: "PlayerPhotoList" is found, "playerphotolist" is
    // not. Names from `kControls`, such as "FontList", are not found either, because only
    // multi-select lists have an item table.
    if (list.Control == control) return list.Items;
  }
  // An empty span lets a caller's loop run zero times with no check of its own. It also hides a
  // misspelled name: `TextsOf` would then build a list without entries, whereas
  // `PreferenceListItems` throws for a name it does not know.
  return {};
}

}  // namespace zephra::gamescreen
