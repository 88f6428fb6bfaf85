#include "Game/Data/NoticeQueue.h"
#include "Runtime/Scripting/ScriptReflection.h"

namespace Game
{
ServerNotice* ServerNotice::New(int32_t id, ScriptingStringPtr text, int64_t value, int32_t first, int32_t second)
{
    ServerNotice* notice = ScriptNew<ServerNotice>();
    notice->m_Id = id;
    notice->m_Args = ScriptNewArray<ScriptingObject*>(4);
    notice->m_Args->Begin()[0] = text;
    notice->m_Args->Begin()[1] = ScriptBox(value);
    notice->m_Args->Begin()[2] = ScriptBox(first);
    notice->m_Args->Begin()[3] = ScriptBox(second);
    return notice;
}

void NoticeQueue::Construct()
{
    Singleton<NoticeQueue>::Construct();
    m_Queue = ScriptListNew<ServerNotice*>(0);
    m_HasNotices = false;
}

void NoticeQueue::Enqueue(ServerNotice* notice)
{
    if (notice == nullptr)
        return;
    ScriptListAdd(m_Queue, notice);
    m_HasNotices = true;
}

ServerNotice* NoticeQueue::Dequeue()
{
    if (m_Queue->m_Size == 0)
        return nullptr;
    ServerNotice* notice = ScriptListGet(m_Queue, 0);
    ScriptListRemoveAt(m_Queue, 0);
    m_HasNotices = m_Queue->m_Size > 0;
    return notice;
}
}  // namespace Game

NUVEX_SCRIPT_CLASS(Game::ServerNotice, ScriptingObject, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "ServerNotice");
NUVEX_SCRIPT_FIELD(Game::ServerNotice, m_Id);
NUVEX_SCRIPT_FIELD(Game::ServerNotice, m_Args);
NUVEX_GAME_SINGLETON(Game::NoticeQueue);
NUVEX_SCRIPT_CLASS(Game::NoticeQueue, Game::Singleton<Game::NoticeQueue>, NUVEX_GAME_ASSEMBLY, NUVEX_GAME_NAMESPACE, "NoticeQueue");
NUVEX_SCRIPT_FIELD(Game::NoticeQueue, m_Queue, kScriptingFieldPrivate);
NUVEX_SCRIPT_FIELD(Game::NoticeQueue, m_HasNotices, kScriptingFieldPrivate);
NUVEX_SCRIPT_METHOD(Game::NoticeQueue, Enqueue);
NUVEX_SCRIPT_METHOD(Game::NoticeQueue, Dequeue);
NUVEX_SCRIPT_METHOD(Game::NoticeQueue, get_Count);
NUVEX_SCRIPT_METHOD(Game::NoticeQueue, get_HasNotices);
NUVEX_SCRIPT_LIST(Game::ServerNotice*);
