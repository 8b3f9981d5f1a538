#pragma once

#include "drive/pilot.h"

/// Playing duels by the controls on the screen.
namespace drive {

/// Steps up to the pro rival ("ProAi") or a rival ("B07bot") and accepts the invitation.
void challenge(Pilot& pilot, std::string_view who);

/// Steps up to the companion and opens her commands.
void talkToCompanion(Pilot& pilot);

/// Does no more than keep a kite up on a line of that length, taking out another when it must, until
/// `done`. False if that takes longer than `seconds`.
bool holdLineUntil(Pilot& pilot, float length, const std::function<bool()>& done, float seconds);

} // namespace drive
