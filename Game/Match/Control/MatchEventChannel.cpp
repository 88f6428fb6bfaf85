#include "Game/Match/Control/MatchEventChannel.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
void MatchEventChannel::Construct()
{
    ScriptingObject::Construct();
    m_Handlers = ScriptNew<ScriptingDictionaryOf<ScriptingStringPtr, ScriptingObject*>>();
    m_Handlers->Construct();
}

bool MatchEventChannel::HasAny()
{
    return m_Handlers != nullptr && m_Handlers->get_Count() > 0;
}

bool MatchEventChannel::Contains(ScriptingStringPtr name)
{
    return HasAny() && m_Handlers->ContainsKey(name);
}

void MatchEventChannel::Add(ScriptingStringPtr name, MatchEventHandler* handler)
{
    if (m_Handlers == nullptr)
        return;
    ScriptingObject* stored = nullptr;
    if (m_Handlers->TryGetValue(name, stored))
    {
        // Take the handler out first, so that it runs once and moves last.
        MatchEventHandler* chain = static_cast<MatchEventHandler*>(ScriptingDelegateRemove(static_cast<MatchEventHandler*>(stored), handler));
        m_Handlers->Set(name, static_cast<MatchEventHandler*>(ScriptingDelegateCombine(chain, handler)));
        return;
    }
    m_Handlers->Add(name, handler);
}

void MatchEventChannel::Remove(ScriptingStringPtr name)
{
    if (Contains(name))
        m_Handlers->Remove(name);
}

void MatchEventChannel::Send(ScriptingStringPtr name, ScriptingArrayOf<ScriptingObject*>* arguments)
{
    if (!HasAny())
        return;
    ScriptingObject* stored = nullptr;
    if (!m_Handlers->TryGetValue(name, stored) || stored == nullptr)
        return;
    static_cast<MatchEventHandler*>(stored)->Invoke(arguments);
}

void MatchEventChannel::Clear()
{
    if (m_Handlers != nullptr)
        m_Handlers->Clear();
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::MatchEventHandler, ScriptingDelegate, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventHandler", kScriptingClassSealed);
NUVEX_SCRIPT_METHOD(Game::MatchEventHandler, Invoke);
NUVEX_SCRIPT_CLASS(Game::MatchEventChannel, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "MatchEventChannel");
