#pragma once
// Engine messages: named notifications ("OnTransformParentChanged",
// "OnDidAddComponent" ...) that native code sends to the components of a game
// object. Each message is one static ScriptMessageId; at start-up every
// message gets an ID (tracked messages first, each group in byte-wise name
// order), classes register native handlers per message from their
// InitializeClass callbacks, and a bit matrix over (class, message) answers
// with one bit test whether a component's class handles a message. Script
// components handle every message scripts may receive through one general
// handler.
//
// Main thread only. A message sent before ResolveCallbacks reaches nobody.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include "Runtime/BaseClasses/NativeTypeRecord.h"
#include "Runtime/Utilities/DynamicArray.h"
#include "Runtime/Utilities/InitCleanupCallbacks.h"

class GameObject;
class ScriptingObject;
namespace Nuvex
{
class Component;
}

enum MessageOptions : int32_t
{
    kMessageOptionNone = 0,
    kSendToScripts = 1,            // script components may receive it
    kSendToScriptsOnlyEnabled = 4, // ... only while enabled (checked by the script side)
    kTrackedMessage = 8            // gets an ID below 32 for the game objects' interest masks
};

// One message; define as a static object where the message belongs.
class ScriptMessageId
{
public:
    ScriptMessageId(const char* name, int32_t options, const NativeTypeRecord* parameterType = nullptr,
                    const char* scriptParameterClassName = nullptr);
    ~ScriptMessageId();
    ScriptMessageId(const ScriptMessageId&) = delete;
    ScriptMessageId& operator=(const ScriptMessageId&) = delete;

    const char* GetName() const { return m_Name; }
    const char* GetScriptParameterClassName() const { return m_ScriptParameterClassName; }
    const NativeTypeRecord* GetParameterType() const { return m_ParameterType; }
    int32_t GetOptions() const { return m_Options; }
    // -1 until the messages are numbered.
    int32_t GetMessageID() const { return m_MessageID; }

private:
    friend class MessageHandler;
    static void AppendToMessageList(void* record);

    const char* m_Name;
    const char* m_ScriptParameterClassName;
    const NativeTypeRecord* m_ParameterType;
    int32_t m_Options;
    int32_t m_MessageID;
    InitCleanupNode m_Node;
};

// What a sender passes: the parameter type (the message's), the value (an
// int, float or bool in its low bytes, or a pointer) and a managed object.
struct MessageData
{
    const NativeTypeRecord* type = nullptr;
    uint64_t value = 0;
    ScriptingObject* scriptingObject = nullptr;

    MessageData() = default;
    template<typename T>
    MessageData(T data, const NativeTypeRecord* dataType) { SetData(data, dataType); }

    template<typename T>
    void SetData(T data, const NativeTypeRecord* dataType)
    {
        static_assert(sizeof(T) <= sizeof(uint64_t) && std::is_trivially_copyable_v<T>, "message data is 64 bits");
        value = 0;
        std::memcpy(&value, &data, sizeof(T));
        type = dataType;
    }
    template<typename T>
    T GetData() const
    {
        static_assert(sizeof(T) <= sizeof(uint64_t) && std::is_trivially_copyable_v<T>, "message data is 64 bits");
        T data;
        std::memcpy(&data, &value, sizeof(T));
        return data;
    }
};

using MessageHandlerFunction = void (*)(Nuvex::Component* receiver, int32_t messageID, MessageData& data);
using CanHandleMessageFunction = bool (*)(Nuvex::Component* receiver, int32_t messageID, MessageData& data);

class MessageHandler
{
public:
    // Stores the root type and numbers the messages of the global list,
    // logging conflicting definitions. Run after the type numbering.
    void Initialize(const NativeTypeRecord* root);
    // Registers a class's native handler; `parameterType` is the type the
    // handler expects (null: it reads no data).
    void SetMessageData(const NativeTypeRecord* classType, const ScriptMessageId& message, MessageHandlerFunction handler,
                        const NativeTypeRecord* parameterType);
    // The general handler of script components and its can-handle test.
    void SetScriptHandler(const NativeTypeRecord* classType, MessageHandlerFunction handler,
                          CanHandleMessageFunction canHandle);
    // Lets classes inherit their bases' handlers and builds the bit matrix,
    // refusing handlers whose parameter type differs from the message's.
    void ResolveCallbacks();
    // Forgets everything; at shutdown.
    void Cleanup();

