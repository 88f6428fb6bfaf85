#pragma once
// The match's records that the controller creates and releases: the play
// logs (PlayLog.h) and the pitching decisions (PitchingDecisions.h).
#include "Game/Match/Model/PitchingDecisions.h"
#include "Game/Match/Model/PlayLog.h"
