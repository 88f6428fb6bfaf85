#pragma once
// MatchSoundService: the match audio's sound service over the game sound
// manager's global effects (the game UI seam's PlayEffect, StopEffect and
// StopAllEffects, with the same values). The game's start-up installs one
// as MatchAudio's service and its reset clears it.
#include "Game/Match/Stage/MatchAudio.h"

namespace Game
{
class MatchSoundService final : public IMatchSoundService
{
public:
    void PlaySound(int32_t key, bool restart, float fadeIn, float delay) override;
    void StopSound(int32_t key, float fadeTime) override;
    void StopAllSounds() override;

    // The service start-up installs.
    static MatchSoundService& Shared();
};
}  // namespace Game
