/*
 * Finds the handler for an arriving message in one of two constant tables indexed by tag, one for
 * the host and one for the remote. Both tables start with each tag refused, so a message that a
 * role does not take is passed over. A handler does its work at once and tells whether the pass
 * over the messages goes on or ends. Work that must wait for the end of the pass is done by
 * PassEnded, from the last tag, the game-done mark and a flag the handlers leave in the
 * connection.
 */
#include "exchange/internet_play/dispatch.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/start/initialize_game.h"
#include "engine/turns/game_over.h"
#include "exchange/internet/coach_layouts.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/control_layouts.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet/wire_fields.h"
#include "exchange/internet_play/chat.h"
#include "exchange/internet_play/game_start_messages.h"
#include "exchange/internet_play/game_state_message.h"
#include "exchange/internet_play/internet_receives.h"
#include "exchange/internet_play/peer_windows.h"
#include "exchange/internet_play/player_messages.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/play_calling/play_called.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "platform/text_helpers.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_state.h"

namespace zephra::exchange {

namespace {

using Message = std::span<const char>;
// Must be greater than the highest tag value. A table row beyond it fails to compile, but a lookup
// at run time is not checked.
constexpr std::size_t kTagCount = 38;
using HandlerTable = std::array<MessageHandler, kTagCount>;

// Turns a receiver that returns nothing into a handler that lets the pass go on. The receiver is a
// template argument, so each use is a plain function that fits the table.
template <void (*Receive)(Message)>
PassStep Run(Message m) {
  Receive(m);
  return PassStep::Next;
}

// "   Opponent Is Ready!   " in front: the lineup card's ready mark, shown
// on the roster window open now.
void ShowOpponentReady() {
  teams::Card().ReadyToPlay = true;
  PeerWindowTable().ShowOpponentReady();
}

// The remote's answer to "OK". The host's handler takes the same steps itself, with the optional
// speech between the mark and the beep.
void OpponentReady() {
  ShowOpponentReady();
  game::CurrentGameView().Beep();
  Connection().OpponentLineupReady = true;
}

// The host's table: the remote's messages.

// A caller's name is shown on one line as text: its control bytes (a line
// break among them) become blanks.
PassStep HostName(Message m) {
  std::string name(FieldReader(m, kCallerNameMessage).Text(CallerNameField::MyScreenName));
  for (char& c : name) {
    // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20; the
    // cast keeps accented letters from becoming blanks.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  // Trimming comes after the replacement, so a name of nothing but line breaks ends up empty. The
  // caller still counts as named.
  Connection().CallerName = platform::Trimmed(name);
  Connection().CallerNamed = true;
  InternetServiceTable().ShowCall(Connection().CallerName, Connection().CallerAddress);
  return PassStep::Next;
}

PassStep HostOk(Message) {
  ShowOpponentReady();
  if (store::Setup().AnnounceOpponentReady != 0) gamescreen::SpeakText("Your opponents lineup is ready");
  game::CurrentGameView().Beep();
  Connection().OpponentLineupReady = true;
  return PassStep::Next;
}

PassStep HostViewedPlay(Message) {
  // Raises the flag that SendQuickPrint lowered for the line.
  Connection().PeerViewedPlayFlag = true;
  return PassStep::Next;
}

PassStep HostGotReplay(Message) {
  Connection().PeerGotReplayFlag = true;
  PeerWindowTable().ReceiveReplayReceived();
  return PassStep::Next;
}

PassStep HostChallenge(Message m) {
  const std::string_view answer = FieldReader(m, kChallengeMessage).Text(ChallengeField::Challenge);
  // Only a capital Y or N is taken; any other answer is dropped without telling the window.
  if (answer == "Y" || answer == "N") PeerWindowTable().ReceiveReplayDecision(answer == "Y");
  return PassStep::Next;
}

// The answer is one letter, taken in either case.
PassStep HostBaseCoachChoice(Message m) {
  // The copy below reads the full length, so a shorter message must be dropped first.
  if (m.size() < kBaseCoachChoiceMessage.Length) return PassStep::Next;
  std::array<char, kBaseCoachChoiceMessage.Length> answer{};
  std::copy_n(m.begin(), answer.size(), answer.begin());
  // A field's offset counts from the payload, so the tag's width is added to find the letter in
  // the whole message.
  char& letter = answer[kTagWidth + kBaseCoachChoiceMessage[BaseCoachChoiceField::BaseCoachAsked].Offset];
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  PeerWindowTable().ReceiveBaseCoachChoice(std::string_view(answer.data(), answer.size()));
  return PassStep::Next;
}

PassStep HostPlayCall(Message m) {
  // Only noted here: PassEnded acts on the call once the pass is over, and acts once even if two
  // calls came in the same pass.
  if (ReceivePlayCall(m)) Connection().PlayCallTaken = true;
  return PassStep::Next;
}

PassStep HostChat(Message m) { return ReceiveChat(m, true); }

// The remote's table: the host's messages.

PassStep RemoteIdRequest(Message) {
  MessageBuffer<kCallerNameMessage.Length> reply;
  reply.Start(kCallerNameMessage.Message, ' ');
  FieldWriter w(reply.Payload(), kCallerNameMessage);
  w.Text(CallerNameField::MyScreenName, store::Setup().ScreenName.Raw());
  SendFromRemote(reply.View());
  return PassStep::Next;
}

// Makes the remote ready for a new game. InitializeGame runs both before and after the services
// are told of the call. The clearing and the two flags at the end come after the second run, so
// they hold whatever that run sets; keep them last.
PassStep RemoteCallAccepted(Message) {
  game::GameState& g = game::Game();
  InternetServices& s = InternetServiceTable();
  g.Counts.BattingOrder = {};
  g.Counts.BattingOrderPosition = {};
  g.Counts.Fielders = {};
  g.GameInProgress = true;
  s.ShowInternetRemote();
  engine::InitializeGame();
  s.CallAccepted();
  engine::InitializeGame();
  g.Lineup.SubstituteCodes = {};
  g.PitchersUsedCount = {};
  g.PitchersUsed = {};
  store::Sides().SidePlayers = {};
  g.Players.GameEntryCodes = {};
  g.IsInternetClient = true;
  g.GameInProgress = true;
  return PassStep::Next;
}

void LoadingBanner() { InternetServiceTable().ShowInternetStatus(" Loading game data, please wait.. "); }

// Like Run, but the banner is put up first, so it stands while the receiver works.
template <void (*Receive)(Message)>
PassStep Loading(Message m) {
  LoadingBanner();
  Receive(m);
  return PassStep::Next;
}

PassStep RemoteGameData(Message m) {
  LoadingBanner();
  // The game is initialised before the message is stored; the other way round, the start values
  // could replace what the host sent.
  engine::InitializeGame();
  game::Game().GameInProgress = true;
  ReceiveGameData(m);
  return PassStep::Next;
}

// The tag's last digit names the side.
template <int Side>
PassStep RemoteManager(Message m) {
  LoadingBanner();
  ReceiveManagerRecord(m, Side);
  return PassStep::Next;
}

// Play starts before anything that follows "TIRED" is taken.
PassStep RemoteTired(Message m) {
  LoadingBanner();
  ReceiveTiredData(m);
  // Ending the pass keeps "TIRED" as the last tag taken, which is what PassEnded looks for to
  // start the remote's play.
  return PassStep::EndPass;
}

PassStep RemoteOk(Message) {
  OpponentReady();
  return PassStep::Next;
}

// The game was set up at the host: the remote's window, activated before
// the first pitch, lays its screen out again, as a game set up here does.
PassStep RemoteGameReady(Message) {
  PeerWindowTable().HideRosterWindow();
  // Both flags are set before the screen is arranged and drawn, so drawing code that reads them
  // finds the game under way.
  game::Game().GameUnderWay = true;
  gamescreen::Screen().PregameSetupDone = true;
  gamescreen::ArrangeGameScreen();
  game::GameView& view = game::CurrentGameView();
  view.DisplayBallpark();
  view.RefreshGameScreen();
  gamescreen::ScreenServiceTable().ShowGameWindow();
  return PassStep::Next;
}

PassStep RemotePlayBox(Message m) {
  // Replaces the loading banner that the game data handlers left in the status.
  InternetServiceTable().ShowInternetStatus(" * Internet Remote * ");
  ReceivePlayBox(m);
  return PassStep::Next;
}

PassStep RemoteCloseBaseChoice(Message) {
  PeerWindowTable().ReceiveCloseBaseChoice();
  return PassStep::Next;
}

// A number that does not arrive names no chance, side or outcome: the
// review window refuses it.
PassStep RemoteReplay(Message m) {
  const FieldReader r(m, kReplayMessage);
  if (!r.Whole()) return PassStep::Next;
  const std::string code(platform::Trimmed(r.Text(ReplayField::ReviewPlayCode)));
  const int percent = r.Value(ReplayField::ReviewReversalChance);
  const int side = r.Value(ReplayField::ChallengeSide);
  // Only 1 means yes; any other number counts as no.
  const bool crewChief = r.Value(ReplayField::CrewChiefReview) == 1;
  const bool booth = r.Value(ReplayField::ReplayBoothReview) == 1;
  const std::string name(platform::Trimmed(r.Text(ReplayField::RunnerNameText)));
  PeerWindowTable().ReceiveReplayReview(code, percent, side, crewChief, booth, name);
  return PassStep::Next;
}

PassStep RemoteCloseChallenge(Message m) {
  // If no number arrives, the window is still told that the review is over, with -1 as the result.
  int result = -1;
  FieldReader(m, kCloseChallengeMessage).Number(CloseChallengeField::ReviewResultCode, result);
  PeerWindowTable().ReceiveReplayOutcome(result);
  return PassStep::Next;
}

PassStep RemoteGameDone(Message) {
  // This only redraws. The game itself is ended by PassEnded, after the other messages of the
  // pass.
  game::CurrentGameView().RefreshGameScreen();
  return PassStep::Next;
}

PassStep RemoteChat(Message m) { return ReceiveChat(m, false); }

// Stands for the tags a role does not take: the message is dropped and the pass goes on.
PassStep Refused(Message) { return PassStep::Next; }

constexpr std::size_t At(Tag tag) { return static_cast<std::size_t>(tag); }

constexpr HandlerTable MakeHostTable() {
  HandlerTable t{};
  // Without this fill, a tag not named below would hold a null pointer, and calling it would
  // crash. A new message for the host needs one row here.
  t.fill(Refused);
  t[At(Tag::HereIsMyName)] = HostName;
  t[At(Tag::Chat)] = HostChat;
  t[At(Tag::Ok)] = HostOk;
  t[At(Tag::ClientViewedPbp)] = HostViewedPlay;
  t[At(Tag::ClientGotReplay)] = HostGotReplay;
  t[At(Tag::ClientChallenge)] = HostChallenge;
  t[At(Tag::BaseCoachChoice)] = HostBaseCoachChoice;
  t[At(Tag::Lineup)] = Run<ReceiveLineup>;
  t[At(Tag::PlayCall)] = HostPlayCall;
  return t;
}

constexpr HandlerTable MakeRemoteTable() {
  HandlerTable t{};
  // The same rule as in the host's table. Some tags stand in both: "LINEUP" has one receiver for
  // either role, while "OK" and "CHAT" have a handler for each.
  t.fill(Refused);
  t[At(Tag::IdRequest)] = RemoteIdRequest;
  t[At(Tag::CallAccepted)] = RemoteCallAccepted;
  t[At(Tag::Rules)] = Loading<ReceiveRules>;
  t[At(Tag::GameData)] = RemoteGameData;
  t[At(Tag::TeamGameData)] = Loading<ReceiveTeamGameData>;
  t[At(Tag::PlayerGameData)] = Loading<ReceivePlayerGameData>;
  t[At(Tag::PlayerPlayoffData)] = Loading<ReceivePlayerPlayoffData>;
  t[At(Tag::Manager1)] = RemoteManager<1>;
  t[At(Tag::Manager2)] = RemoteManager<2>;
  t[At(Tag::Tired)] = RemoteTired;
  t[At(Tag::PreGamePbpLines)] = Run<ReceivePreGamePbpLines>;
  t[At(Tag::AbText)] = Run<ReceiveAtBatText>;
  t[At(Tag::Ok)] = RemoteOk;
  t[At(Tag::GameReady)] = RemoteGameReady;
  t[At(Tag::PlayBox)] = RemotePlayBox;
  t[At(Tag::Update)] = Run<ReceiveGameUpdate>;
  t[At(Tag::PlayByPlay)] = Run<ReceivePlayByPlay>;
  t[At(Tag::Lineup)] = Run<ReceiveLineup>;
  t[At(Tag::Batter)] = Run<ReceiveBatterRecord>;
  t[At(Tag::Pitcher)] = Run<ReceivePitcherRecord>;
  t[At(Tag::BatterPlayoff)] = Run<ReceiveBatterPlayoffStats>;
  t[At(Tag::PitcherPlayoff)] = Run<ReceivePitcherPlayoffStats>;
  t[At(Tag::FieldBaseRun)] = Run<ReceiveFieldBaseRun>;
  t[At(Tag::FieldBaseRunPlayoff)] = Run<ReceiveFieldBaseRunPlayoff>;
  t[At(Tag::ChanceGrid)] = Run<ReceiveChanceGrid>;
  t[At(Tag::QuickPrint)] = Run<ReceiveQuickPrint>;
  t[At(Tag::BaseCoach)] = Run<ReceiveBaseCoachQuery>;
  t[At(Tag::CloseBaseChoice)] = RemoteCloseBaseChoice;
  t[At(Tag::Replay)] = RemoteReplay;
  t[At(Tag::CloseChallenge)] = RemoteCloseChallenge;
  t[At(Tag::GameDone)] = RemoteGameDone;
  t[At(Tag::Chat)] = RemoteChat;
  return t;
}

// Both tables are built at compile time, so they are ready before any code runs.
constexpr HandlerTable kHost = MakeHostTable();
constexpr HandlerTable kRemote = MakeRemoteTable();

}  // namespace

// The tag is used as an index without a check, so it must be one of the enumeration's values.
MessageHandler HostHandler(Tag tag) { return kHost[At(tag)]; }
MessageHandler RemoteHandler(Tag tag) { return kRemote[At(tag)]; }
MessageHandler HandlerOf(Role role, Tag tag) { return role == Role::Host ? HostHandler(tag) : RemoteHandler(tag); }

// Called with the last tag taken in the pass, if there was one, and whether a game-done message
// was among those taken.
void PassEnded(Role role, std::optional<Tag> last, bool tookGameDone) {
  // Reading the flag also clears it, so a call is acted on once. The role is tested first, so the
  // remote never touches the flag.
  if (role == Role::Host && std::exchange(Connection().PlayCallTaken, false)) gamescreen::PeersCallReceived();
  // An empty tag is not equal to any tag, so a pass that took nothing starts no play.
  if (role == Role::Remote && last == Tag::Tired) StartRemotePlay();
  // The mark is separate from the last tag because more may follow: after "game done" and then a
  // chat line, the last tag is the chat's, yet the game must still end.
  if (role == Role::Remote && tookGameDone) engine::EndRemoteGame();
}

}  // namespace zephra::exchange
