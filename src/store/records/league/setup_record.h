/*
 * Lays out two fixed-length settings records byte by byte: the preferences shared by the machine
 * and one edition's sound-effect choices. Each struct holds the values in memory, and its Fields
 * function passes them to the caller's object one after another, so the order of that list, not
 * the C++ layout, decides where a value sits in the file. Marker bytes travel with the settings,
 * so a record whose group still lacks its defaults can be told from one that has them. Nothing
 * here opens a file, checks a range or applies a default.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kSetupFile[] = "BaseballSetup.dat";
// The slot is larger than the record: 32500 - 28304 leaves 4196 bytes behind the last field, so a
// new setting can be appended there without moving an old one.
inline constexpr std::size_t kSetupRecordLength = 32500;
// Six characters, against the 20 that ScreenName holds. A longer default has to stay within that
// width, as the phrase file's 11 characters stay within the 50 of PhraseFileName.
inline constexpr char kDefaultScreenName[] = "MyName";
inline constexpr char kDefaultPhraseFile[] = "BasePbp.BBp";
// The park picture shown for a park without a picture of its own.
inline constexpr char kStockParkPicture[] = "StockPark.jpg";

// The program's preferences, shared by every league on the machine: record 1
// of the setup file. Fields carry their byte offset; the record fills the
// first 28304 bytes of its slot. Check boxes hold 0 or 1, list choices the
// list index, colours red in the low byte. A field named ...Marker holds a
// fixed value once its group was given its defaults, so each upgrade is made
// once; ...EditionSeen fields hold the edition year a window last showed a
// one-time note in. OptionN fields are option bytes whose use lies outside
// the program's known windows; Spare fields are bytes nothing reads, kept as read.
struct SetupRecord {
  // Offsets count from 0 and follow from the widths before them: four 2-byte fields put PlaySpeed
  // at 8, and its 2 bytes plus 6 spare ones put BatterComments at 16. They are written only in
  // comments, so the build does not notice when a width changes and the later numbers have to be
  // worked out again. Offsets in memory can differ, because compilers normally align wider
  // members, so the struct must not be copied to the file as one block.
  std::int16_t FieldersLabelLastName = 0;  // 0
  std::int16_t FieldersLabelFieldingRange = 0;  // 2
  std::int16_t FieldersLabelFieldingPct = 0;  // 4
  std::int16_t FieldersLabelThrowingArm = 0;  // 6
  std::int16_t PlaySpeed = 0;  // 8
  // Spare bytes have fields of their own because they hold places. Without these six,
  // BatterComments would be taken from offset 10 instead of 16. Carrying them along also lets a
  // load followed by a save put back what was there.
  SpareBytes<6> Spare10;  // 10
  std::uint8_t BatterComments = 0;  // 16
  std::uint8_t NewPitcherComments = 0;  // 17
  // Two neighbouring blocks bridge the gap to the next setting: 18 + 1800 = 1818, and 1818 + 5403
  // = 7221. If a setting is ever carved out of one of them, the block has to shrink by exactly
  // that setting's width.
  SpareBytes<1800> Spare18;  // 18
  SpareBytes<5403> Spare1818;  // 1818
  // Holds a character code rather than 0 or 1, so test it against the letter and not for being 1.
  std::uint8_t ReportSettingsMark = 0;  // 7221, "M" once the report layouts were prepared
  std::uint8_t Option7222 = 0;  // 7222
  std::uint8_t LeadersTeamChoice = 0;  // 7223
  std::uint8_t LeadersLastReport = 0;  // 7224
  std::uint8_t LeadersZChoice = 0;  // 7225
  // Both bounds are included, so 0..50 means 51 names, and 51 x 20 = 1020 bytes lead from 7226 to
  // 8246. Taking the upper bound for the count would shift everything behind it by 20 bytes.
  Array1<FixedText<20>, 0, 50> LeaderReportNames;  // 7226
  // The first index has the same range as the names above, and the second has 61 values, 0 to 60.
  // With 2 bytes a cell that is 51 x 61 x 2 = 6222 bytes, which leads from 8246 to 14468.
  Array2<std::int16_t, 0, 50, 0, 60> LeaderReportColumns;  // 8246
  SpareBytes<51> Spare14468;  // 14468
  // This list index and the next two are 16-bit, while LeadersTeamChoice and LeadersZChoice are
  // single bytes. Look at the type before moving an index from one to another: a byte keeps
  // nothing above 255.
  std::int16_t LeadersBatChoice = 0;  // 14519
  std::int16_t LeadersPitchChoice = 0;  // 14521
  std::int16_t LeadersSubChoice = 0;  // 14523
  SpareBytes<51> Spare14525;  // 14525
  std::uint8_t BaseRunnerSituation = 0;  // 14576
  std::uint8_t InningRecapOn = 0;  // 14577
  // Keeps its byte although 28077 and 28078 also hold lineup display types. Removing it would pull
  // every later field forward by one.
  std::uint8_t LineupDisplayTypeOld = 0;  // 14578
  std::uint8_t Option14579 = 0;  // 14579
  FixedText<50> ExportGamesName;  // 14580
  SpareBytes<16> Spare14630;  // 14630
  // The four placement values are neither adjacent nor equally wide. A and B are 32-bit and stand
  // here; C and D are 16-bit and stand at 14883 and 14885, so they hold only -32768 to 32767.
  std::int32_t WindowPlacementA = 0;  // 14646
  std::int32_t WindowPlacementB = 0;  // 14650
  SpareBytes<17> Spare14654;  // 14654
  std::uint8_t GamePrefsOpenOption = 0;  // 14671
  std::uint8_t Option14672 = 0;  // 14672
  std::int16_t BaseCoachTop = 0;  // 14673
  std::int16_t BaseCoachLeft = 0;  // 14675
  SpareBytes<2> Spare14677;  // 14677
  std::uint8_t GameDisplayOptionPitchSpeed = 0;  // 14679
  // Indexes 0 to 100 make 101 bytes, not 100. The second table therefore starts at 14680 + 101 =
  // 14781, and ComputerGameMode follows at 14781 + 101 = 14882.
  Array1<std::uint8_t, 0, 100> DatabaseGridOption1;  // 14680
  Array1<std::uint8_t, 0, 100> DatabaseGridOption2;  // 14781
  // The marker with this setting's name stands far away, at 26674. Other pairs are split in the
  // same way: FielderFontBold at 14889 with 28157, LineupChangeMessages at 14955 with 27829, and
  // ShortPlayByPlayNoVideo at 16472 with 28160. Look for a marker by name, not by position.
  std::uint8_t ComputerGameMode = 0;  // 14882
  std::int16_t WindowPlacementC = 0;  // 14883
  std::int16_t WindowPlacementD = 0;  // 14885
  std::uint8_t DisplayVideoChalkboard = 0;  // 14887
  std::uint8_t Option14888 = 0;  // 14888
  std::uint8_t FielderFontBold = 0;  // 14889
  std::uint8_t ComputerBaseCoach = 0;  // 14890
  // With red in the low byte, the value 255 is full red, where code that expects the RRGGBB order
  // of HTML would show blue. Swap the red and blue bytes before using a colour there. Offset 14891
  // is no multiple of 4, one of the places where the file and an aligned struct in memory part
  // ways.
  std::int32_t ScoreboardTextColor = 0;  // 14891
  std::int32_t ScoreboardBackColor = 0;  // 14895
  std::int32_t PlayByPlayTextColor = 0;  // 14899
  std::int32_t PlayByPlayBackColor = 0;  // 14903
  std::int16_t PlayByPlayFontSize = 0;  // 14907
  std::int32_t ReportTextColor1 = 0;  // 14909
  std::int32_t ReportBackColor1 = 0;  // 14913
  std::int32_t ReportTextColor2 = 0;  // 14917
  std::int32_t ReportBackColor2 = 0;  // 14921
  SpareBytes<8> Spare14925;  // 14925
  // From here to 14960 each setting is one byte, so the offset grows by one a line: 28 fields,
  // 14933 to 14960. That gives a quick check after an edit. The run ends with LeadersFieldChoice,
  // which takes two bytes.
  std::uint8_t Option14933 = 0;  // 14933
  std::uint8_t BattingAverage = 0;  // 14934
  std::uint8_t FieldingStats = 0;  // 14935
  std::uint8_t StrikeoutWalkStats = 0;  // 14936
  std::uint8_t BoxPitchCountColumn = 0;  // 14937
  std::uint8_t ShowEra = 0;  // 14938
  std::uint8_t HomeRunsAllowed = 0;  // 14939
  std::uint8_t SubDescriptions = 0;  // 14940
  std::uint8_t HomeRunHitOff = 0;  // 14941
  std::uint8_t StolenBasesOff = 0;  // 14942
  std::uint8_t BatterLobSummary = 0;  // 14943
  std::uint8_t BatterRbiTotals = 0;  // 14944
  std::uint8_t OutfieldAssists = 0;  // 14945
  std::uint8_t Option14946 = 0;  // 14946
  std::uint8_t FontChoice = 0;  // 14947
  std::uint8_t HumanSubsOnly = 0;  // 14948
  std::uint8_t HomeRunDistance = 0;  // 14949
  std::uint8_t ExtraBaseHitStats = 0;  // 14950
  std::uint8_t Option14951 = 0;  // 14951
  std::uint8_t LeagueDisplayMode = 0;  // 14952
  std::uint8_t ComputerBaseStealing = 0;  // 14953
  std::uint8_t Option14954 = 0;  // 14954
  std::uint8_t LineupChangeMessages = 0;  // 14955
  std::uint8_t Option14956 = 0;  // 14956
  std::uint8_t GameDisplayOptionSpectatorPause = 0;  // 14957
  std::uint8_t Option14958 = 0;  // 14958
  std::uint8_t PlayByPlayBias = 0;  // 14959
  std::uint8_t PrintedCardOption = 0;  // 14960
  std::int16_t LeadersFieldChoice = 0;  // 14961
  // The largest jump between two settings in this part of the record: 14963 + 1500 = 16463.
  SpareBytes<1500> Spare14963;  // 14963
  std::uint8_t ScoreboardChoice = 0;  // 16463
  std::uint8_t GamePrefsWindowOption1 = 0;  // 16464
  SpareBytes<2> Spare16465;  // 16465
  std::uint8_t PitchingChange = 0;  // 16467
  std::uint8_t PinchHitter = 0;  // 16468
  std::uint8_t PinchRunner = 0;  // 16469
  std::uint8_t DefensiveSub = 0;  // 16470
  std::uint8_t TeamColors = 0;  // 16471
  std::uint8_t ShortPlayByPlayNoVideo = 0;  // 16472
  std::uint8_t EveryLoadOption16473 = 0;  // 16473
  SpareBytes<150> Spare16474;  // 16474
  std::uint8_t Option16624 = 0;  // 16624
  std::uint8_t PlayerBorderStyleChoice = 0;  // 16625
  std::uint8_t DiamondSize = 0;  // 16626
  std::uint8_t OrientationChoice = 0;  // 16627
  std::uint8_t BasesEmptyChoice = 0;  // 16628
  std::uint8_t RunnersOnChoice = 0;  // 16629
  std::uint8_t ScoreWithinChoice = 0;  // 16630
  std::uint8_t ReportStyleChoice = 0;  // 16631
  std::uint8_t Option16632 = 0;  // 16632
  std::uint8_t Option16633 = 0;  // 16633
  // This option and the next are four bytes wide, unlike the single-byte options before them:
  // 16634 + 4 = 16638, and 16638 + 4 = 16642. The number in an OptionN or Spare name is the
  // field's offset, so a name that disagrees with the sum of the widths before it shows that
  // something has moved.
  std::int32_t Option16634 = 0;  // 16634
  std::int32_t Option16638 = 0;  // 16638
  std::uint8_t Option16642 = 0;  // 16642
  std::uint8_t Option16643 = 0;  // 16643
  std::uint8_t GameDisplayOptionMouseOverPlayerDisplay = 0;  // 16644
  std::uint8_t Option16645 = 0;  // 16645
  std::uint8_t Option16646 = 0;  // 16646
  // Ten flags, indexes 0 to 9. CareerEncyclopediaFlags at 28017 has fifty and a marker of its own
  // at 28016, so an index of 10 or more has a place only in that later table.
  Array1<std::uint8_t, 0, 9> OldCareerEncyclopediaFlags;  // 16647
  std::uint8_t BatterStatisticsDisplayChoice = 0;  // 16657
  std::uint8_t PitcherStatisticsDisplayChoice = 0;  // 16658
  std::uint8_t FielderLabelStyle = 0;  // 16659
  std::uint8_t Option16660 = 0;  // 16660
  std::uint8_t HideStatsDuringVideo = 0;  // 16661
  std::uint8_t LineupFontSizeChoice = 0;  // 16662
  std::uint8_t Option16663 = 0;  // 16663
  std::uint8_t Option16664 = 0;  // 16664
  // Seven two-byte values in a row, 14 bytes from 16665 up to 16679, in a stretch made mostly of
  // single bytes. Narrowing one of them to a byte would make all later fields start one byte
  // early.
  std::int16_t ScoreboardLobDisplay = 0;  // 16665
  std::int16_t PlayerPhotoFielders = 0;  // 16667
  std::int16_t PlayerPhotoBatter = 0;  // 16669
  std::int16_t PlayerPhotoBaseRunners = 0;  // 16671
  std::int16_t PlayerPhotoPitcher = 0;  // 16673
  std::int16_t Option16675 = 0;  // 16675
  std::int16_t Option16677 = 0;  // 16677
  std::uint8_t QuickPinchRunnerIncludePitchers = 0;  // 16679
  std::uint8_t QuickPinchHitterIncludePitchers = 0;  // 16680
  std::uint8_t Option16681 = 0;  // 16681
  std::int16_t GameDisplayOptionDualMonitorDisplay = 0;  // 16682
  std::uint8_t PlayerPhotoLabelsWithPhoto = 0;  // 16684
  std::uint8_t PlayerPhotoSizeChoice = 0;  // 16685
  std::uint8_t GameDisplayOptionMainBatterPhoto = 0;  // 16686
  std::uint8_t GameDisplayOptionMainPitcherPhoto = 0;  // 16687
  std::uint8_t GamePrefsWindowOption2 = 0;  // 16688
  std::uint8_t DualMonitorMode = 0;  // 16689
  std::uint8_t ScoreboardTeamRecords = 0;  // 16690
  std::int16_t Option16691 = 0;  // 16691
  std::uint8_t Option16693 = 0;  // 16693
  std::uint8_t EndOfGameStuffReport = 0;  // 16694
  std::uint8_t Option16695 = 0;  // 16695
  std::uint8_t BallStrikeCount = 0;  // 16696
  std::uint8_t Option16697 = 0;  // 16697
  std::uint8_t Option16698 = 0;  // 16698
  SpareBytes<15> Spare16699;  // 16699
  SpareBytes<2> Spare16714;  // 16714
  std::uint8_t BuntLocationChoice = 0;  // 16716
  std::uint8_t Option16717 = 0;  // 16717
  std::uint8_t Option16718 = 0;  // 16718
  std::uint8_t HomeRunBoxScore = 0;  // 16719
  std::uint8_t HomeRunScoreSheet = 0;  // 16720
  std::uint8_t HomeRunPlayByPlay = 0;  // 16721
  std::uint8_t Option16722 = 0;  // 16722
  std::uint8_t BoxIncludeScoreSheet = 0;  // 16723
  std::uint8_t BoxIncludePlayByPlay = 0;  // 16724
  std::uint8_t GameDisplayOptionMouseOverBoxscore = 0;  // 16725
  std::uint8_t Option16726 = 0;  // 16726
  // The marker follows the text here, at 16727 + 50 = 16777, while LastLeagueFolder has its marker
  // in front, at 16866. Do not rely on either order when adding code that handles such pairs.
  FixedText<50> PhraseFileName;  // 16727
  std::uint8_t PhraseFileNameMarker = 0;  // 16777
  std::uint8_t WarnMeBeforeMyPitcherBats = 0;  // 16778
  std::uint8_t ScheduledGamesTab = 0;  // 16779
  std::int16_t OpeningFontChoice = 0;  // 16780
  SpareBytes<3> Spare16782;  // 16782
  std::int16_t Option16785 = 0;  // 16785
  // The volumes are not stored in the order of their numbers: 0, 2 and 1 come first, then
  // HomeRunFireworks, then 3. Volume5 is at 17095, Volume4 at 17350 and Volume6 at 27831. Volumes
  // 4 and 5 are single bytes and the others take two. Sorting these lines, or stepping through
  // them as if they were an array, would give one sound another's volume.
  std::int16_t Volume0 = 0;  // 16787
  std::int16_t Volume2 = 0;  // 16789
  std::int16_t Volume1 = 0;  // 16791
  std::int16_t HomeRunFireworks = 0;  // 16793
  std::int16_t Volume3 = 0;  // 16795
  std::uint8_t Option16797 = 0;  // 16797
  std::uint8_t StandingsMagicChoice = 0;  // 16798
  std::int16_t PlateMusicChoice = 0;  // 16799
  std::uint8_t Option16801 = 0;  // 16801
  std::uint8_t NewsPanelChoice = 0;  // 16802
  std::uint8_t Option16803 = 0;  // 16803
  // The order is back, text, fixed text, fixed back, so the second pair is the other way round
  // from the first. A colour of 0 is black and also the starting value, so it cannot show by
  // itself that the colours were never set; GridColorsMarker at 16828 is there to tell the two
  // apart.
  std::int32_t GridBackColor = 0;  // 16804
  std::int32_t GridTextColor = 0;  // 16808
  std::int32_t GridFixedTextColor = 0;  // 16812
  std::int32_t GridFixedBackColor = 0;  // 16816
  SpareBytes<8> Spare16820;  // 16820
  std::uint8_t GridColorsMarker = 0;  // 16828
  std::uint8_t Option16829 = 0;  // 16829
  std::uint8_t GameLogSortChoice = 0;  // 16830
  std::uint8_t Option16831 = 0;  // 16831
  std::uint8_t SoundEffectsOn = 0;  // 16832
  std::uint8_t Option16833 = 0;  // 16833
  std::int32_t RealStandingsColor = 0;  // 16834
  std::uint8_t RealStandingsColorMarker = 0;  // 16838
  std::uint8_t StartingPitcherGameScore = 0;  // 16839
  std::uint8_t DataUpdateLevel = 0;  // 16840
  SpareBytes<2> Spare16841;  // 16841
  std::uint8_t GamePrefsWindowOption3 = 0;  // 16843
  std::uint8_t Option16844 = 0;  // 16844
  std::uint8_t SoundVideoCompatibilityMode = 0;  // 16845
  std::uint8_t CompatibilityModeMarker = 0;  // 16846
  std::uint8_t Option16847 = 0;  // 16847
  std::uint8_t Option16848 = 0;  // 16848
  std::uint8_t Option16849 = 0;  // 16849
  std::uint8_t GameDisplayOptionFenceDistanceMarkers = 0;  // 16850
  std::uint8_t Option16851 = 0;  // 16851
  std::uint8_t GameDisplayOptionPitchCount = 0;  // 16852
  std::uint8_t Option16853 = 0;  // 16853
  std::uint8_t DraftOriginalTeam = 0;  // 16854
  std::uint8_t DraftValueSalary = 0;  // 16855
  std::uint8_t DraftAge = 0;  // 16856
  std::uint8_t Option16857 = 0;  // 16857
  std::uint8_t QuickFielderShowBench = 0;  // 16858
  std::uint8_t Option16859 = 0;  // 16859
  std::uint8_t ReportFontSize = 0;  // 16860
  std::uint8_t FirstRunMarker = 0;  // 16861
  std::uint8_t PlayCallBoxSizeChoice = 0;  // 16862
  std::uint8_t LeadersTab = 0;  // 16863
  std::uint8_t RosterTab = 0;  // 16864
  std::uint8_t Option16865 = 0;  // 16865
  std::uint8_t LastLeagueFolderMarker = 0;  // 16866
  // A path has 150 bytes, 16867 to 17016, and BoxScoreViewMarker follows at once at 17017, so a
  // longer path does not fit.
  FixedText<150> LastLeagueFolder;  // 16867
  std::uint8_t BoxScoreViewMarker = 0;  // 17017
  std::uint8_t BoxScoreView = 0;  // 17018
  // Its marker is BoxScoreFontMarker at 17087, not the BoxScoreViewMarker two lines up.
  std::uint8_t BoxScoreFont = 0;  // 17019
  // Nine two-byte fields start here, 18 bytes from 17020 up to 17038. Two more narrator settings
  // stand outside the run: NarratorPinchRunner, a single byte at 17049, and NarratorOn at 17081.
  // Code that resets or copies the narrator group has to name those as well.
  std::int16_t NarratorMarker = 0;  // 17020
  std::int16_t BatterAnnouncementChoice = 0;  // 17022
  std::int16_t NarratorPitcherAnnouncements = 0;  // 17024
  std::int16_t NarratorFullPlayByPlay = 0;  // 17026
  std::int16_t NarratorPlaySynopsis = 0;  // 17028
  std::int16_t NarratorInningRecap = 0;  // 17030
  std::int16_t NarratorPreGame = 0;  // 17032
  std::int16_t NarratorPostGame = 0;  // 17034
  std::int16_t NarratorSpeed = 0;  // 17036
  std::uint8_t BoxStatsMarker = 0;  // 17038
  std::uint8_t BoxPrintMainBox = 0;  // 17039
  std::uint8_t BoxPrintPlayByPlay = 0;  // 17040
  std::uint8_t BoxPrintScoreSheet = 0;  // 17041
  // The marker at 17044 bears the name of the defence setting alone. This offence setting has no
  // marker of its own name in the record.
  std::uint8_t ComputerManagesBothOffenses = 0;  // 17042
  std::uint8_t ComputerManagesBothDefenses = 0;  // 17043
  std::uint8_t ComputerManagesBothDefensesMarker = 0;  // 17044
  std::int16_t VoiceChoice = 0;  // 17045
  std::uint8_t VoiceMarker = 0;  // 17047
  std::uint8_t IntentionalWalksOff = 0;  // 17048
  std::uint8_t NarratorPinchRunner = 0;  // 17049
  std::uint8_t BoxStyleMarker = 0;  // 17050
  std::uint8_t BoxStyleChoice = 0;  // 17051
  // Columns and directions have the same bounds, so one tab index from 0 to 10 fits both. They are
  // two separate runs and not interleaved pairs: 17052 + 11 = 17063, and 17063 + 11 = 17074.
  Array1<std::uint8_t, 0, 10> TabSortColumns;  // 17052
  Array1<std::uint8_t, 0, 10> TabSortDirections;  // 17063
  std::uint8_t Option17074 = 0;  // 17074
  std::uint8_t BoxSearchQualifierOne = 0;  // 17075
  std::uint8_t Option17076 = 0;  // 17076
  std::uint8_t RosterZChoice = 0;  // 17077
  std::uint8_t GreatPlaysMarker = 0;  // 17078
  std::uint8_t GreatPlays = 0;  // 17079
  std::uint8_t DoubleSwitchOption = 0;  // 17080
  std::int16_t NarratorOn = 0;  // 17081
  // A 16-bit marker, like NarratorMarker, BoxScoreFontMarker, PlayerPhotosOnMarker,
  // GameIconsMarker and ScheduledGamesMarker. The remaining markers are single bytes, so a fixed
  // value above 255 would fit only these six.
  std::int16_t GameDisplayOptionManagerPhotoMarker = 0;  // 17083
  std::int16_t GameDisplayOptionManagerPhoto = 0;  // 17085
  std::int16_t BoxScoreFontMarker = 0;  // 17087
  std::int16_t PlayerPhotosOnMarker = 0;  // 17089
  std::int16_t PlayerPhotosOn = 0;  // 17091
  std::uint8_t MainLeaderPictureMarker = 0;  // 17093
  std::uint8_t MainLeaderPictureChoice = 0;  // 17094
  std::uint8_t Volume5 = 0;  // 17095
  std::uint8_t GamePauseOption = 0;  // 17096
  // The digits 0 to 4 here simply number the options, at 17097 to 17101, while the number in
  // DisplayOption17136 is that field's offset.
  std::uint8_t DisplayOption0 = 0;  // 17097
  std::uint8_t DisplayOption1 = 0;  // 17098
  std::uint8_t DisplayOption2 = 0;  // 17099
  std::uint8_t DisplayOption3 = 0;  // 17100
  std::uint8_t DisplayOption4 = 0;  // 17101
  std::uint8_t BatterLob = 0;  // 17102
  std::uint8_t Option17103 = 0;  // 17103
  std::uint8_t MainOpeningLeagueChoice = 0;  // 17104
  std::uint8_t ScoreBoardName1Marker = 0;  // 17105
  std::uint8_t ScoreBoardNameChoice1 = 0;  // 17106
  std::uint8_t ScoreBoardNameChoice2 = 0;  // 17107
  std::int16_t GameIconsMarker = 0;  // 17108
  // Stands apart from the injury and ejection icon settings, which are at 17139 and 17141. All
  // three are 16-bit.
  std::int16_t GameDisplayOptionGreatPoorPlayIcon = 0;  // 17110
  std::uint8_t MainStandingsPictureMarker = 0;  // 17112
  std::uint8_t MainStandingsPictureChoice = 0;  // 17113
  // Not the same thing as ScreenNameReminderShown at 17154. This marker belongs to the name's
  // default and the other byte to a note shown to the user, so resetting one leaves the other as
  // it was.
  std::uint8_t ScreenNameMarker = 0;  // 17114
  FixedText<20> ScreenName;  // 17115
  std::uint8_t GameScreenMarker17135 = 0;  // 17135
  std::uint8_t DisplayOption17136 = 0;  // 17136
  std::uint8_t HighlightDivisionLeadersMarker = 0;  // 17137
  std::uint8_t HighlightDivisionLeaders = 0;  // 17138
  std::int16_t GameDisplayOptionInjuryIcon = 0;  // 17139
  std::int16_t GameDisplayOptionEjectionIcon = 0;  // 17141
  std::uint8_t HighlightLeagueLeadersMarker = 0;  // 17143
  std::uint8_t HighlightLeagueLeaders = 0;  // 17144
  std::uint8_t PinchHitterAnnouncementsOn = 0;  // 17145
  std::uint8_t PlayerCardHistorySeasonsMarker = 0;  // 17146
  std::uint8_t PlayerCardHistorySeasonsChoice = 0;  // 17147
  std::uint8_t EveryLoadOption17148 = 0;  // 17148
  std::uint8_t EveryLoadOption17149 = 0;  // 17149
  std::uint8_t Option17150 = 0;  // 17150
  std::uint8_t PlayerPhotoUniformInsteadOfPhotoMarker = 0;  // 17151
  // A two-byte value right behind a one-byte marker: 17151 + 1 = 17152, and 17152 + 2 = 17154. The
  // uniform number and team uniform photo settings below follow the same pattern.
  std::int16_t PlayerPhotoUniformInsteadOfPhoto = 0;  // 17152
  // 144 once the Export Games window has reminded the user of the default screen name.
  std::uint8_t ScreenNameReminderShown = 0;  // 17154
  SpareBytes<1> Spare17155;  // 17155
  std::uint8_t FieldersLabelUniformNumberMarker = 0;  // 17156
  std::int16_t FieldersLabelUniformNumber = 0;  // 17157
  std::uint8_t FielderLabelOption = 0;  // 17159
  std::uint8_t GameDisplayOptionTeamUniformPhotoMarker = 0;  // 17160
  std::int16_t GameDisplayOptionTeamUniformPhoto = 0;  // 17161
  std::uint8_t ReportPrinterFontSizeMarker = 0;  // 17163
  std::uint8_t ReportPrinterFontSize = 0;  // 17164
  std::uint8_t BoxPrintRecapMarker = 0;  // 17165
  std::uint8_t BoxPrintRecap = 0;  // 17166
  std::uint8_t EraCorrectionMarker = 0;  // 17167
  std::uint8_t RosterPhotosMarker = 0;  // 17168
  std::uint8_t RosterPhotos = 0;  // 17169
  std::uint8_t EncyclopediaTeamBatterSortMarker = 0;  // 17170
  std::uint8_t EncyclopediaTeamBatterSort = 0;  // 17171
  std::uint8_t EncyclopediaTeamPitcherSort = 0;  // 17172
  std::uint8_t BoxScoreExtraOptionMarker = 0;  // 17173
  std::uint8_t BoxScoreExtraOption = 0;  // 17174
  std::uint8_t BoxColorSchemeMarker = 0;  // 17175
  std::uint8_t BoxColorSchemeChoice = 0;  // 17176
  std::uint8_t TeamReportsZChoice = 0;  // 17177
  std::uint8_t TeamReportsMarker = 0;  // 17178
  std::uint8_t TeamReportsBattingChoice = 0;  // 17179
  std::uint8_t TeamReportsPitchingChoice = 0;  // 17180
  std::uint8_t TeamReportsOption = 0;  // 17181
  // The batting table has 11 entries and the pitching table 12: 17182 + 11 = 17193, and 17193 + 12
  // = 17205. Index 11 is therefore valid for pitching only, and a loop shared by both must not run
  // to the larger bound.
  Array1<std::uint8_t, 0, 10> TeamReportsBattingSort;  // 17182
  Array1<std::uint8_t, 0, 11> TeamReportsPitchingSort;  // 17193
  std::uint8_t TeamReportsOption2 = 0;  // 17205
  std::uint8_t TeamReportsOption3 = 0;  // 17206
  Array1<std::uint8_t, 0, 8> TeamReportsOptions;  // 17207
  SpareBytes<64> Spare17216;  // 17216
  SpareBytes<64> Spare17280;  // 17280
  std::uint8_t DisplayOptionsMarker = 0;  // 17344
  std::uint8_t BattingOps = 0;  // 17345
  SpareBytes<2> Spare17346;  // 17346
  std::uint8_t StatBoxSizeChoice = 0;  // 17348
  std::uint8_t Volume4Marker = 0;  // 17349
  std::uint8_t Volume4 = 0;  // 17350
  // Another table whose upper bound is included: 51 bytes, 17351 to 17401, so the next marker is
  // at 17402.
  Array1<std::uint8_t, 0, 50> DatabaseFilterDefaults;  // 17351
  std::uint8_t LimitVideoExtrasMarker = 0;  // 17402
  std::uint8_t LimitVideoExtras = 0;  // 17403
  std::uint8_t PickoffsMarker = 0;  // 17404
  std::uint8_t Pickoffs = 0;  // 17405
  std::uint8_t ReverseDivisionOrderInStandingsMarker = 0;  // 17406
  std::uint8_t ReverseDivisionOrderInStandings = 0;  // 17407
  std::uint8_t Option17408 = 0;  // 17408
  std::uint8_t Option17409 = 0;  // 17409
  std::uint8_t ChalkBoardIconCircle = 0;  // 17410
  std::uint8_t ChalkBoardIconSquare = 0;  // 17411
  std::uint8_t ChalkBoardIconPosition = 0;  // 17412
  std::uint8_t ChalkBoardIconInitials = 0;  // 17413
  std::uint8_t ChalkBoardIconRating = 0;  // 17414
  std::uint8_t ChalkBoardIconUniformNumber = 0;  // 17415
  std::uint8_t Option17416 = 0;  // 17416
  std::uint8_t FieldersLabelPosition = 0;  // 17417
  std::uint8_t Option17418 = 0;  // 17418
  std::uint8_t EncyclopediaMaxRecordMarker = 0;  // 17419
  std::uint8_t EncyclopediaMaxRecordChoice = 0;  // 17420
  std::uint8_t EncyclopediaMaxRecordChoice2 = 0;  // 17421
  std::uint8_t ImportColumnsMarker = 0;  // 17422
  // A player spreadsheet's column marks by column 1..145 (1 = in a blank
  // sheet); entry 0 is unused.
  Array1<std::uint8_t, 0, 145> SpreadsheetColumnChecks;  // 17423
  // Starts right behind the 146 column marks: 17423 + 146 = 17569. Because the marks are indexed
  // by column number, column 1 is at 17424 and column 145 at 17568, the last byte before this
  // block.
  SpareBytes<54> Spare17569;  // 17569
  // The printed player cards' size: 0 small business cards, 1 large postcards.
  std::uint8_t PlayerCardPrintSize = 0;  // 17623
  std::uint8_t GameDisplayOptionOnDeckHitterMarker = 0;  // 17624
  std::uint8_t GameDisplayOptionOnDeckHitter = 0;  // 17625
  std::int16_t FastLoadingAdviceVersion = 0;  // 17626
  SpareBytes<32> Spare17628;  // 17628
  // The index range 0 to 89 returns in StatColumnLayout's first index and in the Database tables
  // for choices, minimums and what-if values, so one index fits them all. Raising the bound in one
  // place only would leave indexes without an entry in the others. The names take 90 x 30 = 2700
  // bytes, and 17660 + 2700 = 20360.
  Array1<FixedText<30>, 0, 89> ReportLayoutNames;  // 17660
  // Each of the 90 rows has 31 two-byte cells, 0 to 30: 90 x 31 x 2 = 5580 bytes, and 20360 + 5580
  // = 25940.
  Array2<std::int16_t, 0, 89, 0, 30> StatColumnLayout;  // 20360
  std::uint8_t DatabaseTeamChoice = 0;  // 25940
  std::uint8_t DatabaseZChoice = 0;  // 25941
  Array1<std::uint8_t, 0, 89> DatabaseBatterPitcherChoices;  // 25942
  // A single byte between two 90-byte tables: 25942 + 90 = 26032, and the next table starts at
  // 26033. Treating the tables as one continuous block would be off by one from here on.
  std::uint8_t DatabaseReportChoice = 0;  // 26032
  Array1<std::uint8_t, 0, 89> DatabasePrintMaxChoices;  // 26033
  Array1<std::uint8_t, 0, 89> DatabaseBatMinChoices;  // 26123
  Array1<std::uint8_t, 0, 89> DatabasePitchMinChoices;  // 26213
  Array1<std::uint8_t, 0, 89> DatabaseWhatIfValues;  // 26303
  Array1<std::uint8_t, 0, 89> DatabaseBatsChoices;  // 26393
  Array1<std::uint8_t, 0, 89> DatabaseThrowsChoices;  // 26483
  Array1<std::uint8_t, 0, 89> DatabasePositionChoices;  // 26573
  std::uint8_t AutoplayPlayHumanGamesLastMarker = 0;  // 26663
  std::uint8_t AutoplayPlayHumanGamesLast = 0;  // 26664
  std::uint8_t GameDisplayOptionCurrentWeatherMarker = 0;  // 26665
  std::uint8_t GameDisplayOptionCurrentWeather = 0;  // 26666
  SpareBytes<2> Spare26667;  // 26667
  std::uint8_t NationalAnthemMarker = 0;  // 26669
  std::uint8_t NationalAnthem = 0;  // 26670
  std::uint8_t SeventhInningStretch = 0;  // 26671
  std::uint8_t EveryLoadOption26672 = 0;  // 26672
  std::uint8_t RecapFileTypeChoice = 0;  // 26673
  std::uint8_t ComputerGameModeMarker = 0;  // 26674
  std::uint8_t CsvRemoveBatsThrows = 0;  // 26675
  std::uint8_t GameDisplayOptionBatterPitcherUsagePenaltyMarker = 0;  // 26676
  std::uint8_t GameDisplayOptionBatterPitcherUsagePenalty = 0;  // 26677
  std::uint8_t BoxReportStyleMarker = 0;  // 26678
  std::uint8_t BoxReportStyleChoice = 0;  // 26679
  SpareBytes<2> Spare26680;  // 26680
  std::uint8_t GameDisplayOptionPitchTypeMarker = 0;  // 26682
  std::uint8_t GameDisplayOptionPitchType = 0;  // 26683
  std::uint8_t StartOfGameCommentsMarker = 0;  // 26684
  std::uint8_t StartOfGameComments = 0;  // 26685
  SpareBytes<2> Spare26686;  // 26686
  std::uint8_t PostPlayPopupMarker = 0;  // 26688
  std::uint8_t PostPlayPopupAllPlayResults = 0;  // 26689
  std::uint8_t PostPlayPopupHomeRunDistance = 0;  // 26690
  std::uint8_t PostPlayPopupExtraBaseHits = 0;  // 26691
  std::uint8_t PostPlayPopupAllHits = 0;  // 26692
  std::uint8_t PostPlayPopupWalks = 0;  // 26693
  std::uint8_t PostPlayPopupStrikeouts = 0;  // 26694
  std::uint8_t PostPlayPopupSafeOut = 0;  // 26695
  std::uint8_t PostPlayPopupBallStrike = 0;  // 26696
  // Eight more bytes under the same marker prefix, indexes 0 to 7: 26697 + 8 = 26705.
  Array1<std::uint8_t, 0, 7> PostPlayPopupExtras;  // 26697
  std::uint8_t GameDisplayOptionMilestoneBannerMarker = 0;  // 26705
  std::uint8_t GameDisplayOptionMilestoneBanner = 0;  // 26706
  std::uint8_t ChalkboardSizeMarker = 0;  // 26707
  std::uint8_t ChalkboardSize = 0;  // 26708
  std::uint8_t MainBatterPitcherPhotoSizeMarker = 0;  // 26709
  std::uint8_t MainBatterPitcherPhotoSizeChoice = 0;  // 26710
  // This table counts from 1, so index 0 is outside it, unlike LeaderReportNames and
  // ReportLayoutNames, which start at 0. The 50 names take 1000 bytes: 26711 + 1000 = 27711.
  // CareerEncyclopediaFlags also has 50 entries but runs from 0 to 49, so the two ranges are
  // shifted by one against each other.
  Array1<FixedText<20>, 1, 50> EncyclopediaNames;  // 26711
  std::uint8_t EncyclopediaNamesMarker = 0;  // 27711
  std::uint8_t HomeTeamVictorySongMarker = 0;  // 27712
  std::uint8_t HomeTeamVictorySong = 0;  // 27713
  std::uint8_t PlayerCardRegularSeasonMarker = 0;  // 27714
  std::uint8_t PlayerCardRegularSeason = 0;  // 27715
  std::uint8_t PlayerCardPlayoffs = 0;  // 27716
  std::uint8_t PlayerCardDnpGames = 0;  // 27717
  std::uint8_t EncyclopediaOptionMarker = 0;  // 27718
  std::uint8_t EncyclopediaSearchMarker = 0;  // 27719
  FixedText<15> EncyclopediaSearchFirstName;  // 27720
  FixedText<15> EncyclopediaSearchLastName;  // 27735
  SpareBytes<12> Spare27750;  // 27750
  // The years are kept as four text characters, not as numbers, so they have to be converted
  // before a numeric comparison, and a search field left blank has to be allowed for. The 12 spare
  // bytes in front belong to the count: 27750 + 12 = 27762.
  FixedText<4> EncyclopediaSearchFirstYear;  // 27762
  FixedText<4> EncyclopediaSearchLastYear;  // 27766
  std::int16_t EncyclopediaReportChoice = 0;  // 27770
  std::int16_t EncyclopediaZChoice = 0;  // 27772
  std::int16_t EncyclopediaSeasonCareerChoice = 0;  // 27774
  std::uint8_t InfieldLabelMarker = 0;  // 27776
  std::uint8_t DefaultParkPhotoMarker = 0;  // 27777
  FixedText<50> DefaultParkPhoto;  // 27778
  std::uint8_t DatabaseFiltersMarker = 0;  // 27828
  std::uint8_t LineupChangeMessagesMarker = 0;  // 27829
  std::uint8_t Volume6Marker = 0;  // 27830
  std::int16_t Volume6 = 0;  // 27831
  // Its marker comes three bytes later, at 27836, behind an option and the player card's own
  // encyclopedia choice. Code that expects a setting and its marker side by side would take
  // Option27834 for the marker.
  std::uint8_t CurrentEncyclopedia = 0;  // 27833
  std::uint8_t Option27834 = 0;  // 27834
  std::uint8_t PlayerCardEncyclopediaZChoice = 0;  // 27835
  std::uint8_t CurrentEncyclopediaMarker = 0;  // 27836
  std::uint8_t RostersDisplayOpenSlotsMarker = 0;  // 27837
  std::uint8_t RostersDisplayOpenSlots = 0;  // 27838
  SpareBytes<2> Spare27839;  // 27839
  std::uint8_t MatchupMinimumsMarker = 0;  // 27841
  // Three of the matchup minimums stand together, at 27842 to 27844. The fourth,
  // MatchupMinGSChoice, is at 27852 behind the standings and analysis settings, so handle the
  // group by name.
  std::uint8_t MatchupMinPaChoice = 0;  // 27842
  std::uint8_t MatchupMinGChoice = 0;  // 27843
  std::uint8_t MatchupMinIpChoice = 0;  // 27844
  std::uint8_t StandingsNameStyleMarker = 0;  // 27845
  std::uint8_t StandingsNameStyle = 0;  // 27846
  std::uint8_t FavoriteTeamsUpperCase = 0;  // 27847
  std::int16_t ScheduledGamesMarker = 0;  // 27848
  std::uint8_t AnalysisDisplayTypeMarker = 0;  // 27850
  std::uint8_t AnalysisDisplayType = 0;  // 27851
  std::uint8_t MatchupMinGSChoice = 0;  // 27852
  std::uint8_t OutcomeBoxRunInningChoice = 0;  // 27853
  // Takes two bytes because a four-digit year does not fit in one, which ends at 255. The starting
  // value 0 matches no edition year, so a new record counts as not having shown the note yet.
  std::int16_t GameScreenEditionSeen = 0;  // 27854
  std::uint8_t StartupScreenMarker = 0;  // 27856
  std::uint8_t StartupScreenChoice = 0;  // 27857
  std::uint8_t Option27858 = 0;  // 27858
  // Belongs by its bounds with the other 0 to 89 Database tables, although those end at 26662.
  // Code that clears or copies a whole layout entry has to reach this one too: 27859 + 90 = 27949.
  Array1<std::uint8_t, 0, 89> DatabaseFieldingMinChoices;  // 27859
  SpareBytes<10> Spare27949;  // 27949
  std::uint8_t InternetExportOption = 0;  // 27959
  std::uint8_t InstallRemoveDateSuffixMarker = 0;  // 27960
  std::uint8_t InstallRemoveDateSuffix = 0;  // 27961
  std::uint8_t PostPlayPlayerCardMarker = 0;  // 27962
  std::uint8_t PostPlayPlayerCardPopupCloseChoice = 0;  // 27963
  std::uint8_t PostPlayPlayerCardHomeRuns = 0;  // 27964
  std::uint8_t PostPlayPlayerCardTriples = 0;  // 27965
  std::uint8_t PostPlayPlayerCardDoubles = 0;  // 27966
  std::uint8_t PostPlayPlayerCardStolenBases = 0;  // 27967
  std::uint8_t PostPlayPlayerCardGreatPlays = 0;  // 27968
  std::uint8_t PostPlayPlayerCardErrors = 0;  // 27969
  std::uint8_t PostPlayPlayerCardPoorPlays = 0;  // 27970
  std::uint8_t PostPlayPlayerCardInjuries = 0;  // 27971
  std::uint8_t PostPlayPlayerCardMilestones = 0;  // 27972
  // Twelve entries, four more than PostPlayPopupExtras has, so the two do not share an index
  // range: 27973 + 12 = 27985.
  Array1<std::uint8_t, 0, 11> PostPlayCardExtras;  // 27973
  SpareBytes<2> Spare27985;  // 27985
  std::uint8_t GamePauseOption2 = 0;  // 27987
  std::int16_t StatBoxEditionSeen = 0;  // 27988
  std::int16_t MouseOverPictureEditionSeen = 0;  // 27990
  std::int16_t TeamSlotBoardEditionSeen = 0;  // 27992
  std::int16_t QuickBullpenEditionSeen = 0;  // 27994
  std::int16_t GameWindowEditionSeen = 0;  // 27996
  // The offsets leave no room for a closing zero or a length: six texts of three characters take
  // 18 bytes, and 27998 + 18 = 28016. A text that fills its width is followed directly by the next
  // field, so it must be read by its width and not up to a terminator.
  Array1<FixedText<3>, 0, 5> EncyclopediaSearchTeams;  // 27998
  std::uint8_t CareerEncyclopediaFlagsMarker = 0;  // 28016
  Array1<std::uint8_t, 0, 49> CareerEncyclopediaFlags;  // 28017
  std::uint8_t TabSortTrigger = 0;  // 28067
  std::uint8_t InsetPhotoMarker = 0;  // 28068
  std::uint8_t StatBoxDisplayBatterPitcherInsetPhoto = 0;  // 28069
  std::uint8_t StatBoxDisplayInsetPhoto2 = 0;  // 28070
  SpareBytes<3> Spare28071;  // 28071
  std::int16_t GamePrefsEditionSeen = 0;  // 28074
  std::uint8_t LineupDisplayTypesMarker = 0;  // 28076
  std::uint8_t LineupDisplayTypeSmall = 0;  // 28077
  std::uint8_t LineupDisplayTypeLarge = 0;  // 28078
  std::uint8_t GameDisplayOptionScoreboardHomeRunMarker = 0;  // 28079
  std::uint8_t GameDisplayOptionScoreboardHomeRun = 0;  // 28080
  std::uint8_t ChatNarrateIncomingMessagesMarker = 0;  // 28081
  std::uint8_t ChatNarrateIncomingMessages = 0;  // 28082
  SpareBytes<2> Spare28083;  // 28083
  std::int16_t RosterDisplayEditionSeen = 0;  // 28085
  std::int16_t PlayerCardEditionSeen = 0;  // 28087
  std::int16_t EncyclopediaEditionSeen = 0;  // 28089
  std::uint8_t RosterSortMarker = 0;  // 28091
  // Eighteen entries, 0 to 17, with three spare bytes behind them: 28092 + 18 = 28110, and 28110 +
  // 3 = 28113 for the directions. Those are built the same way and lead to 28134. The spare bytes
  // are not part of either table, so growing one means shrinking its spare block.
  Array1<std::uint8_t, 0, 17> RosterSortColumns;  // 28092
  SpareBytes<3> Spare28110;  // 28110
  Array1<std::uint8_t, 0, 17> RosterSortDirections;  // 28113
  SpareBytes<3> Spare28131;  // 28131
  std::int16_t RosterGridEditionSeen = 0;  // 28134
  std::int16_t LineupAlertEdition = 0;  // 28136
  std::int16_t AnnounceOpponentReady = 0;  // 28138
  std::uint8_t InningPlusOutBoxMarker = 0;  // 28140
  std::uint8_t InningPlusOutBox = 0;  // 28141
  std::int16_t ManageTabsEditionSeen = 0;  // 28142
  std::uint8_t RosterDisplayOptionMarker = 0;  // 28144
  std::uint8_t RosterDisplayOption = 0;  // 28145
  std::uint8_t ChalkBoardScaleMarker = 0;  // 28146
  std::uint8_t ChalkBoardScale = 0;  // 28147
  std::uint8_t LineupDesignMarker = 0;  // 28148
  std::uint8_t LineupDesignChoice = 0;  // 28149
  // No setting in the record shares this marker's name, and the same goes for EraCorrectionMarker
  // at 17167 and EraExtensionMarker at 28163. A marker without a partner still needs its byte, or
  // everything behind it moves.
  std::uint8_t EraDoublePlayMarker = 0;  // 28150
  // The draft settings are in two places. The three that follow stand at 28152 to 28154, while
  // DraftOriginalTeam, DraftValueSalary and DraftAge stand at 16854 to 16856.
  std::uint8_t DraftMarker = 0;  // 28151
  std::uint8_t DraftAgeMaxChoice = 0;  // 28152
  std::uint8_t DraftWar = 0;  // 28153
  std::uint8_t DraftRating = 0;  // 28154
  std::uint8_t GameDisplayOptionPitchSpeedRadarMarker = 0;  // 28155
  std::uint8_t GameDisplayOptionPitchSpeedRadar = 0;  // 28156
  std::uint8_t FielderFontBoldMarker = 0;  // 28157
  std::int16_t RosterInfoEditionSeen = 0;  // 28158
  std::uint8_t ShortPlayByPlayNoVideoMarker = 0;  // 28160
  SpareBytes<2> Spare28161;  // 28161
  std::uint8_t EraExtensionMarker = 0;  // 28163
  std::uint8_t StatBoxFontMarker = 0;  // 28164
  std::uint8_t StatBoxFontSizeChoice0 = 0;  // 28165
  std::uint8_t StatBoxFontSize = 0;  // 28166
  std::uint8_t FullScreenPlayByPlaySizeMarker = 0;  // 28167
  std::uint8_t FullScreenPlayByPlaySizeChoice = 0;  // 28168
  std::uint8_t BaseAndFieldManagerDecisionsMarker = 0;  // 28169
  std::uint8_t BaseAndFieldManagerDecisions = 0;  // 28170
  std::uint8_t BoxHeadingsMarker = 0;  // 28171
  // Sixteen headings of four characters take 64 bytes for batters and as many for pitchers: 28172
  // + 64 = 28236, and 28236 + 64 = 28300. A heading longer than four characters does not fit.
  Array1<FixedText<4>, 0, 15> BatterBoxHeadings;  // 28172
  Array1<FixedText<4>, 0, 15> PitcherBoxHeadings;  // 28236
  std::uint8_t FullScreenLineupDisplayMarker = 0;  // 28300
  std::uint8_t FullScreenLineupDisplayChoice = 0;  // 28301
  std::uint8_t PlayCallBoxTypeMarker = 0;  // 28302
  // The last byte is at 28303, which gives the record its 28304 bytes. Add a new setting behind
  // this one and at the end of the list in Fields in the same change. A file saved before then
  // holds no chosen value in those bytes, so the new setting needs a marker of its own to tell a
  // stored choice from leftover content.
  std::uint8_t PlayCallBoxTypeChoice = 0;  // 28303
};

// Takes the record by non-const reference, so the same list can serve to fill a record and to
// write one out. Keeping a single list means both directions agree on the order.
template <class Io>
void Fields(Io& io, SetupRecord& r) {
  // The 92 calls do not mark sections of the file. They pass four to seven fields each, and only
  // the running order counts, so the caller's object has to carry its position from one call to
  // the next. A field left out here still compiles but shifts all that follows: without Spare10,
  // BatterComments would move from 16 to 10.
  io(r.FieldersLabelLastName, r.FieldersLabelFieldingRange, r.FieldersLabelFieldingPct, r.FieldersLabelThrowingArm, r.PlaySpeed, r.Spare10);
  io(r.BatterComments, r.NewPitcherComments, r.Spare18, r.Spare1818, r.ReportSettingsMark, r.Option7222);
  // The position is 14519 after this call, most of it from the spare blocks and the two leaders
  // tables.
  io(r.LeadersTeamChoice, r.LeadersLastReport, r.LeadersZChoice, r.LeaderReportNames, r.LeaderReportColumns, r.Spare14468);
  io(r.LeadersBatChoice, r.LeadersPitchChoice, r.LeadersSubChoice, r.Spare14525, r.BaseRunnerSituation, r.InningRecapOn);
  io(r.LineupDisplayTypeOld, r.Option14579, r.ExportGamesName, r.Spare14630, r.WindowPlacementA, r.WindowPlacementB);
  io(r.Spare14654, r.GamePrefsOpenOption, r.Option14672, r.BaseCoachTop, r.BaseCoachLeft, r.Spare14677);
  io(r.GameDisplayOptionPitchSpeed, r.DatabaseGridOption1, r.DatabaseGridOption2, r.ComputerGameMode, r.WindowPlacementC, r.WindowPlacementD);
  io(r.DisplayVideoChalkboard, r.Option14888, r.FielderFontBold, r.ComputerBaseCoach, r.ScoreboardTextColor, r.ScoreboardBackColor);
  io(r.PlayByPlayTextColor, r.PlayByPlayBackColor, r.PlayByPlayFontSize, r.ReportTextColor1, r.ReportBackColor1, r.ReportTextColor2);
  io(r.ReportBackColor2, r.Spare14925, r.Option14933, r.BattingAverage, r.FieldingStats, r.StrikeoutWalkStats);
  io(r.BoxPitchCountColumn, r.ShowEra, r.HomeRunsAllowed, r.SubDescriptions, r.HomeRunHitOff, r.StolenBasesOff);
  io(r.BatterLobSummary, r.BatterRbiTotals, r.OutfieldAssists, r.Option14946, r.FontChoice, r.HumanSubsOnly);
  io(r.HomeRunDistance, r.ExtraBaseHitStats, r.Option14951, r.LeagueDisplayMode, r.ComputerBaseStealing, r.Option14954);
  io(r.LineupChangeMessages, r.Option14956, r.GameDisplayOptionSpectatorPause, r.Option14958, r.PlayByPlayBias, r.PrintedCardOption);
  io(r.LeadersFieldChoice, r.Spare14963, r.ScoreboardChoice, r.GamePrefsWindowOption1, r.Spare16465, r.PitchingChange);
  io(r.PinchHitter, r.PinchRunner, r.DefensiveSub, r.TeamColors, r.ShortPlayByPlayNoVideo, r.EveryLoadOption16473);
  io(r.Spare16474, r.Option16624, r.PlayerBorderStyleChoice, r.DiamondSize, r.OrientationChoice, r.BasesEmptyChoice);
  io(r.RunnersOnChoice, r.ScoreWithinChoice, r.ReportStyleChoice, r.Option16632, r.Option16633, r.Option16634);
  io(r.Option16638, r.Option16642, r.Option16643, r.GameDisplayOptionMouseOverPlayerDisplay, r.Option16645, r.Option16646);
  io(r.OldCareerEncyclopediaFlags, r.BatterStatisticsDisplayChoice, r.PitcherStatisticsDisplayChoice, r.FielderLabelStyle, r.Option16660, r.HideStatsDuringVideo);
  io(r.LineupFontSizeChoice, r.Option16663, r.Option16664, r.ScoreboardLobDisplay, r.PlayerPhotoFielders, r.PlayerPhotoBatter);
  io(r.PlayerPhotoBaseRunners, r.PlayerPhotoPitcher, r.Option16675, r.Option16677, r.QuickPinchRunnerIncludePitchers, r.QuickPinchHitterIncludePitchers);
  io(r.Option16681, r.GameDisplayOptionDualMonitorDisplay, r.PlayerPhotoLabelsWithPhoto, r.PlayerPhotoSizeChoice, r.GameDisplayOptionMainBatterPhoto, r.GameDisplayOptionMainPitcherPhoto);
  io(r.GamePrefsWindowOption2, r.DualMonitorMode, r.ScoreboardTeamRecords, r.Option16691, r.Option16693, r.EndOfGameStuffReport);
  io(r.Option16695, r.BallStrikeCount, r.Option16697, r.Option16698, r.Spare16699, r.Spare16714);
  io(r.BuntLocationChoice, r.Option16717, r.Option16718, r.HomeRunBoxScore, r.HomeRunScoreSheet, r.HomeRunPlayByPlay);
  io(r.Option16722, r.BoxIncludeScoreSheet, r.BoxIncludePlayByPlay, r.GameDisplayOptionMouseOverBoxscore, r.Option16726, r.PhraseFileName);
  io(r.PhraseFileNameMarker, r.WarnMeBeforeMyPitcherBats, r.ScheduledGamesTab, r.OpeningFontChoice, r.Spare16782, r.Option16785);
  // Volume2 before Volume1 is the file's order and has to stay, even though it looks like a slip.
  io(r.Volume0, r.Volume2, r.Volume1, r.HomeRunFireworks, r.Volume3, r.Option16797);
  io(r.StandingsMagicChoice, r.PlateMusicChoice, r.Option16801, r.NewsPanelChoice, r.Option16803, r.GridBackColor);
  io(r.GridTextColor, r.GridFixedTextColor, r.GridFixedBackColor, r.Spare16820, r.GridColorsMarker, r.Option16829);
  io(r.GameLogSortChoice, r.Option16831, r.SoundEffectsOn, r.Option16833, r.RealStandingsColor, r.RealStandingsColorMarker);
  io(r.StartingPitcherGameScore, r.DataUpdateLevel, r.Spare16841, r.GamePrefsWindowOption3, r.Option16844, r.SoundVideoCompatibilityMode);
  io(r.CompatibilityModeMarker, r.Option16847, r.Option16848, r.Option16849, r.GameDisplayOptionFenceDistanceMarkers, r.Option16851);
  io(r.GameDisplayOptionPitchCount, r.Option16853, r.DraftOriginalTeam, r.DraftValueSalary, r.DraftAge, r.Option16857);
  io(r.QuickFielderShowBench, r.Option16859, r.ReportFontSize, r.FirstRunMarker, r.PlayCallBoxSizeChoice, r.LeadersTab);
  io(r.RosterTab, r.Option16865, r.LastLeagueFolderMarker, r.LastLeagueFolder, r.BoxScoreViewMarker, r.BoxScoreView);
  io(r.BoxScoreFont, r.NarratorMarker, r.BatterAnnouncementChoice, r.NarratorPitcherAnnouncements, r.NarratorFullPlayByPlay, r.NarratorPlaySynopsis);
  io(r.NarratorInningRecap, r.NarratorPreGame, r.NarratorPostGame, r.NarratorSpeed, r.BoxStatsMarker, r.BoxPrintMainBox);
  io(r.BoxPrintPlayByPlay, r.BoxPrintScoreSheet, r.ComputerManagesBothOffenses, r.ComputerManagesBothDefenses, r.ComputerManagesBothDefensesMarker, r.VoiceChoice);
  io(r.VoiceMarker, r.IntentionalWalksOff, r.NarratorPinchRunner, r.BoxStyleMarker, r.BoxStyleChoice, r.TabSortColumns);
  io(r.TabSortDirections, r.Option17074, r.BoxSearchQualifierOne, r.Option17076, r.RosterZChoice, r.GreatPlaysMarker);
  io(r.GreatPlays, r.DoubleSwitchOption, r.NarratorOn, r.GameDisplayOptionManagerPhotoMarker, r.GameDisplayOptionManagerPhoto, r.BoxScoreFontMarker);
  io(r.PlayerPhotosOnMarker, r.PlayerPhotosOn, r.MainLeaderPictureMarker, r.MainLeaderPictureChoice, r.Volume5, r.GamePauseOption);
  io(r.DisplayOption0, r.DisplayOption1, r.DisplayOption2, r.DisplayOption3, r.DisplayOption4, r.BatterLob);
  io(r.Option17103, r.MainOpeningLeagueChoice, r.ScoreBoardName1Marker, r.ScoreBoardNameChoice1, r.ScoreBoardNameChoice2, r.GameIconsMarker);
  io(r.GameDisplayOptionGreatPoorPlayIcon, r.MainStandingsPictureMarker, r.MainStandingsPictureChoice, r.ScreenNameMarker, r.ScreenName, r.GameScreenMarker17135);
  io(r.DisplayOption17136, r.HighlightDivisionLeadersMarker, r.HighlightDivisionLeaders, r.GameDisplayOptionInjuryIcon, r.GameDisplayOptionEjectionIcon, r.HighlightLeagueLeadersMarker);
  io(r.HighlightLeagueLeaders, r.PinchHitterAnnouncementsOn, r.PlayerCardHistorySeasonsMarker, r.PlayerCardHistorySeasonsChoice, r.EveryLoadOption17148, r.EveryLoadOption17149);
  // Seven fields instead of the usual six, because ScreenNameReminderShown is among them. The
  // position is 17159 after this call.
  io(r.Option17150, r.PlayerPhotoUniformInsteadOfPhotoMarker, r.PlayerPhotoUniformInsteadOfPhoto, r.ScreenNameReminderShown, r.Spare17155, r.FieldersLabelUniformNumberMarker, r.FieldersLabelUniformNumber);
  io(r.FielderLabelOption, r.GameDisplayOptionTeamUniformPhotoMarker, r.GameDisplayOptionTeamUniformPhoto, r.ReportPrinterFontSizeMarker, r.ReportPrinterFontSize, r.BoxPrintRecapMarker);
  io(r.BoxPrintRecap, r.EraCorrectionMarker, r.RosterPhotosMarker, r.RosterPhotos, r.EncyclopediaTeamBatterSortMarker, r.EncyclopediaTeamBatterSort);
  io(r.EncyclopediaTeamPitcherSort, r.BoxScoreExtraOptionMarker, r.BoxScoreExtraOption, r.BoxColorSchemeMarker, r.BoxColorSchemeChoice, r.TeamReportsZChoice);
  io(r.TeamReportsMarker, r.TeamReportsBattingChoice, r.TeamReportsPitchingChoice, r.TeamReportsOption, r.TeamReportsBattingSort, r.TeamReportsPitchingSort);
  io(r.TeamReportsOption2, r.TeamReportsOption3, r.TeamReportsOptions, r.Spare17216, r.Spare17280, r.DisplayOptionsMarker);
  io(r.BattingOps, r.Spare17346, r.StatBoxSizeChoice, r.Volume4Marker, r.Volume4, r.DatabaseFilterDefaults);
  io(r.LimitVideoExtrasMarker, r.LimitVideoExtras, r.PickoffsMarker, r.Pickoffs, r.ReverseDivisionOrderInStandingsMarker, r.ReverseDivisionOrderInStandings);
  io(r.Option17408, r.Option17409, r.ChalkBoardIconCircle, r.ChalkBoardIconSquare, r.ChalkBoardIconPosition, r.ChalkBoardIconInitials);
  io(r.ChalkBoardIconRating, r.ChalkBoardIconUniformNumber, r.Option17416, r.FieldersLabelPosition, r.Option17418, r.EncyclopediaMaxRecordMarker);
  // Only four fields, the last of them the 146 bytes of column marks, which bring the position to
  // 17569.
  io(r.EncyclopediaMaxRecordChoice, r.EncyclopediaMaxRecordChoice2, r.ImportColumnsMarker, r.SpreadsheetColumnChecks);
  io(r.Spare17569, r.PlayerCardPrintSize, r.GameDisplayOptionOnDeckHitterMarker, r.GameDisplayOptionOnDeckHitter, r.FastLoadingAdviceVersion, r.Spare17628, r.ReportLayoutNames);
  io(r.StatColumnLayout, r.DatabaseTeamChoice, r.DatabaseZChoice, r.DatabaseBatterPitcherChoices, r.DatabaseReportChoice, r.DatabasePrintMaxChoices);
  io(r.DatabaseBatMinChoices, r.DatabasePitchMinChoices, r.DatabaseWhatIfValues, r.DatabaseBatsChoices, r.DatabaseThrowsChoices, r.DatabasePositionChoices);
  io(r.AutoplayPlayHumanGamesLastMarker, r.AutoplayPlayHumanGamesLast, r.GameDisplayOptionCurrentWeatherMarker, r.GameDisplayOptionCurrentWeather, r.Spare26667, r.NationalAnthemMarker);
  io(r.NationalAnthem, r.SeventhInningStretch, r.EveryLoadOption26672, r.RecapFileTypeChoice, r.ComputerGameModeMarker, r.CsvRemoveBatsThrows);
  io(r.GameDisplayOptionBatterPitcherUsagePenaltyMarker, r.GameDisplayOptionBatterPitcherUsagePenalty, r.BoxReportStyleMarker, r.BoxReportStyleChoice, r.Spare26680, r.GameDisplayOptionPitchTypeMarker);
  io(r.GameDisplayOptionPitchType, r.StartOfGameCommentsMarker, r.StartOfGameComments, r.Spare26686, r.PostPlayPopupMarker, r.PostPlayPopupAllPlayResults);
  io(r.PostPlayPopupHomeRunDistance, r.PostPlayPopupExtraBaseHits, r.PostPlayPopupAllHits, r.PostPlayPopupWalks, r.PostPlayPopupStrikeouts, r.PostPlayPopupSafeOut);
  io(r.PostPlayPopupBallStrike, r.PostPlayPopupExtras, r.GameDisplayOptionMilestoneBannerMarker, r.GameDisplayOptionMilestoneBanner, r.ChalkboardSizeMarker, r.ChalkboardSize);
  // The 50 encyclopedia names move the position by 1000 bytes in the middle of this call. It
  // starts at 26709 and ends at 27714.
  io(r.MainBatterPitcherPhotoSizeMarker, r.MainBatterPitcherPhotoSizeChoice, r.EncyclopediaNames, r.EncyclopediaNamesMarker, r.HomeTeamVictorySongMarker, r.HomeTeamVictorySong);
  io(r.PlayerCardRegularSeasonMarker, r.PlayerCardRegularSeason, r.PlayerCardPlayoffs, r.PlayerCardDnpGames, r.EncyclopediaOptionMarker, r.EncyclopediaSearchMarker);
  io(r.EncyclopediaSearchFirstName, r.EncyclopediaSearchLastName, r.Spare27750, r.EncyclopediaSearchFirstYear, r.EncyclopediaSearchLastYear, r.EncyclopediaReportChoice);
  io(r.EncyclopediaZChoice, r.EncyclopediaSeasonCareerChoice, r.InfieldLabelMarker, r.DefaultParkPhotoMarker, r.DefaultParkPhoto, r.DatabaseFiltersMarker);
  io(r.LineupChangeMessagesMarker, r.Volume6Marker, r.Volume6, r.CurrentEncyclopedia, r.Option27834, r.PlayerCardEncyclopediaZChoice);
  io(r.CurrentEncyclopediaMarker, r.RostersDisplayOpenSlotsMarker, r.RostersDisplayOpenSlots, r.Spare27839, r.MatchupMinimumsMarker, r.MatchupMinPaChoice);
  io(r.MatchupMinGChoice, r.MatchupMinIpChoice, r.StandingsNameStyleMarker, r.StandingsNameStyle, r.FavoriteTeamsUpperCase, r.ScheduledGamesMarker);
  io(r.AnalysisDisplayTypeMarker, r.AnalysisDisplayType, r.MatchupMinGSChoice, r.OutcomeBoxRunInningChoice, r.GameScreenEditionSeen, r.StartupScreenMarker);
  io(r.StartupScreenChoice, r.Option27858, r.DatabaseFieldingMinChoices, r.Spare27949, r.InternetExportOption, r.InstallRemoveDateSuffixMarker);
  io(r.InstallRemoveDateSuffix, r.PostPlayPlayerCardMarker, r.PostPlayPlayerCardPopupCloseChoice, r.PostPlayPlayerCardHomeRuns, r.PostPlayPlayerCardTriples, r.PostPlayPlayerCardDoubles);
  io(r.PostPlayPlayerCardStolenBases, r.PostPlayPlayerCardGreatPlays, r.PostPlayPlayerCardErrors, r.PostPlayPlayerCardPoorPlays, r.PostPlayPlayerCardInjuries, r.PostPlayPlayerCardMilestones);
  io(r.PostPlayCardExtras, r.Spare27985, r.GamePauseOption2, r.StatBoxEditionSeen, r.MouseOverPictureEditionSeen, r.TeamSlotBoardEditionSeen);
  // The position is 28068 after this call.
  io(r.QuickBullpenEditionSeen, r.GameWindowEditionSeen, r.EncyclopediaSearchTeams, r.CareerEncyclopediaFlagsMarker, r.CareerEncyclopediaFlags, r.TabSortTrigger);
  io(r.InsetPhotoMarker, r.StatBoxDisplayBatterPitcherInsetPhoto, r.StatBoxDisplayInsetPhoto2, r.Spare28071, r.GamePrefsEditionSeen, r.LineupDisplayTypesMarker);
  io(r.LineupDisplayTypeSmall, r.LineupDisplayTypeLarge, r.GameDisplayOptionScoreboardHomeRunMarker, r.GameDisplayOptionScoreboardHomeRun, r.ChatNarrateIncomingMessagesMarker, r.ChatNarrateIncomingMessages);
  io(r.Spare28083, r.RosterDisplayEditionSeen, r.PlayerCardEditionSeen, r.EncyclopediaEditionSeen, r.RosterSortMarker, r.RosterSortColumns);
  io(r.Spare28110, r.RosterSortDirections, r.Spare28131, r.RosterGridEditionSeen, r.LineupAlertEdition, r.AnnounceOpponentReady);
  io(r.InningPlusOutBoxMarker, r.InningPlusOutBox, r.ManageTabsEditionSeen, r.RosterDisplayOptionMarker, r.RosterDisplayOption, r.ChalkBoardScaleMarker);
  io(r.ChalkBoardScale, r.LineupDesignMarker, r.LineupDesignChoice, r.EraDoublePlayMarker, r.DraftMarker, r.DraftAgeMaxChoice);
  io(r.DraftWar, r.DraftRating, r.GameDisplayOptionPitchSpeedRadarMarker, r.GameDisplayOptionPitchSpeedRadar, r.FielderFontBoldMarker, r.RosterInfoEditionSeen);
  io(r.ShortPlayByPlayNoVideoMarker, r.Spare28161, r.EraExtensionMarker, r.StatBoxFontMarker, r.StatBoxFontSizeChoice0, r.StatBoxFontSize);
  io(r.FullScreenPlayByPlaySizeMarker, r.FullScreenPlayByPlaySizeChoice, r.BaseAndFieldManagerDecisionsMarker, r.BaseAndFieldManagerDecisions, r.BoxHeadingsMarker, r.BatterBoxHeadings);
  // The list ends at 28304 bytes. The remaining 4196 bytes of the slot are not mentioned here, so
  // the code that writes the slot decides what they hold.
  io(r.PitcherBoxHeadings, r.FullScreenLineupDisplayMarker, r.FullScreenLineupDisplayChoice, r.PlayCallBoxTypeMarker, r.PlayCallBoxTypeChoice);
}

// The sound settings file of an edition is this prefix, the edition year and ".dat".
inline constexpr char kSoundSettingsFilePrefix[] = "BaseballSounds";
// The sound record takes 28401 bytes, so 4099 of the slot stay free behind it.
inline constexpr std::size_t kSoundSettingsRecordLength = 32500;
// Fits the one-byte marker and differs from its starting value of 0, so a new record can be told
// from one that already has its defaults.
inline constexpr std::uint8_t kSoundDefaultsApplied = 87;

// The custom sound-effect choices of one edition: record 1 of the sound
// settings file. An empty slot holds 40 "-" characters.
struct SoundSettingsRecord {
  // One byte in front of the table, so the first file name starts at offset 1.
  std::uint8_t SoundSettingsMarker = 0;
  // There are 71 effects with 10 slots each, since both upper bounds are included: 71 x 10 x 40 =
  // 28400 bytes. The dashes fill a slot's whole width, so test for an empty slot by looking for
  // them, not for a text of length zero. The struct does not write them itself, so code that
  // builds a new record has to put them in.
  Array2<FixedText<40>, 0, 70, 0, 9> SoundEffectFiles;  // (effect, slot)
};

template <class Io>
void Fields(Io& io, SoundSettingsRecord& r) {
  // The marker has to come first: behind the table it would be at 28400, and each file name would
  // start one byte early.
  io(r.SoundSettingsMarker, r.SoundEffectFiles);
}

}  // namespace zephra::store
