#pragma once

#include <string_view>

// The answers of a person managing a side, asked in the decision windows:
// the base coach's questions of his own side and the replay reviews. The
// game window installs them for a game with a person's side; the computer's
// rules answer otherwise.
namespace zephra::manager {

void InstallDialogDecisions();

// What the internet peer sends about the base coach's questions. Each is
// refused (false) unless it fits a question this machine is waiting for:
// the host takes an answer only while it waits for one; the remote takes a
// question only about its own side, with a fielder 1..9 and a runner's
// roster slot 1..100 (0 for a question about no runner), and sends the
// answer back; a question it refuses it answers No.
bool ReceiveBaseCoachChoice(std::string_view message);
bool ReceiveBaseCoachQuestion(std::string_view question, int side, int fielder, int runnerSlot,
                              std::string_view hitLine);
// "CLOSEBASECHOICE": the host has gone on; the remote's open question
// closes unanswered. Taken only by the remote.
bool ReceiveCloseBaseChoice();

}  // namespace zephra::manager