    // Whether class `classIndex` has a handler for the message (ignoring the matrix).
    bool HasMessageCallback(RuntimeTypeIndex classIndex, const ScriptMessageId& message) const;
    // The same, asking a script component's can-handle test where it decides.
    bool WillHandleMessage(RuntimeTypeIndex classIndex, Nuvex::Component* receiver, const ScriptMessageId& message) const;
    const ScriptMessageId* GetMessageByID(int32_t messageID) const;

    // The matrix bit of (class, message); false outside the matrix.
    bool HasMessageBit(RuntimeTypeIndex classIndex, int32_t messageID) const
    {
        if (classIndex >= static_cast<uint32_t>(m_ClassCount) || messageID < 0 || messageID >= m_MessageCount)
            return false;
        const uint32_t bit = classIndex + static_cast<uint32_t>(m_ClassCount) * static_cast<uint32_t>(messageID);
        return (m_Bits[bit >> 5] >> (bit & 31) & 1u) != 0;
    }
    // Calls the class's native handler for the message, else its general one.
    void Dispatch(RuntimeTypeIndex classIndex, Nuvex::Component* receiver, int32_t messageID, MessageData& data) const;

    int32_t GetClassCount() const { return m_ClassCount; }
    int32_t GetMessageCount() const { return m_MessageCount; }

private:
    struct ClassEntry
    {
        dynamic_array<MessageHandlerFunction> handlers{kMemPermanent};
        dynamic_array<const NativeTypeRecord*> parameterTypes{kMemPermanent};
        MessageHandlerFunction generalHandler = nullptr;
        CanHandleMessageFunction canHandle = nullptr;

        MessageHandlerFunction HandlerOf(int32_t messageID) const
        {
            return messageID >= 0 && static_cast<size_t>(messageID) < handlers.size() ? handlers[messageID] : nullptr;
        }
    };

    ClassEntry* EntryOf(const NativeTypeRecord* classType);
    const ClassEntry* FindEntry(RuntimeTypeIndex classIndex) const;

    const NativeTypeRecord* m_Root = nullptr;
    dynamic_array<uint32_t> m_Bits{kMemPermanent};
    dynamic_array<ClassEntry> m_Entries{kMemPermanent};
    int32_t m_ClassCount = 0;
    int32_t m_MessageCount = 0;
};

MessageHandler& GetMessageHandler();
// Every defined message, in numbering order once numbered.
dynamic_array<ScriptMessageId*>& GetMessageList();
// The number of tracked messages; they hold the IDs 0 to count - 1.
int32_t GetTrackedMessageCount();

// Delivers the message to every component of the game object whose class
// handles it, in list order, re-reading the component count after each call
// and stopping as soon as the game object has been destroyed.
void SendMessage(GameObject& gameObject, const ScriptMessageId& message, MessageData& data);
void SendMessageToComponent(Nuvex::Component& component, const ScriptMessageId& message, MessageData& data);

// Handler adapters for member functions of component classes.
template<typename T, void (T::*Method)()>
void MessageThunk(Nuvex::Component* receiver, int32_t, MessageData&)
{
    (static_cast<T*>(receiver)->*Method)();
}
template<typename T, typename P, void (T::*Method)(P)>
void MessageThunkWithData(Nuvex::Component* receiver, int32_t, MessageData& data)
{
    (static_cast<T*>(receiver)->*Method)(data.GetData<P>());
}

// Registers T::Method as T's handler of `message` (call from T's InitializeClass).
template<typename T, void (T::*Method)()>
void RegisterMessageCallback(const ScriptMessageId& message)
{
    GetMessageHandler().SetMessageData(TypeOf<T>(), message, &MessageThunk<T, Method>, nullptr);
}
template<typename T, typename P, void (T::*Method)(P)>
void RegisterMessageCallback(const ScriptMessageId& message, const NativeTypeRecord* parameterType)
{
    GetMessageHandler().SetMessageData(TypeOf<T>(), message, &MessageThunkWithData<T, P, Method>, parameterType);
}
