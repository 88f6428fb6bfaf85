#include "Runtime/Utilities/ThreadLocalKey.h"

ThreadLocalKey::ThreadLocalKey()
{
    m_Valid = pthread_key_create(&m_Key, nullptr) == 0;
    RegisterInitCleanupCallbacks(&m_Node, &ThreadLocalKey::Recreate, nullptr, kThreadLocalKeyInitOrder, this);
}

ThreadLocalKey::~ThreadLocalKey()
{
    UnregisterInitCleanupCallbacks(&m_Node);
    if (m_Valid)
        pthread_key_delete(m_Key);
    m_Valid = false;
}

void ThreadLocalKey::Recreate(void* self)
{
    ThreadLocalKey* key = static_cast<ThreadLocalKey*>(self);
    if (key->m_Valid)
        pthread_key_delete(key->m_Key);
    key->m_Valid = pthread_key_create(&key->m_Key, nullptr) == 0;
}

void* ThreadLocalKey::GetValue() const
{
    return m_Valid ? pthread_getspecific(m_Key) : nullptr;
}

void ThreadLocalKey::SetValue(void* value)
{
    if (m_Valid)
        pthread_setspecific(m_Key, value);
}
