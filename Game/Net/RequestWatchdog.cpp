#include "Game/Net/RequestWatchdog.h"
#include "Game/Core/GameLog.h"
#include "Game/Net/PendingRequestSet.h"
#include "Runtime/Scripting/ScriptIterator.h"
#include "Runtime/Scripting/ScriptReflection.h"
#include "ScriptApi/Core/GameObject.h"
#include "ScriptApi/Core/YieldInstruction.h"

namespace Game
{
RequestWatchdog* RequestWatchdog::Attach(NuvexEngine::GameObject* object, WatchdogCallback* callback, float seconds)
{
    RequestWatchdog* watchdog = object->GetComponent<RequestWatchdog>();
    if (!NuvexEngine::Object::IsNativeObjectAlive(watchdog))
        watchdog = object->AddComponent<RequestWatchdog>();
    if (watchdog == nullptr)
        return nullptr;
    watchdog->m_Callback = callback;
    watchdog->m_Timeout = seconds;
    return watchdog;
}

void RequestWatchdog::SetTimeout(float seconds)
{
    auto* watchdog = NuvexEngine::Object::FindObjectOfType<RequestWatchdog>();
    if (NuvexEngine::Object::IsNativeObjectAlive(watchdog))
        watchdog->m_Timeout = seconds;
}

void RequestWatchdog::SetPaused(bool paused)
{
    m_Paused = paused;
    if (!paused)
        PendingRequestSet::Touch();
}

void RequestWatchdog::Start()
{
    StartCoroutine(CheckLoop());
}

ScriptingIEnumerator* RequestWatchdog::CheckLoop()
{
    for (;;)
    {
        Check();
        auto* wait = ScriptNew<NuvexEngine::WaitForSeconds>();
        wait->Construct(kCheckSeconds);
        co_yield wait;
    }
}

void RequestWatchdog::Check()
{
    if (m_Paused || !PendingRequestSet::IsTimedOut(m_Timeout))
        return;
    GameLog::Error(ScriptingStringNew("A request got no reply in time: the pending requests are reset."));
    PendingRequestSet::Reset();
    if (m_Callback != nullptr)
        m_Callback->Invoke();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::WatchdogCallback, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "WatchdogCallback");
NUVEX_SCRIPT_VIRTUAL_METHOD(Game::WatchdogCallback, Invoke);
NUVEX_SCRIPT_CLASS(Game::RequestWatchdog, NuvexEngine::CodeBehaviour, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "RequestWatchdog");
NUVEX_SCRIPT_FIELD(Game::RequestWatchdog, m_Callback, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RequestWatchdog, m_Timeout, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::RequestWatchdog, m_Paused, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, Attach);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, SetTimeout);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, SetPaused);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, Start);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, CheckLoop);
NUVEX_SCRIPT_METHOD(Game::RequestWatchdog, Check);
