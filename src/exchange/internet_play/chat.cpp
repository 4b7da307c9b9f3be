/*
 * Carries chat lines between the two machines and finds the manager photo for a side. Outgoing
 * text is taken from the connection's ChatOutText and cut into segments, each shown here and then
 * sent; incoming lines are shown and, if the setup asks, spoken. Both directions rebuild the side
 * names first, because the name lookups read that shared table. The exit notice travels as an
 * ordinary chat line, which the host knows by its opening words.
 */
#include "exchange/internet_play/chat.h"

#include <array>
#include <string>
#include <system_error>

#include "engine/turns/play_box.h"
#include "exchange/internet/connection_state.h"
#include "exchange/internet/control_layouts.h"
#include "exchange/internet/internet_link.h"
#include "exchange/internet/internet_services.h"
#include "exchange/internet/wire_fields.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::exchange {

namespace {

// With no blank the whole text is the word; a leading blank gives an empty word.
std::string_view FirstWord(std::string_view text) { return text.substr(0, text.find(' ')); }

int LocalSide() {
  const ConnectionState& c = Connection();
  return game::Game().IsInternetClient ? c.RemoteSide : c.HostSide;
}

// The view points into the connection's own string and goes stale when the names are rebuilt, so
// callers copy it.
std::string_view NameOf(int side) {
  const ConnectionState& c = Connection();
  return side >= 1 && side <= 2 ? std::string_view(c.ChatManagerNames[static_cast<std::size_t>(side)])
                                : std::string_view();
}

// Before a game gives the sides, a line carries a screen name: this
// machine's own for its lines, the caller's for the host's incoming ones.
// The host never sends its screen name, so its lines reach the remote
// without a name until the game starts.
std::string LocalName() {
  const int side = LocalSide();
  if (side >= 1 && side <= 2) return std::string(NameOf(side));
  return std::string(platform::Trimmed(store::Setup().ScreenName.Str()));
}

std::string PeerName(bool host) {
  const ConnectionState& c = Connection();
  const int side = host ? c.RemoteSide : c.HostSide;
  if (side >= 1 && side <= 2) return std::string(NameOf(side));
  return host ? c.CallerName : std::string();
}

// An empty name still gives the mark, so such a line starts with ">".
void ShowLine(std::string_view name, std::string_view text, bool incoming) {
  std::string line;
  line.reserve(name.size() + 1 + text.size());
  line.append(name).append(">").append(text);
  InternetServiceTable().ShowChatLine(line, incoming);
}

}  // namespace

// Both parts are views into the caller's text. In a text of 70 characters whose last early blank
// is at index 60, the cut is 61: the segment is the 60 characters before the blank and the rest is
// the last 9. Only indexes 0 to 64 are searched, so a blank at index 65 does not count as a break.
ChatSegment NextChatSegment(std::string_view text) {
  if (text.size() <= kChatSegmentWidth) return {platform::Trimmed(text), {}};
  std::size_t cut = kChatSegmentWidth;
  const std::size_t blank = text.substr(0, kChatSegmentWidth).rfind(' ');
  // With no blank to break at, the text is cut at the segment's width.
  if (blank != std::string_view::npos) cut = blank + 1;
  return {platform::Trimmed(text.substr(0, cut)), platform::Trimmed(text.substr(cut))};
}

void RebuildChatManagerNames() {
  ConnectionState& c = Connection();
  for (int side = 1; side <= 2; ++side) {
    const int team = store::Sides().SideTeam[side];
    c.ChatManagerNames[static_cast<std::size_t>(side)] =
        team >= 1 && team <= store::kMaxTeamNumber ? std::string(FirstWord(store::Teams(team).ManagerName.Str()))
                                                   : std::string();
  }
}

void SendChat() {
  ConnectionState& c = Connection();
  RebuildChatManagerNames();
  const std::string name = LocalName();
  const bool host = game::Game().IsInternetHost;
  MessageBuffer<kChatMessage.Length> message;
  // This is a view of ChatOutText, so that string must stay untouched until the loop is done.
  std::string_view text = c.ChatOutText;
  while (!text.empty()) {
    const ChatSegment next = NextChatSegment(text);
    // A leading blank followed by 70 letters cuts at 1 and gives an empty segment; it is skipped,
    // and the letters then go as 65 and 5.
    if (!next.Segment.empty()) {
      // The line is shown before it is sent, so a segment whose send fails is still seen here.
      ShowLine(name, next.Segment, false);
      message.Start(kChatMessage.Message, ' ');
      FieldWriter(message.Payload(), kChatMessage).Text(ChatField::Text, next.Segment);
      if (!(host ? SendFromHost(message.View()) : SendFromRemote(message.View()))) break;
    }
    text = next.Rest;
  }
  c.ChatOutText.clear();
}

void SendExitNotice() {
  const game::GameState& g = game::Game();
  if (!g.IsInternetHost && !g.IsInternetClient) return;
  // This replaces any text waiting to be sent. The notice has 37 characters, so it goes in one
  // segment and the receiver can match it whole.
  Connection().ChatOutText = kExitNotice;
  SendChat();
}

PassStep ReceiveChat(std::span<const char> message, bool host) {
  const std::string_view text = platform::Trimmed(FieldReader(message, kChatMessage).Text(ChatField::Text));
  ConnectionState& c = Connection();
  game::GameState& g = game::Game();
  RebuildChatManagerNames();
  // Only the host acts on the notice, and it returns before the speech below; on the remote the
  // same words are a plain line.
  if (host && text.starts_with(kExitNotice)) {
    // The notice is the remote's line: it keeps the remote's name.
    const std::string name = PeerName(true);
    ClearConnection(true);
    g.SideManagerType[1] = game::ManagerType::Human;
    g.SideManagerType[2] = game::ManagerType::Human;
    engine::SetPlayBox();
    c.CallTurnSide = g.Counts.FieldingSide;
    ShowLine(name, text, true);
    return PassStep::EndPass;
  }
  if (store::Setup().ChatNarrateIncomingMessages != 0) gamescreen::SpeakText(text);
  ShowLine(PeerName(host), text, true);
  return PassStep::Next;
}

std::optional<std::filesystem::path> ChatManagerPhoto(int side, const std::filesystem::path& photoFolder) {
  if (side < 1 || side > 2) return std::nullopt;
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return std::nullopt;
  const std::string name = store::Managers(team).ManagerPhoto.Str();
  constexpr std::size_t kShortestName = 6;
  // Six characters at least also keep the "size minus 4" below from wrapping around.
  constexpr std::uintmax_t kSmallestFile = 50;
  // A name from the league's files is a file name, never a path.
  if (name.size() < kShortestName || name.find_first_of("/\\:") != std::string::npos || name == "..") {
    return std::nullopt;
  }
  const std::string upper = platform::UpperCase(name);
  const std::string_view last4 = std::string_view(upper).substr(upper.size() - 4);
  if (!platform::OneOf(last4, {".JPG", "JPEG", ".GIF", ".BMP", ".WMF"})) return std::nullopt;
  const std::filesystem::path file = photoFolder / name;
  std::error_code error;
  // The overloads with an error code turn a missing file into "no photo" instead of an exception.
  // A failed file_size returns the largest number, which passes the size test, so the error is
  // tested last.
  if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) < kSmallestFile || error) {
    return std::nullopt;
  }
  return file;
}

}  // namespace zephra::exchange
