#pragma once

#include <cstdint>

#include "game/parts/play/batted_ball.h"
#include "game/parts/codes.h"
#include "game/parts/fixed_line.h"
#include "game/parts/play/foul_play.h"
#include "game/parts/play/ground_ball_play.h"
#include "game/parts/lines/play_cues.h"
#include "game/parts/play/runner_advance_play.h"
#include "game/parts/play/single_play.h"
#include "game/parts/play/steal_play.h"
#include "game/parts/play/throw_play.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// How a double came about, for its description: over the wall on a bounce
// or taken by somebody off the field (ground rule), or dropped between two
// colliding infielders.
enum class DoubleKind : std::uint8_t {
  None,
  Hustle,
  LineDrive,
  Ground,
  Fly,
  GroundRuleFly,
  GroundRuleInterference,
  InfieldCollision
};

// What the double and the home run keep of the play between their steps.
struct ExtraBaseHitPlay {
  bool StandUpDouble = false;  // the batter reaches second standing up
  int DeepBallFlag = 0;        // the ball was told as all the way to the wall
  int ExtraBasesLine = 0;      // the line that announced the extra bases
  bool NoPowerHomeRun = false;  // a home run by a batter with none in his real season
  bool WalkOffHomeRun = false;
  bool HomeRunCommentAdded = false;  // the home run's own lines told the tie
};

// The kind of a fielding error on the play.
enum class ErrorKind : std::uint8_t { Boot, Bobble };

// How close a play at a base is.
enum class PlayAtBaseCall : std::uint8_t { Normal, Easy, Dead, Close };

// Every value that lives for one step of play: set while a pitch or plate
// appearance is decided and resolved, read by its narration, presentation
// and runner advancement, and started anew before the next step by one
// assignment of this struct (what the play leaves for the run and statistics
// bookkeeping is `PlayScoring`, started anew with it). A per-play value
// belongs here, so that the reset can miss none; its default is its
// starting value.
struct PlayValues {
  // Where a ball in play goes: the fielder 1..9 and the location code.
  int FielderPosition = 0;
  bool BangBangPlay = false;
  // The close play at first: the bunt let roll along the line, a line that
  // told the batter's speed, the safe road's throw, and the name the calls
  // give the batter.
  bool LetItRollFlag = false;
  bool SpeedToldFlag = false;
  bool InfieldHitThrowFlag = false;
  FixedLine<15> CallBatterName;
  bool HitAndRunMissed = false;
  int ConvertedHomeRun = 0;
  int RetaliationPitch = 0;
  int DragBuntOn = 0;
  int StealRunnerSlot = 0;
  ResultCode ChanceResult = ResultCode::None;
  // The bunt the batter put down: a sacrifice or a bunt for a hit.
  game::BuntKind BuntKind = game::BuntKind::None;
  DoubleKind Double = DoubleKind::None;
  // The base of a hidden-ball trick, 0 when none.
  int HiddenBallBase = 0;
  bool CatcherHitByPitch = false;
  // A wild pitch or passed ball that may also count as a ball.
  bool WildPitchOnBall = false;

  // Clock violations charged on this pitch.
  bool BatterClockViolation = false;
  bool PitcherClockViolation = false;

  // The replay-review state of the play: the call open to review and the
  // side that may dispute it (0 none); whether a review is granted, and
  // whether it is the crew chief's, the booth's or a computer manager's own
  // challenge; whether one was granted in this plate appearance; the
  // manager's answer on the replay window and the outcome.
  FixedLine<16> ReviewPlayCode;
  int ReviewPlayerSlot = 0;
  bool ReviewOffered = false;
  bool CrewChiefReview = false;
  bool BoothReview = false;
  bool ComputerChallenge = false;
  bool ReviewTaken = false;
  bool ChallengeMade = false;
  bool ReviewOverturned = false;
  int ReviewOverturnChance = 0;  // 1..99 once drawn
  FixedLine<4> ReviewBaseText;   // "2nd", "3rd" or "home": the base of a reviewed play at a base

