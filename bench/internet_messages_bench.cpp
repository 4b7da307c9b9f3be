#include <QCoreApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "allocation_count.h"
#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/dispatch.h"
#include "exchange/internet_play/play_message.h"
#include "exchange/internet_play/internet_sends.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/play_calling/internet_host_start.h"
#include "platform/qt/network/qt_tcp_peer.h"

namespace zephra::exchange {
namespace {

// The host's end: what is sent arrives at once at the remote's link.
class RelayPeer : public platform::TcpPeer {
 public:
  explicit RelayPeer(InternetLink* to) : to_(to) {}
  void SetEvents(platform::TcpEvents*) override {}
  bool Listen(int) override { return true; }
  int ListeningPort() const override { return 0; }
  std::string CallerAddress() const override { return {}; }
  bool AcceptCall() override { return true; }
  void RefuseCall() override {}
  bool Connect(std::string_view, int) override { return true; }
  bool IsConnected() const override { return true; }
  bool Send(std::span<const char> bytes) override {
    if (to_ != nullptr) to_->DataArrived(bytes);
    return true;
  }
  void RaiseDataArrivalSoon() override {}
  void Close() override {}
  void StopListening() override {}

 private:
  InternetLink* to_;
};

void Connect() {
  InternetServiceTable() = InternetServices{};
  RemoteLink().UsePeer(std::make_unique<RelayPeer>(nullptr));
  HostLink().UsePeer(std::make_unique<RelayPeer>(&RemoteLink()));
  game::GameState& g = game::Game();
  g.Counts.BattingSide = 1;
  g.Counts.FieldingSide = 2;
  g.Counts.CurrentBatter = 4;
  g.Counts.BattingSpot[1] = 4;
  g.Counts.BattingOrder(1, 4) = 4;
  for (int position = 1; position <= 9; ++position) g.Counts.Fielders(2, position) = position + 10;
}

// One step's state messages built on the host and applied on the remote.
void BM_InGameStateMessages(benchmark::State& state) {
  Connect();
  game::Game().IsInternetHost = true;
  SendInGameState();
  const long before = bench::AllocationCount();
  for (auto _ : state) SendInGameState();
  state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
  game::Game().IsInternetHost = false;
}
BENCHMARK(BM_InGameStateMessages);

// The whole game start, 211 messages, sent and taken in by the remote.
void BM_GameStartTransfer(benchmark::State& state) {
  Connect();
  for (auto _ : state) {
    game::GameState& g = game::Game();
    g.IsInternetHost = true;
    g.IsInternetClient = false;
    gamescreen::StartInternetHost(2);
  }
  game::GameState& g = game::Game();
  g.IsInternetHost = false;
  g.IsInternetClient = false;
}
BENCHMARK(BM_GameStartTransfer)->Unit(benchmark::kMillisecond);

// The same start between two real sockets over 127.0.0.1, the remote's
// passes run from the event loop as the bytes arrive; ends once the remote
// has taken the last message, the state after "TIRED".
struct LoopbackTaken {
  static inline bool started = false;
  static inline int updates = 0;
};

bool Until(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done() && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return done();
}

void BM_GameStartOverLoopback(benchmark::State& state) {
  static int argc = 1;
  static char name[] = "zephra_bench";
  static char* argv[] = {name, nullptr};
  static QCoreApplication* app = QCoreApplication::instance() != nullptr ? nullptr : new QCoreApplication(argc, argv);
  (void)app;
  InternetServiceTable() = InternetServices{};
  const MessageDispatch kept = MessageDispatchTable();
  // The remote's passes as they end: the one that took "TIRED", then the
  // state's, in place of the play starting.
  MessageDispatchTable().PassEnded = [](Role role, std::optional<Tag> last, bool) {
    if (role != Role::Remote) return;
    if (last == Tag::Tired) LoopbackTaken::started = true;
    if (last == Tag::Update) LoopbackTaken::updates += LoopbackTaken::started ? 1 : 0;
  };
  HostLink().UsePeer(platform::MakeQtTcpPeer());
  RemoteLink().UsePeer(platform::MakeQtTcpPeer());
  game::GameState& g = game::Game();
  g.IsInternetHost = false;
  if (!HostLink().Listen(0) || !RemoteLink().Connect("127.0.0.1", HostLink().ListeningPort()) ||
      !Until([] { return HostLink().IsConnected() && RemoteLink().IsConnected(); })) {
    MessageDispatchTable() = kept;
    state.SkipWithError("no loopback connection");
    return;
  }
  for (auto _ : state) {
    LoopbackTaken::started = false;
    LoopbackTaken::updates = 0;
    g.IsInternetHost = true;
    g.IsInternetClient = false;
    gamescreen::StartInternetHost(2);
    if (!Until([] { return LoopbackTaken::updates > 0 && RemoteLink().Buffered().empty(); })) {
      state.SkipWithError("the start did not arrive");
      break;
    }
  }
  HostLink().UsePeer(platform::MakeTcpPeer());
  RemoteLink().UsePeer(platform::MakeTcpPeer());
  MessageDispatchTable() = kept;
  g.IsInternetHost = false;
  g.IsInternetClient = false;
}
BENCHMARK(BM_GameStartOverLoopback)->Unit(benchmark::kMillisecond);

// One play's messages: the play itself and the state after it.
void BM_PlayMessages(benchmark::State& state) {
  Connect();
  // The remote takes the play into its state only: showing it would, in
  // this one process, show and send the host's play again.
  const MessageDispatch kept = MessageDispatchTable();
  MessageDispatchTable().Handler = [](Role role, Tag tag) -> MessageHandler {
    if (role == Role::Remote && tag == Tag::PlayByPlay) {
      return [](std::span<const char> m) {
        TakePlayByPlay(m);
        return PassStep::Next;
      };
    }
    return HandlerOf(role, tag);
  };
  game::GameState& g = game::Game();
  for (int line = 1; line <= 8; ++line) game::AddPlayLine({"a play line of the play, told in full"});
  g.IsInternetHost = true;
  SendPlayByPlay();
  SendInGameState();
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    g.IsInternetClient = false;
    SendPlayByPlay();
    SendInGameState();
  }
  state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
  MessageDispatchTable() = kept;
  g.IsInternetHost = false;
  g.IsInternetClient = false;
}
BENCHMARK(BM_PlayMessages);

// 1.5 MB of game-start players framed from reads of 1,460 bytes.
void BM_FramingFromNetworkReads(benchmark::State& state) {
  Connect();
  std::string stream;
  std::string message(6226, ' ');
  std::string("PLAYERGAMEDATA").copy(message.data(), 14);
  while (stream.size() < 1500000) stream += message;
  constexpr std::size_t kRead = 1460;
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    for (std::size_t at = 0; at < stream.size(); at += kRead) {
      RemoteLink().DataArrived(std::span<const char>(stream).subspan(at, std::min(kRead, stream.size() - at)));
    }
  }
  state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_FramingFromNetworkReads);

}  // namespace
}  // namespace zephra::exchange
