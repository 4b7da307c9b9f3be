/*
 * Keeps the message table and answers lookups in it both ways. A sender goes from a Tag to its
 * entry by position; a receiver goes from the 20 characters on the wire to an entry by name,
 * filtered by which machine may send it. The table is constant, so the references, pointers and
 * spans handed out stay valid for the whole run.
 */
#include "exchange/internet/message_tags.h"

#include <array>

#include "platform/text_helpers.h"

namespace zephra::exchange {

namespace {

using enum Tag;

// Rows stand in the order of the Tag enumerators, because EntryOf uses the enumerator's value as
// the index. A row out of place would give a sender another message's name and length.
constexpr std::array<TagEntry, 38> kTags = {{
    {IdRequest, "ID-REQUEST", 20, Sender::Host},
    {HereIsMyName, "HERE IS MY NAME", 45, Sender::Remote},
    {CallAccepted, "CALLACCEPTED", 20, Sender::Host},
    {Rules, "RULES", 10020, Sender::Host},
    {GameData, "GAMEDATA", 1020, Sender::Host},
    {TeamGameData, "TEAMGAMEDATA", 2020, Sender::Host},
    {PlayerGameData, "PLAYERGAMEDATA", 6226, Sender::Host},
    {PlayerPlayoffData, "PLAYERPLAYOFFDATA", 100020, Sender::Host},
    {Manager1, "MANAGER-1", 20020, Sender::Host},
    {Manager2, "MANAGER-2", 20020, Sender::Host},
    {PreGamePbpLines, "PRE-GAME-PBPLINES", 32020, Sender::Host},
    {AbText, "ABTEXT", 32020, Sender::Host},
    {Tired, "TIRED", 1020, Sender::Host},
    {Update, "UPDATE", 6320, Sender::Host},
    {Ok, "OK", 20, Sender::Both},
    {GameReady, "GAMEREADY", 20, Sender::Host},
    {Lineup, "LINEUP", 670, Sender::Both},
    {PlayCall, "PLAYCALL", 321, Sender::Remote},
    {PlayBox, "PLAYBOX", 337, Sender::Host},
    {PlayByPlay, "PLAYBYPLAY", 6980, Sender::Host},
    {ClientViewedPbp, "CLIENT-VIEWED-PBP", 20, Sender::Remote},
    {Batter, "BATTER", 6220, Sender::Host},
    {Pitcher, "PITCHER", 6220, Sender::Host},
    {BatterPlayoff, "BATTERPLAYOFF", 520, Sender::Host},
    {PitcherPlayoff, "PITCHERPLAYOFF", 520, Sender::Host},
    {FieldBaseRun, "FIELDBASERUN", 6320, Sender::Host},
    {FieldBaseRunPlayoff, "FIELDBASERUNPLAYOFF", 6320, Sender::Host},
    {BaseCoach, "BASECOACH", 126, Sender::Host},
    {BaseCoachChoice, "BASECOACHCHOICE", 21, Sender::Remote},
    {CloseBaseChoice, "CLOSEBASECHOICE", 20, Sender::Host},
    {ChanceGrid, "CHANCE-GRID", 220, Sender::Host},
    {QuickPrint, "QUICKPRINT", 520, Sender::Host},
    {Replay, "REPLAY", 90, Sender::Host},
    {ClientChallenge, "CLIENT-CHALLENGE", 21, Sender::Remote},
    {CloseChallenge, "CLOSE-CHALLENGE", 21, Sender::Host},
    {ClientGotReplay, "CLIENT-GOT-REPLAY", 20, Sender::Remote},
    {Chat, "CHAT", 85, Sender::Both},
    {GameDone, "GAMEDONE", 20, Sender::Host},
}};

bool Takes(Role role, Sender from) {
  if (from == Sender::Both) return true;
  return role == Role::Host ? from == Sender::Remote : from == Sender::Host;
}

}  // namespace

std::span<const TagEntry> TagTable() { return kTags; }

// No bounds check: the tag has to be one of the enumerators.
const TagEntry& EntryOf(Tag tag) { return kTags[static_cast<std::size_t>(tag)]; }

const TagEntry* FindReceivedTag(std::span<const char> tag, Role role) {
  // Fewer than 20 characters cannot hold a whole tag; the caller gets the same nullptr as for an
  // unknown one.
  if (tag.size() < kTagWidth) return nullptr;
  const std::string_view name = platform::RightTrimmed(std::string_view(tag.data(), kTagWidth));
  for (const TagEntry& entry : kTags) {
    // The whole name must match, so "BATTERPLAYOFF" is not taken for "BATTER". A known tag from
    // the wrong side ends the search too: "PLAYCALL" gives nullptr on the remote.
    if (entry.Name == name) return Takes(role, entry.From) ? &entry : nullptr;
  }
  return nullptr;
}

}  // namespace zephra::exchange
