#include "Game/Data/BannerSequence.h"
#include <string>
#include "Game/Core/QMSDKBridge.h"
#include "Runtime/Scripting/ScriptCollections.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "Runtime/Scripting/ScriptingApi.h"

namespace Game
{
int32_t BannerSequence::NextIndex = 0;
ScriptingListOf<ScriptingStringPtr>* BannerSequence::Names = nullptr;

void BannerSequence::Start(ScriptingListOf<ScriptingStringPtr>* names)
{
    if (names == nullptr)
        return;
    std::string line = "BannerSequence start [";
    for (int32_t i = 0; i < names->m_Size; ++i)
    {
        if (i > 0)
            line += ", ";
        line += ScriptingStringToUtf8(ScriptListGet(names, i));
    }
    line += "]";
    QMSDKBridge::PushLog(ScriptingStringNew(line.c_str()));
    NextIndex = 0;
    Names = ScriptListNew<ScriptingStringPtr>(names->m_Size);
    for (int32_t i = 0; i < names->m_Size; ++i)
        ScriptListAdd(Names, ScriptListGet(names, i));
}

void BannerSequence::ShowNext()
{
    if (Names == nullptr || NextIndex >= Names->m_Size)
        return;
    ScriptingStringPtr name = ScriptListGet(Names, NextIndex);
    ++NextIndex;
    const std::string line = "BannerSequence show " + std::to_string(NextIndex) + " / " + std::to_string(Names->m_Size) + " : " +
                             ScriptingStringToUtf8(name);
    QMSDKBridge::PushLog(ScriptingStringNew(line.c_str()));
    QMSDKBridge::ShowBanner(name);
}

void BannerSequence::Reset()
{
    NextIndex = 0;
    Names = ScriptListNew<ScriptingStringPtr>(0);
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::BannerSequence, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "BannerSequence", kScriptingClassAbstract | kScriptingClassSealed);
NUVEX_SCRIPT_STATIC_FIELD(Game::BannerSequence, NextIndex);
NUVEX_SCRIPT_STATIC_FIELD(Game::BannerSequence, Names);
NUVEX_SCRIPT_METHOD(Game::BannerSequence, Start);
NUVEX_SCRIPT_METHOD(Game::BannerSequence, ShowNext);
NUVEX_SCRIPT_METHOD(Game::BannerSequence, Reset);
