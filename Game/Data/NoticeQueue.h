#pragma once
// NoticeQueue: the server's text notices waiting to be shown one after the
// other. A ServerNotice is the notice's id and its four arguments in this
// order: the text, the 64-bit value, the first int and the second int
// (boxed, as the notice's format takes them). Main thread only.
#include <cstdint>
#include "Game/Core/Singleton.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"
#include "Runtime/Scripting/ScriptCollections.h"

namespace Game
{
class ServerNotice : public ScriptingObject
{
public:
    int32_t m_Id;
    ScriptingObjectArray* m_Args;  // four

    static ServerNotice* New(int32_t id, ScriptingStringPtr text, int64_t value, int32_t first, int32_t second);
};

class NoticeQueue : public Singleton<NoticeQueue>
{
public:
    ScriptingListOf<ServerNotice*>* m_Queue;
    bool m_HasNotices;

    void Construct();

    void Enqueue(ServerNotice* notice);
    // The oldest notice, taken out; null when none waits (the flag clears
    // with the last one).
    ServerNotice* Dequeue();
    int32_t get_Count() { return m_Queue->m_Size; }
    bool get_HasNotices() { return m_HasNotices; }
};
}  // namespace Game