  // The injury and event marks of the resolvers. The candidate for an
  // injury: his side, slot and field position (0 or above 9 for a batter or
  // runner), and its cause ("Pitching", "Dive", "Fielding/Tag" ...).
  int InjuryCandidateSlot = 0;
  int InjuryCandidateSide = 0;
  int InjuryPosition = 0;
  FixedLine<16> InjuryKind;
  bool InjuryOnPlay = false;
  bool InjuryThisStep = false;  // an injury check of this step has fired
  int InjuredPlayerSlot = 0;
  int InjuredPlayerSide = 0;
  FixedLine<15> InjuredNameText;  // the hurt player's last name
  int InjuredPositionMark = 0;    // 100 a player of the batting side, else his position
  int CurrentInjuryType = 0;      // the injury's code among the injury words; 0 not chosen
  int InjuryPauseMark = 0;
  // The injury clip shown after the play: 1..9 a position, 100 the batter,
  // 100 + the slide's kind for a sliding runner; 0 none.
  int InjuryClipCode = 0;
  FixedLine<40> InjuryBoxNote;  // "Name(ABC) injured", added to the pitch log
  // Who the play put at risk: the fielder of a dive phrase, the outfielder
  // who went into the wall, the fielder at second who took a hard slide, the
  // fielder who made a tag (roster slots, 0 none) and the fielder who first
  // played the ball.
  int DivingFielderSlot = 0;
  int WallCrashPlayerSlot = 0;
  int SlideTargetSlot = 0;
  int TaggingFielderSlot = 0;
  int HandlingFielderPosition = 0;
  int PlayEventFlagA = 0;
  int PlayEventFlagB = 0;
  int PitchIncidentFlag1 = 0;
  int PitchIncidentFlag2 = 0;
  int PitchIncidentFlag3 = 0;
  bool EjectionOnPlay = false;  // a player was thrown out of the game on this play
  bool SlideEjection = false;   // the runner from first was thrown out for his slide
  // The fight after a hit batsman: the next batter to be ejected, the
  // fielders (positions 3..9) who joined, and the benches cleared.
  bool OnDeckBatterEjected = false;
  store::Array1<bool, 3, 9> JoinedFight{};
  bool BenchesClearedOnPlay = false;
  // The struggling-pitcher check's verdict.
  bool ScratchFlag = false;
  // Strike three that got away: "WP" or "PB", and whether the batter was told swinging.
  FixedLine<2> MissedStrikeKind;
  bool SwingPhraseShown = false;
  int WeakGrounderFlag = 0;

  // The pitch and count resolvers.
  int CheckSwingFlag = 0;
  int SwingingStrikeFlag = 0;
  int HighPitchCatchFlag = 0;
  int BallBlockedFlag = 0;
  int FoulTipFlag = 0;
  int SwingLineMark = 0;
  int CountInStrikePhrase = 0;  // the called-strike line already names the count
  // The play line that tells the pitch itself: the count, delivery or kind
  // line of the commentary before it, or the strike's own line.
  int PitchLineIndex = 0;
  // The commentary before the pitch: the line the ball is put in play on (0
  // after a strike), whether the pitcher was named, whether the next phrase
  // about the batter says "he" and whether a pop-up falls under the infield
  // fly rule.
  int BallInPlayLine = 0;
  bool PitcherNamedFlag = false;
  bool BatterPronounNext = false;
  bool InfieldFlyOn = false;
  bool WalkWildPitch = false;   // ball four got away for a wild pitch
  bool WalkWithWildPitch = false;  // a walk with wild pitch entered by hand is applied
  bool ArgumentOnPlay = false;
  bool PitcherArgumentOnPlay = false;
  bool CatcherArgumentOnPlay = false;
  bool FoulBallShown = false;   // a two-strike bunt told as a plain foul
  bool BuntFoulScene = false;   // the same, told with its own scene
  int PlayPopupSpot = 0;
  int FreshCountFlag = 0;
  int PitchLogSkipFlag = 0;
  int StealCalledOff = 0;
  int NoRbiOnScore = 0;

  // Fielding, errors and runners on the play.
  ErrorKind Error = ErrorKind::Boot;
  PlayAtBaseCall BaseCall = PlayAtBaseCall::Normal;
  int ErrorFielderSlot = 0;
  int UnassistedFlag = 0;
  int SlideKind = 0;
  int FoulErrorFlag = 0;
  int PopUpCode = 0;
  bool InfieldFlyFlag = false;  // the infield fly rule puts the batter out on this pop-up
  int CutoffPosition = 0;
  int ExtraBaseHitFlag = 0;
  int BootFlag = 0;
  int SlidingRunnerSlot = 0;
  int WallCatchChance = 0;
  int RelayPosition = 0;
  bool CollisionFlag = false;
  bool BaseCoachAsked = false;
  bool ReliefQuestionAsked = false;  // a person was asked to allow a computer pitching change
  bool LineupQuestionAsked = false;  // a person was asked to allow a computer pinch hitter
  bool OutfieldErrorFlag = false;
  bool FielderCoversBase = false;
  bool ThrowToCoverFlag = false;
  FixedLine<4> RunnerSafe;
  BattedBall BattedBallType = BattedBall::None;
  FixedLine<15> FielderNameText;  // the fielder a phrase is about
  FixedLine<15> RunnerNameText;   // the runner a phrase is about
  FixedLine<15> FiresToNameText;  // the cut-off man an outfielder fires the ball to
  FixedLine<32> ScratchText;      // the place of the ball a phrase builder tells

