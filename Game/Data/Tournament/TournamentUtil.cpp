#include "Game/Data/Tournament/TournamentUtil.h"
#include <cmath>
#include "Game/Data/LocalizedText.h"
#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace Game
{
int32_t TournamentUtil::TeamsInRound(int32_t round, int32_t roundCount)
{
    // The exponent in 64 bits: the difference of two int32 values may not
    // fit in 32.
    const double exponent = static_cast<double>(static_cast<int64_t>(roundCount) - round + 1);
    return SaturateToInt(static_cast<double>(std::pow(2.0f, static_cast<float>(exponent))));
}

ScriptingStringPtr TournamentUtil::GetRoundLabel(int32_t teamCount)
{
    if (teamCount <= 2)
        return LocalizedText::Get(kFinalTextId);
    ScriptingObjectArray* args = ScriptNewArray<ScriptingObject*>(1);
    args->Begin()[0] = ScriptBox(teamCount);
    return LocalizedText::Format(kRoundOfTextId, args);
}

ScriptingStringPtr TournamentUtil::GetModeLabel(int32_t mode)
{
    return mode == 1 ? LocalizedText::Get(kModeOneTextId) : ScriptingStringNew("");
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::TournamentUtil, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "TournamentUtil", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::TournamentUtil, TeamsInRound);
NUVEX_SCRIPT_METHOD(Game::TournamentUtil, GetRoundLabel);
NUVEX_SCRIPT_METHOD(Game::TournamentUtil, GetModeLabel);
