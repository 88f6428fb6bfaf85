#pragma once
// The send-message queue: native code on any thread names a game object, a
// method and a text (NuvexSendMessage); once per frame, on the main thread,
// the player-loop system "PostLateUpdate/ProcessWebSendMessages" drains the
// whole queue in arrival order and delivers each message to the named
// object's script components (Scripting::SendScriptingMessage).
//
// One recursive lock guards the queue. The drain holds it while script code
// runs, so a producer on another thread waits until the drain ends, and a
// producer on the main thread during the drain (a receiver sending on)
// re-enters the lock; its message is delivered in the same drain.
#include <cstdint>
#include "Runtime/Scripting/ScriptingForward.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/DynamicArray.h"

// An owned copy of a text: a length and a heap block of length + 1 bytes,
// zero-terminated; a missing text is a null pointer of length 0.
struct QueuedMessageText
{
    int32_t length = 0;
    char* text = nullptr;
};

// The value of a message: a tagged record. The queue only ever stores
// texts (integer -1, float -1.0, an empty array).
struct QueuedMessageValue
{
    enum Tag : int32_t
    {
        kNone = 0,
        kInteger = 1,
        kFloat = 2,
        kText = 3,
        kArray = 4
    };
    Tag tag = kNone;
    int32_t integerValue = -1;
    float floatValue = -1.0f;
    QueuedMessageText textValue;
    // The array of values: always empty here.
    QueuedMessageValue* arrayValues = nullptr;
    int32_t arrayCount = 0;
};

struct QueuedMessage
{
    QueuedMessageText objectName;  // name or path of the game object
    QueuedMessageText methodName;
    QueuedMessageValue value;
};

class SendMessageQueue
{
public:
    SendMessageQueue();
    ~SendMessageQueue();
    SendMessageQueue(const SendMessageQueue&) = delete;
    SendMessageQueue& operator=(const SendMessageQueue&) = delete;

    // Appends copies of the entries in order, under the lock.
    void Push(int32_t count, const QueuedMessage* entries);
    // Entries waiting (under the lock).
    int32_t GetCount();

    Mutex& GetLock() { return m_Lock; }

private:
    friend void ProcessSendMessageQueue(SendMessageQueue& queue);
    friend struct SendMessageQueuePeek;
    Mutex m_Lock;
    // Arrival order; keeps its capacity after a drain.
    dynamic_array<QueuedMessage> m_Entries;
};

// The process's queue, made on first use and kept to the end of the process.
SendMessageQueue& GetSendMessageQueue();

// Queues a text message to the method of the named game object. Any thread;
// runs no script code. A null text (a platform callback's missing value) is
// stored as missing and delivered as an empty string.
void NuvexSendMessage(const char* objectName, const char* methodName, const char* message);

// The drain, main thread only: every entry in arrival order, entries added
// meanwhile included. A missing object prints "SendMessage: object %s not
// found!", an object without a receiver "SendMessage: object %s does not
// have receiver for function %s!" to the console; the drain goes on.
void ProcessSendMessageQueue(SendMessageQueue& queue);

// The waiting messages' texts in order, without delivering them (tests of
// the native senders).
struct SendMessageQueuePeek
{
    struct Entry
    {
        const char* objectName;
        const char* methodName;
        const char* text;
    };
    // Calls `visit` for each waiting entry under the lock; the texts live
    // for the call.
    template<typename Visit>
    static void Each(SendMessageQueue& queue, Visit visit)
    {
        Mutex::AutoLock lock(queue.m_Lock);
        for (const QueuedMessage& message : queue.m_Entries)
            visit(Entry{message.objectName.text, message.methodName.text, message.value.textValue.text});
    }
};

// A text value as a managed string (a missing text as ""); any other value
// as null.
ScriptingObjectPtr ConvertQueuedMessageValue(const QueuedMessageValue& value);

// Fills the player loop's hook of "PostLateUpdate/ProcessWebSendMessages"
// with the drain of the process's queue; Uninstall clears it.
void InstallSendMessageQueueHooks();
void UninstallSendMessageQueueHooks();
