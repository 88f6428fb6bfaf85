#include "Game/Boot/MatchSoundService.h"
#include "Game/UI/GameUi.h"

namespace Game
{
void MatchSoundService::PlaySound(int32_t key, bool restart, float fadeIn, float delay) { GameUi().PlayEffect(key, restart, fadeIn, delay); }

void MatchSoundService::StopSound(int32_t key, float fadeTime) { GameUi().StopEffect(key, fadeTime); }

void MatchSoundService::StopAllSounds() { GameUi().StopAllEffects(); }

MatchSoundService& MatchSoundService::Shared()
{
    static MatchSoundService s_Service;
    return s_Service;
}
}  // namespace Game
