#pragma once

#include <array>
#include <string_view>

#include "narration/phrases/phrase_table.h"

namespace zephra::narration {

// The built-in wording of phrase ids 1..402 (element id - 1): the default of
// every variant and the everyday wording, variant 1.
extern const std::array<std::string_view, kPhraseIdsInUse> kBuiltInPhrases;

}  // namespace zephra::narration