  // The narration of the play.
  FixedLine<60> HomeRunNote;
  int GrounderPhraseDone = 0;
  int MarkedLineCount = 0;
  store::Array1<int, 1, 3> MarkedLines{};
  int HomeRunPlayLine = 0;
  int SpecialPlayLine = 0;
  int PronounNext = 0;
  int CatchPhraseFlag = 0;
  int HitPhraseFlag = 0;
  int FlyDescribedFlag = 0;
  int NoDoublesPhraseFlag = 0;
  int FlyPhraseFlag = 0;
  int BuntPhraseFlag = 0;
  int ReachInPhraseFlag = 0;
  int ChasePhraseFlag = 0;
  // Set by the line-drive opening when it tells a deep liner. It lives for
  // one play, so a deep liner of an earlier play never makes a later plain
  // liner a leaping catch.
  bool DeepLinerFlag = false;
  int UnderItPhraseFlag = 0;
  int TrackPhraseFlag = 0;
  int WallPhraseFlag = 0;
  bool OutCallMerged = false;  // an out call was merged into a throw or catch line
  // The scratch value the catch phrases leave (the fielder's putouts today).
  double ScratchVariant = 0;
  bool GrounderVariantFlag = false;
  int DefenceRecalledForPinchHitter = 0;
  // The end-of-play commentary has been said, and the walk-off check has
  // acted (ended the game with its line, note and highlight), on this play:
  // a second call within the play says and saves nothing again.
  bool PostPlayCommentsDone = false;
  bool WalkOffCheckDone = false;
  bool NoHitterTold = false;  // the no-hitter line was added to this play

  // The crowd and effect cues of each play line, as sound codes.
  PerPlayLine<int> PlayCrowdSounds{};
  PerPlayLine<double> PlayCrowdVolumes{};  // 0..1
  PerPlayLine<int> PlayExtraSounds{};
  PerPlayLine<int> PlayEffectSounds{};
  // The other cues of each play line: markers, paths, throws and marks.
  PlayLineCues Cues;

  // What a resolver leaves for the narration and the runner-advance phase.
  int PlayFielderPosition = 0;  // the fielder the placement chose, kept while the ball is retrieved
  bool ContinuationPending = false;
  int DecisionBase = 0;             // the lead runner's base after the play
  bool ContinuationThrowFlag = false;  // a runner-advance phase ran: the hit's own throw back in is not told
  int ContinuationLineIndex = 0;       // the line where a single's runner-advance phase held the lead runner
  int DescriptionEndLine = 0;          // the last line of the ball's opening description
  int BaseHitLine = 0;                 // the line the base-hit phrase was written on
  FixedLine<4> BallMarkerCaption;      // the ball marker's caption ("H" after a ground single, "SAFE", "OUT")
  int FallsInPhraseFlag = 0;
  int MayDropInFlag = 0;
  int TwoFieldersChaseFlag = 0;
  int NoThrowFlag = 0;
  int SecondBaseToldFlag = 0;
  // The single's own values.
  SinglePlay Single;
  // The double's and the home run's own values.
  ExtraBaseHitPlay ExtraBase;
  // The fly out's own marks.
  bool TagUpAdvanceFlag = false;
  bool SacrificeFlyCredited = false;
  bool HomeRunRobbedFlag = false;
  bool NotAnOutfielderFlag = false;
  bool ShakyFielderFlag = false;
  // A throw of the play and its error test.
  ThrowPlay Throw;
  // The ground ball's own values.
  GroundBallPlay GroundBall;
  // The steal's and the pickoffs' own values.
  StealPlay Steal;
  // The foul ball's own values.
  FoulPlay Foul;
  // The runner-advance phase and its plays at a base.
  RunnerAdvancePlay Advance;
};

}  // namespace zephra::game
