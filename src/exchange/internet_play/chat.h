#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "exchange/internet/control_layouts.h"
#include "exchange/internet/dispatch.h"

// Chat lines between the two machines: "CHAT", 16 blanks and a segment of at
// most 65 characters. A longer text goes in segments broken at a blank.
namespace zephra::exchange {

inline constexpr std::size_t kChatSegmentWidth = kChatMessage[ChatField::Text].Width;
inline constexpr std::string_view kExitNotice = "Your opponent has exited the program!";

struct ChatSegment {
  std::string_view Segment;  // trimmed; may be empty
  std::string_view Rest;   // trimmed; empty once the text is used up
};

// The next segment of `text`: all of it up to 65 characters, else the text
// before its last blank within the first 65 characters; with no such blank
// the first 65 characters.
ChatSegment NextChatSegment(std::string_view text);

// Each side's manager's first name, from the teams' manager names. Every
// line sent or received rebuilds them, so a line of the next game of a
// session carries that game's managers even while the chat window stays
// open from the last one.
void RebuildChatManagerNames();

// Sends `ChatOutText` segment by segment, each shown here as name + ">" + segment;
// a failed send ends it quietly.
void SendChat();

// The game window's user ends the game of an internet game: the peer is
// told "Your opponent has exited the program!" as a chat line.
void SendExitNotice();

// A "CHAT" that arrived: shown with the peer manager's name, spoken when
// asked for. On the host the exit notice ends the internet game there: the
// host's user manages both sides and the pass ends.
PassStep ReceiveChat(std::span<const char> message, bool host);

// The manager's photo the chat window shows for a side: the photo name of
// the team's manager record when it is a plain file name (no folder) of at
// least six characters ending ".JPG", "JPEG", ".GIF", ".BMP" or ".WMF" in
// any case, and the file in `photoFolder` holds at least 50 bytes.
std::optional<std::filesystem::path> ChatManagerPhoto(int side, const std::filesystem::path& photoFolder);

}  // namespace zephra::exchange
