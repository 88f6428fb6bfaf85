#include "Runtime/Utilities/CallbackArray.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/RuntimeStatic.h"

namespace
{
RuntimeStatic<CallbackArray<>> s_SharedCallbackArray("", "", true, kMemDefault);
} // namespace

bool CallbackArrayBase::RegisterGeneric(GenericFunction plain, GenericFunction withUserData, const void* userData)
{
    if ((plain == nullptr) == (withUserData == nullptr))
        return false;
    if (m_Count >= kMaxCallback)
    {
        ErrorString("Callback registration failed. Increase kMaxCallback.");
        return false;
    }
    Entry& entry = m_Entries[m_Count];
    entry.userData = userData;
    entry.hasUserData = plain == nullptr;
    entry.function = plain != nullptr ? plain : withUserData;
    ++m_Count;
    return true;
}

void CallbackArrayBase::UnregisterGeneric(GenericFunction function, const void* userData)
{
    if (function == nullptr)
        return;
    for (uint32_t i = 0; i < m_Count; ++i)
    {
        Entry& entry = m_Entries[i];
        if (entry.function != function || entry.userData != userData)
            continue;
        entry = Entry();
        if (IsInvoking())
            m_NeedsCleanup = true;
        else
            RemoveAt(i);
        return;
    }
}

bool CallbackArrayBase::IsRegisteredGeneric(GenericFunction function, const void* userData) const
{
    if (function == nullptr)
        return false;
    for (uint32_t i = 0; i < m_Count; ++i)
    {
        if (m_Entries[i].function == function && m_Entries[i].userData == userData)
            return true;
    }
    return false;
}

void CallbackArrayBase::RemoveAt(uint32_t index)
{
    if (index >= m_Count)
        return;
    for (uint32_t i = index + 1; i < m_Count; ++i)
        m_Entries[i - 1] = m_Entries[i];
    --m_Count;
    m_Entries[m_Count] = Entry();
}

void CallbackArrayBase::CleanupAfterInvoke()
{
    if (!m_NeedsCleanup)
        return;
    uint32_t kept = 0;
    for (uint32_t i = 0; i < m_Count; ++i)
    {
        if (m_Entries[i].function != nullptr)
            m_Entries[kept++] = m_Entries[i];
    }
    for (uint32_t i = kept; i < m_Count; ++i)
        m_Entries[i] = Entry();
    m_Count = kept;
    m_NeedsCleanup = false;
}

CallbackArray<>& GetSharedCallbackArray()
{
    return *s_SharedCallbackArray;
}
