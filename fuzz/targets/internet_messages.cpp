// The bytes an internet peer sends: the framing of both machines' receive
// passes and every tag's reader. The input's first byte sets the size of
// the chunks the rest arrives in, as the network splits a stream, and
// whether the host has taken the call.
#include <algorithm>
#include <memory>

#include "exchange/internet/dispatch.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet/message_tags.h"
#include "exchange/internet_play/dispatch.h"
#include "fuzz/harness/target.h"
#include "game/state.h"

namespace zephra::fuzz {
namespace {

// A connection that takes what is sent and holds the passes asked for.
class InertPeer : public platform::TcpPeer {
 public:
  void SetEvents(platform::TcpEvents* events) override { events_ = events; }
  bool Listen(int) override { return true; }
  int ListeningPort() const override { return 0; }
  std::string CallerAddress() const override { return {}; }
  bool AcceptCall() override { return true; }
  void RefuseCall() override {}
  bool Connect(std::string_view, int) override { return true; }
  bool IsConnected() const override { return true; }
  bool Send(std::span<const char>) override { return true; }
  void RaiseDataArrivalSoon() override { ++queued; }
  void Close() override {}
  void StopListening() override {}

  int queued = 0;

 private:
  platform::TcpEvents* events_ = nullptr;
};

void Feed(exchange::InternetLink& link, std::span<const std::uint8_t> input) {
  auto owned = std::make_unique<InertPeer>();
  InertPeer& peer = *owned;
  link.UsePeer(std::move(owned));
  if (input.empty()) return;
  const std::size_t chunk = std::size_t{1} + input[0] * 64u;
  const std::span<const char> stream(reinterpret_cast<const char*>(input.data()) + 1, input.size() - 1);
  for (std::size_t at = 0; at < stream.size(); at += chunk) {
    link.DataArrived(stream.subspan(at, std::min(chunk, stream.size() - at)));
  }
  // The passes a message asked for after itself, as the event loop runs them.
  for (int pass = 0; pass < 64 && peer.queued > 0; ++pass) {
    --peer.queued;
    link.DataArrived({});
  }
}

const Registration kTarget(
    __FILE__, {.Where = Folder::None,
               .MaxLength = 16384,
               .Use =
                   [](std::span<const std::uint8_t> input) {
                     // Every tag's reader and the steps it takes on each
                     // machine, with no window behind them and no play
                     // started or ended after a pass.
                     exchange::InternetServiceTable() = exchange::InternetServices{};
                     exchange::MessageDispatchTable() = {.Handler = exchange::HandlerOf};
                     game::GameState& g = game::Game();
                     g.IsInternetHost = false;
                     g.IsInternetClient = true;
                     Feed(exchange::RemoteLink(), input);
                     // The first byte's lowest bit: the host has taken the
                     // call, or the bytes come from a caller not yet taken.
                     g.IsInternetClient = false;
                     g.IsInternetHost = !input.empty() && (input[0] & 1) != 0;
                     Feed(exchange::HostLink(), input);
                   },
               .MoreSeeds = [] {
                 std::vector<Bytes> seeds;
                 for (const exchange::TagEntry& entry : exchange::TagTable()) {
                   Bytes seed(1 + std::min<std::size_t>(entry.Length, 16383), ' ');
                   seed[0] = 255;
                   std::copy(entry.Name.begin(), entry.Name.end(), seed.begin() + 1);
                   seeds.push_back(std::move(seed));
                 }
                 return seeds;
               }});

}  // namespace
}  // namespace zephra::fuzz
