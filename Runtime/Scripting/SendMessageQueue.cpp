#include "Runtime/Scripting/SendMessageQueue.h"
#include <cstring>
#include <new>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/PlayerLoopCallbacks.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Scripting/ScriptingObject.h"
#include "Runtime/Scripting/ScriptingComponentQuery.h"
#include "Runtime/Transform/Transform.h"
#include "Runtime/Transform/TransformPath.h"

namespace
{
// A copy of `length` bytes of `text` (null stays missing).
QueuedMessageText SendMessageCopyText(const char* text, size_t length)
{
    QueuedMessageText copy;
    if (text == nullptr)
        return copy;
    copy.length = static_cast<int32_t>(length);
    copy.text = static_cast<char*>(NUVEX_MALLOC(kMemString, length + 1));
    memcpy(copy.text, text, length);
    copy.text[length] = 0;
    return copy;
}

QueuedMessageText SendMessageCopyText(const QueuedMessageText& text)
{
    return SendMessageCopyText(text.text, static_cast<size_t>(text.length));
}

QueuedMessageText SendMessageCopyText(const char* text)
{
    return SendMessageCopyText(text, text != nullptr ? strlen(text) : 0);
}

void SendMessageFreeText(QueuedMessageText& text)
{
    if (text.text != nullptr)
        NUVEX_FREE(kMemString, text.text);
    text = QueuedMessageText();
}

void SendMessageFreeEntry(QueuedMessage& entry)
{
    SendMessageFreeText(entry.objectName);
    SendMessageFreeText(entry.methodName);
    SendMessageFreeText(entry.value.textValue);
}

const char* SendMessageTextOrEmpty(const QueuedMessageText& text)
{
    return text.text != nullptr ? text.text : "";
}

void SendMessageDrainProcessQueue()
{
    ProcessSendMessageQueue(GetSendMessageQueue());
}
}  // namespace

SendMessageQueue::SendMessageQueue() : m_Entries(kMemScriptManager)
{
}

SendMessageQueue::~SendMessageQueue()
{
    for (QueuedMessage& entry : m_Entries)
        SendMessageFreeEntry(entry);
}

void SendMessageQueue::Push(int32_t count, const QueuedMessage* entries)
{
    Mutex::AutoLock lock(m_Lock);
    for (int32_t i = 0; i < count; ++i)
    {
        QueuedMessage copy;
        copy.objectName = SendMessageCopyText(entries[i].objectName);
        copy.methodName = SendMessageCopyText(entries[i].methodName);
        copy.value.tag = entries[i].value.tag;
        copy.value.integerValue = entries[i].value.integerValue;
        copy.value.floatValue = entries[i].value.floatValue;
        copy.value.textValue = SendMessageCopyText(entries[i].value.textValue);
        m_Entries.push_back(copy);
    }
}

int32_t SendMessageQueue::GetCount()
{
    Mutex::AutoLock lock(m_Lock);
    return static_cast<int32_t>(m_Entries.size());
}

SendMessageQueue& GetSendMessageQueue()
{
    // Never destroyed: producers may call until the process ends.
    static SendMessageQueue* s_Queue = new (NUVEX_MALLOC(kMemScriptManager, sizeof(SendMessageQueue))) SendMessageQueue();
    return *s_Queue;
}

void NuvexSendMessage(const char* objectName, const char* methodName, const char* message)
{
    // A platform callback may hand over a missing text; each is kept as
    // missing rather than read.
    QueuedMessage entry;
    entry.value.tag = QueuedMessageValue::kText;
    entry.value.textValue = SendMessageCopyText(message);
    entry.objectName = SendMessageCopyText(objectName);
    entry.methodName = SendMessageCopyText(methodName);
    GetSendMessageQueue().Push(1, &entry);
    SendMessageFreeEntry(entry);
}

ScriptingObjectPtr ConvertQueuedMessageValue(const QueuedMessageValue& value)
{
    if (value.tag != QueuedMessageValue::kText)
        return nullptr;
    return ScriptingStringNewWithLength(SendMessageTextOrEmpty(value.textValue), static_cast<size_t>(value.textValue.length));
}

void ProcessSendMessageQueue(SendMessageQueue& queue)
{
    Mutex::AutoLock lock(queue.m_Lock);
    // The end is read again after every entry: entries a receiver adds on
    // this thread are delivered in this drain.
    for (size_t i = 0; i < queue.m_Entries.size(); ++i)
    {
        // A copy of the record: the array may grow while the receiver runs.
        const QueuedMessage entry = queue.m_Entries[i];
        const char* objectName = SendMessageTextOrEmpty(entry.objectName);
        const char* methodName = SendMessageTextOrEmpty(entry.methodName);
        Transform* transform = FindTransformByPath(objectName);
        if (transform == nullptr || transform->GetGameObjectPtr() == nullptr)
        {
            LogConsolePrintf("SendMessage: object %s not found!\n", objectName);
            continue;
        }
        ScriptingObjectPtr value = ConvertQueuedMessageValue(entry.value);
        if (!Scripting::SendScriptingMessage(transform->GetGameObject(), methodName, value))
            LogConsolePrintf("SendMessage: object %s does not have receiver for function %s!\n", objectName, methodName);
    }
    for (size_t i = queue.m_Entries.size(); i-- > 0;)
        SendMessageFreeEntry(queue.m_Entries[i]);
    queue.m_Entries.clear();
}

void InstallSendMessageQueueHooks()
{
    GetPlayerLoopCoreHooks().drainSendMessageQueue = &SendMessageDrainProcessQueue;
}

void UninstallSendMessageQueueHooks()
{
    if (GetPlayerLoopCoreHooks().drainSendMessageQueue == &SendMessageDrainProcessQueue)
        GetPlayerLoopCoreHooks().drainSendMessageQueue = nullptr;
}
