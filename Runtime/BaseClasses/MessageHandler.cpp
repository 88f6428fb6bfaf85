#include "Runtime/BaseClasses/MessageHandler.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/Component.h"
#include "Runtime/BaseClasses/GameObject.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptingApi.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <algorithm>
#include <cstring>
#include <map>

namespace
{
struct MessageList
{
    dynamic_array<ScriptMessageId*> records{kMemDynamicArray};
    int32_t trackedCount = 0;
};
MessageList* s_MessageList = nullptr;
MessageHandler* s_MessageHandler = nullptr;

// Before the message records' own start-up callbacks (order 0) append to it.
void CreateMessageList(void*)
{
    s_MessageList = NUVEX_NEW(MessageList, kMemPermanent)();
    s_MessageHandler = NUVEX_NEW(MessageHandler, kMemPermanent)();
}

void DestroyMessageList(void*)
{
    NUVEX_DELETE(s_MessageHandler, kMemPermanent);
    s_MessageHandler = nullptr;
    NUVEX_DELETE(s_MessageList, kMemPermanent);
    s_MessageList = nullptr;
}

StaticInitCleanup s_MessageListStartup(&CreateMessageList, &DestroyMessageList, -1);

struct NameLess
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) < 0; }
};

const char* TypeNameOrNull(const NativeTypeRecord* type)
{
    return type != nullptr ? type->className : "null";
}
} // namespace

// ScriptMessageId

ScriptMessageId::ScriptMessageId(const char* name, int32_t options, const NativeTypeRecord* parameterType,
                                 const char* scriptParameterClassName)
    : m_Name(name),
      m_ScriptParameterClassName(scriptParameterClassName),
      m_ParameterType(parameterType),
      m_Options(options),
      m_MessageID(-1)
{
    RegisterInitCleanupCallbacks(&m_Node, &AppendToMessageList, nullptr, 0, this);
}

ScriptMessageId::~ScriptMessageId()
{
    UnregisterInitCleanupCallbacks(&m_Node);
    if (s_MessageList == nullptr)
        return;
    dynamic_array<ScriptMessageId*>& records = s_MessageList->records;
    for (size_t i = 0; i < records.size(); ++i)
    {
        if (records[i] == this)
        {
            records.erase(records.begin() + i);
            return;
        }
    }
}

void ScriptMessageId::AppendToMessageList(void* record)
{
    if (s_MessageList != nullptr)
        s_MessageList->records.push_back(static_cast<ScriptMessageId*>(record));
}

dynamic_array<ScriptMessageId*>& GetMessageList()
{
    return s_MessageList->records;
}

int32_t GetTrackedMessageCount()
{
    return s_MessageList != nullptr ? s_MessageList->trackedCount : 0;
}

MessageHandler& GetMessageHandler()
{
    return *s_MessageHandler;
}

// MessageHandler

void MessageHandler::Initialize(const NativeTypeRecord* root)
{
    m_Root = root;
    if (s_MessageList == nullptr)
        return;
    dynamic_array<ScriptMessageId*>& records = s_MessageList->records;

    // Every definition of a name must agree with the first one.
    std::map<const char*, const ScriptMessageId*, NameLess> firstByName;
    for (const ScriptMessageId* record : records)
    {
        auto inserted = firstByName.emplace(record->m_Name, record);
        if (inserted.second)
            continue;
        const ScriptMessageId* first = inserted.first->second;
        const core::string conflict = core::string("There are conflicting definitions of the message: ") + record->m_Name +
                                      ". The parameter of one message has to be the same across all definitions of that message.";
        if (first->m_ParameterType != record->m_ParameterType)
            ErrorString(conflict.c_str());
        if (first->m_ScriptParameterClassName != record->m_ScriptParameterClassName)
            ErrorString(conflict.c_str());
        if (first->m_Options != record->m_Options)
        {
            const core::string options = core::string("There are conflicting options of the message: ") + record->m_Name;
            ErrorString(options.c_str());
        }
    }

    std::stable_sort(records.begin(), records.end(), [](const ScriptMessageId* a, const ScriptMessageId* b) {
        const bool trackedA = (a->m_Options & kTrackedMessage) != 0;
        const bool trackedB = (b->m_Options & kTrackedMessage) != 0;
        if (trackedA != trackedB)
            return trackedA;
        return std::strcmp(a->m_Name, b->m_Name) < 0;
    });
    int32_t tracked = 0;
    for (size_t i = 0; i < records.size(); ++i)
    {
        records[i]->m_MessageID = static_cast<int32_t>(i);
        if ((records[i]->m_Options & kTrackedMessage) != 0)
            ++tracked;
    }
    s_MessageList->trackedCount = tracked;
}

