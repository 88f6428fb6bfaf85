#pragma once
// The presentation objects of a match as the controller builds, steps and
// releases them: audio, the camera director with its clip set, and the
// announcer, with the tables they read and the seams to the engine parts
// behind them.
#include "Game/Match/Stage/CameraClipSet.h"
#include "Game/Match/Stage/MatchAnnouncer.h"
#include "Game/Match/Stage/MatchAudio.h"
#include "Game/Match/Stage/MatchCameraDirector.h"
