#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The internet game's messages: a 20-character blank-padded tag and a
// payload whose length is fixed by the tag. Which tags each side takes in
// is part of the table.
namespace zephra::exchange {

inline constexpr std::size_t kTagWidth = 20;
// "PLAYERPLAYOFFDATA", the longest message.
inline constexpr std::size_t kLongestMessage = 100020;

enum class Tag {
  IdRequest, HereIsMyName, CallAccepted, Rules, GameData, TeamGameData, PlayerGameData, PlayerPlayoffData,
  Manager1, Manager2, PreGamePbpLines, AbText, Tired, Update, Ok, GameReady, Lineup, PlayCall, PlayBox,
  PlayByPlay, ClientViewedPbp, Batter, Pitcher, BatterPlayoff, PitcherPlayoff, FieldBaseRun,
  FieldBaseRunPlayoff, BaseCoach, BaseCoachChoice, CloseBaseChoice, ChanceGrid, QuickPrint, Replay,
  ClientChallenge, CloseChallenge, ClientGotReplay, Chat, GameDone,
};

// Which machine sends a message: the host, the remote, or either.
enum class Sender { Host, Remote, Both };
// The machine a table of received tags serves.
enum class Role { Host, Remote };

struct TagEntry {
  Tag Id;
  std::string_view Name;
  std::size_t Length;  // the whole message, tag included
  Sender From;
};

std::span<const TagEntry> TagTable();
const TagEntry& EntryOf(Tag tag);
// The entry of the tag in the message's first 20 characters (trailing
// blanks dropped) when `role` takes it in; nullptr otherwise.
const TagEntry* FindReceivedTag(std::span<const char> tag, Role role);

}  // namespace zephra::exchange