MessageHandler::ClassEntry* MessageHandler::EntryOf(const NativeTypeRecord* classType)
{
    if (classType == nullptr || classType->runtimeTypeIndex >= kMaxRuntimeTypeCount)
        return nullptr;
    // Cover every class: the larger of this class's index and the root's last.
    size_t needed = classType->runtimeTypeIndex + 1;
    if (m_Root != nullptr && m_Root->runtimeTypeIndex < kMaxRuntimeTypeCount)
        needed = std::max<size_t>(needed, m_Root->runtimeTypeIndex + m_Root->descendantCount);
    while (m_Entries.size() < needed)
        m_Entries.emplace_back();
    return &m_Entries[classType->runtimeTypeIndex];
}

const MessageHandler::ClassEntry* MessageHandler::FindEntry(RuntimeTypeIndex classIndex) const
{
    return classIndex < m_Entries.size() ? &m_Entries[classIndex] : nullptr;
}

void MessageHandler::SetMessageData(const NativeTypeRecord* classType, const ScriptMessageId& message,
                                    MessageHandlerFunction handler, const NativeTypeRecord* parameterType)
{
    ClassEntry* entry = EntryOf(classType);
    const int32_t id = message.m_MessageID;
    if (entry == nullptr || id < 0)
        return;
    if (entry->handlers.size() <= static_cast<size_t>(id))
    {
        entry->handlers.resize_initialized(id + 1, nullptr);
        entry->parameterTypes.resize_initialized(id + 1, nullptr);
    }
    entry->handlers[id] = handler;
    entry->parameterTypes[id] = parameterType;
}

void MessageHandler::SetScriptHandler(const NativeTypeRecord* classType, MessageHandlerFunction handler,
                                      CanHandleMessageFunction canHandle)
{
    ClassEntry* entry = EntryOf(classType);
    if (entry == nullptr)
        return;
    entry->generalHandler = handler;
    entry->canHandle = canHandle;
}

void MessageHandler::ResolveCallbacks()
{
    // Inheritance: the nearest ancestor that handles a message wins.
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        const NativeTypeRecord* type = GetTypeByRuntimeTypeIndex(static_cast<RuntimeTypeIndex>(i));
        if (type == nullptr)
            continue;
        ClassEntry& entry = m_Entries[i];
        for (const NativeTypeRecord* base = type->base; base != nullptr; base = base->base)
        {
            const ClassEntry* baseEntry = FindEntry(base->runtimeTypeIndex);
            if (baseEntry == nullptr)
                continue;
            if (entry.handlers.size() < baseEntry->handlers.size())
            {
                entry.handlers.resize_initialized(baseEntry->handlers.size(), nullptr);
                entry.parameterTypes.resize_initialized(baseEntry->handlers.size(), nullptr);
            }
            for (size_t k = 0; k < baseEntry->handlers.size(); ++k)
            {
                if (entry.handlers[k] == nullptr && baseEntry->handlers[k] != nullptr)
                {
                    entry.handlers[k] = baseEntry->handlers[k];
                    entry.parameterTypes[k] = baseEntry->parameterTypes[k];
                }
            }
            if (entry.generalHandler == nullptr && baseEntry->generalHandler != nullptr)
            {
                entry.generalHandler = baseEntry->generalHandler;
                entry.canHandle = baseEntry->canHandle;
            }
        }
    }

    m_ClassCount = static_cast<int32_t>(m_Entries.size());
    m_MessageCount = s_MessageList != nullptr ? static_cast<int32_t>(s_MessageList->records.size()) : 0;
    const size_t bitCount = static_cast<size_t>(m_ClassCount) * static_cast<size_t>(m_MessageCount);
    m_Bits.clear();
    m_Bits.resize_initialized((bitCount + 31) / 32, 0u);

    for (int32_t k = 0; k < m_MessageCount; ++k)
    {
        const ScriptMessageId& message = *s_MessageList->records[k];
        for (int32_t j = 0; j < m_ClassCount; ++j)
        {
            bool handled = HasMessageCallback(static_cast<RuntimeTypeIndex>(j), message);
            const ClassEntry& entry = m_Entries[j];
            if (handled && entry.HandlerOf(k) != nullptr)
            {
                const NativeTypeRecord* declared = entry.parameterTypes[k];
                if (declared != nullptr && declared != message.m_ParameterType)
                {
                    const core::string text = FormatString(
                        "The message: %s in the class with type index: %d uses a parameter type that is different from the "
                        "message's parameter type: %s != %s.",
                        message.m_Name, j, declared->className, TypeNameOrNull(message.m_ParameterType));
                    ErrorString(text.c_str());
                    handled = false;
                }
            }
            if (handled)
            {
                const uint32_t bit = static_cast<uint32_t>(j + m_ClassCount * k);
                m_Bits[bit >> 5] |= 1u << (bit & 31);
            }
        }
    }
}

void MessageHandler::Cleanup()
{
    m_Root = nullptr;
    m_Bits.clear_dealloc();
    m_Entries.clear_dealloc();
    m_ClassCount = 0;
    m_MessageCount = 0;
}

bool MessageHandler::HasMessageCallback(RuntimeTypeIndex classIndex, const ScriptMessageId& message) const
{
    const ClassEntry* entry = FindEntry(classIndex);
    if (entry == nullptr)
        return false;
    if (entry->HandlerOf(message.m_MessageID) != nullptr)
        return true;
    return entry->generalHandler != nullptr && (message.m_Options & kSendToScripts) != 0;
}

bool MessageHandler::WillHandleMessage(RuntimeTypeIndex classIndex, Nuvex::Component* receiver,
                                       const ScriptMessageId& message) const
{
    const ClassEntry* entry = FindEntry(classIndex);
    if (entry == nullptr)
        return false;
    if (entry->HandlerOf(message.m_MessageID) != nullptr)
        return true;
    if (entry->generalHandler != nullptr && (message.m_Options & kSendToScripts) != 0)
    {
        if (entry->canHandle == nullptr)
            return false;
        MessageData empty;
        return entry->canHandle(receiver, message.m_MessageID, empty);
    }
    return false;
}

const ScriptMessageId* MessageHandler::GetMessageByID(int32_t messageID) const
{
    if (s_MessageList == nullptr || messageID < 0 || static_cast<size_t>(messageID) >= s_MessageList->records.size())
        return nullptr;
    return s_MessageList->records[messageID];
}

void MessageHandler::Dispatch(RuntimeTypeIndex classIndex, Nuvex::Component* receiver, int32_t messageID,
                              MessageData& data) const
{
    const ClassEntry* entry = FindEntry(classIndex);
    if (entry == nullptr)
        return;
    if (MessageHandlerFunction handler = entry->HandlerOf(messageID))
        handler(receiver, messageID, data);
    else if (entry->generalHandler != nullptr)
        entry->generalHandler(receiver, messageID, data);
}

// Sending

void SendMessage(GameObject& gameObject, const ScriptMessageId& message, MessageData& data)
{
    if ((GetExecutionRestrictions() & kForbidSendMessage) != 0)
        WarningString("SendMessage cannot be called during Awake, CheckConsistency, or OnValidate");

    const MessageHandler& handler = GetMessageHandler();
    const int32_t messageID = message.GetMessageID();
    if (messageID < 0 || messageID >= handler.GetMessageCount())
        return;

    // The game object's managed wrapper shows its destruction: the wrapper's
    // native pointer is cleared. Without one, its ID leaves the map.
    ScriptingObjectPtr wrapper = gameObject.GetManagedObjectHandle().GetTarget();
    const int32_t instanceID = gameObject.GetInstanceID();

    for (int32_t i = 0; i < gameObject.GetComponentCount(); ++i)
    {
        const GameObject::ComponentPair& pair = gameObject.GetComponentPairAtIndex(i);
        if (!handler.HasMessageBit(pair.typeIndex, messageID))
            continue;
        const uint64_t unregistrations = GetObjectUnregistrationCount();
        handler.Dispatch(pair.typeIndex, pair.component, messageID, data);
        bool destroyed;
        if (wrapper != nullptr)
            destroyed = ScriptingObjectGetNativePtr(wrapper) == nullptr;
        else
            // Only when some object left the registry during the call can it
            // have been this one; the map lookup is skipped otherwise.
            destroyed = GetObjectUnregistrationCount() != unregistrations &&
                        GetLoadedObjectByInstanceID(instanceID) != &gameObject;
        if (destroyed)
            return;
    }
}

void SendMessageToComponent(Nuvex::Component& component, const ScriptMessageId& message, MessageData& data)
{
    const MessageHandler& handler = GetMessageHandler();
    const RuntimeTypeIndex classIndex = component.GetType()->runtimeTypeIndex;
    if (handler.HasMessageBit(classIndex, message.GetMessageID()))
        handler.Dispatch(classIndex, &component, message.GetMessageID(), data);
}
