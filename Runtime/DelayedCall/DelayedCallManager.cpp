#include "Runtime/DelayedCall/DelayedCallManager.h"
#include <cmath>
#include <limits>
#include "Runtime/BaseClasses/ManagerContext.h"
#include "Runtime/BaseClasses/NativeTypeRegistry.h"
#include "Runtime/BaseClasses/Object.h"
#include "Runtime/DelayedCall/FrameClock.h"
#include "Runtime/Misc/DestroyObject.h"

DelayedCallManager::DelayedCallManager(MemLabelId label, ObjectCreationMode mode)
    : GlobalGameManager(label, mode), m_NextIterator(m_CallObjects.end()), m_TimeStamp(0)
{
}

DelayedCallManager::~DelayedCallManager()
{
    // Entries left by a manager destroyed without its release step: their
    // user data is still owned here.
    for (const DelayedCallEntry& entry : m_CallObjects)
        if (entry.cleanup != nullptr)
            entry.cleanup(entry.userData);
}

void DelayedCallManager::ReleaseOnMainThread()
{
    ClearAll();
    GlobalGameManager::ReleaseOnMainThread();
}

void DelayedCallManager::CallDelayed(DelayedCallFunction call, int32_t objectInstanceID, void* userData,
                                     DelayedCallCleanup cleanup, int32_t mode, float delay, float repeatRate)
{
    const IFrameClock& clock = GetFrameClock();
    double base = std::numeric_limits<double>::max();
    if ((mode & kRunFixedFrameRate) != 0)
        base = clock.GetFixedTime();
    if ((mode & kRunDynamicFrameRate) != 0)
        base = std::min(clock.GetFrameTime(), base);
    if ((mode & (kRunFixedFrameRate | kRunDynamicFrameRate)) == 0)
        base = clock.GetCurrentTime();

    DelayedCallEntry entry;
    // A NaN time would break the ordering of the whole set.
    entry.time = base + (std::isnan(delay) ? 0.0 : static_cast<double>(delay));
    entry.frame = (mode & kWaitForNextFrame) != 0 ? clock.GetFrameCount() + 1 : -1;
    entry.repeatRate = repeatRate;
    entry.repeat = repeatRate != 0.0f;
    entry.userData = userData;
    entry.call = call;
    entry.cleanup = cleanup;
    entry.object = objectInstanceID;
    entry.mode = mode;
    entry.timeStamp = m_TimeStamp;
    Insert(entry);
}

void DelayedCallManager::Erase(Container::iterator it)
{
    if (m_NextIterator == it)
        ++m_NextIterator;
    m_CallObjects.erase(it);
}

void DelayedCallManager::Update(int32_t modeMask)
{
    const IFrameClock& clock = GetFrameClock();
    const double now = clock.GetCurrentTime();
    const int32_t frame = clock.GetFrameCount();
    ++m_TimeStamp;

    Container::iterator it = m_CallObjects.begin();
    while (it != m_CallObjects.end() && !(it->time > now))
    {
        m_NextIterator = std::next(it);
        const DelayedCallEntry& entry = *it;
        if ((entry.mode & modeMask) == 0 || entry.timeStamp == m_TimeStamp || entry.frame > frame)
        {
            it = m_NextIterator;
            continue;
        }

        Object* object = GetLoadedObjectByInstanceID(entry.object);
        if (object == nullptr)
        {
            const DelayedCallCleanup cleanup = entry.cleanup;
            void* userData = entry.userData;
            Erase(it);
            if (cleanup != nullptr)
                cleanup(userData);
            it = m_NextIterator;
            continue;
        }

        if (entry.repeat)
        {
            DelayedCallEntry next = entry;
            next.time = entry.time + static_cast<double>(entry.repeatRate);
            if (!(next.time > entry.time))
            {
                // A rate that does not move the entry forward (0, negative,
                // NaN, or too small to change the time) would catch up
                // forever: keep the time and wait for the next pass.
                next.time = entry.time;
                next.timeStamp = m_TimeStamp;
            }
            if ((next.mode & kWaitForNextFrame) != 0)
                next.frame = clock.GetFrameCount() + 1;
            // The copy may land before the entry the pass looks at next:
            // then the pass goes on with the copy, so that an entry that fell
            // behind catches up in this pass.
            Container::iterator copy = Insert(next);
            if (m_NextIterator == m_CallObjects.end() || copy->time < m_NextIterator->time)
                m_NextIterator = copy;
            Erase(it);
            next.call(object, next.userData);
        }
        else
        {
            const DelayedCallFunction call = entry.call;
            const DelayedCallCleanup cleanup = entry.cleanup;
            void* userData = entry.userData;
            Erase(it);
            if (call(object, userData) == 1 && cleanup != nullptr)
                cleanup(userData);
        }
        it = m_NextIterator;
    }
    m_NextIterator = m_CallObjects.end();
}

void DelayedCallManager::CancelCallDelayed(int32_t objectInstanceID, DelayedCallFunction call, DelayedCallMatch match,
                                           void* userData)
{
    for (Container::iterator it = m_CallObjects.begin(); it != m_CallObjects.end();)
    {
        Container::iterator current = it++;
        if (current->object != objectInstanceID || current->call != call)
            continue;
        if (match != nullptr && !match(current->userData, userData))
            continue;
        const DelayedCallCleanup cleanup = current->cleanup;
        void* entryUserData = current->userData;
        Erase(current);
        if (cleanup != nullptr)
            cleanup(entryUserData);
    }
}

void DelayedCallManager::CancelCallDelayed2(int32_t objectInstanceID, DelayedCallFunction a, DelayedCallFunction b)
{
    for (Container::iterator it = m_CallObjects.begin(); it != m_CallObjects.end();)
    {
        Container::iterator current = it++;
        if (current->object != objectInstanceID || (current->call != a && current->call != b))
            continue;
        const DelayedCallCleanup cleanup = current->cleanup;
        void* entryUserData = current->userData;
        Erase(current);
        if (cleanup != nullptr)
            cleanup(entryUserData);
    }
}

bool DelayedCallManager::HasDelayedCall(int32_t objectInstanceID, DelayedCallFunction call, DelayedCallMatch match,
                                        void* userData) const
{
    for (const DelayedCallEntry& entry : m_CallObjects)
        if (entry.object == objectInstanceID && entry.call == call && (match == nullptr || match(entry.userData, userData)))
            return true;
    return false;
}

void DelayedCallManager::ClearAll()
{
    while (!m_CallObjects.empty())
    {
        Container::iterator first = m_CallObjects.begin();
        const DelayedCallEntry entry = *first;
        if ((entry.mode & kCrossSceneBoundary) != 0)
        {
            if (Object* object = GetLoadedObjectByInstanceID(entry.object))
                entry.call(object, entry.userData);
        }
        // The call may have cleared or cancelled entries itself; erase this
        // one only when it is still there.
        for (Container::iterator it = m_CallObjects.begin(); it != m_CallObjects.end(); ++it)
        {
            if (it->call == entry.call && it->userData == entry.userData && it->object == entry.object &&
                it->time == entry.time && it->timeStamp == entry.timeStamp)
            {
                Erase(it);
                if (entry.cleanup != nullptr)
                    entry.cleanup(entry.userData);
                break;
            }
        }
    }
    m_NextIterator = m_CallObjects.end();
}

DelayedCallManager* GetDelayedCallManager()
{
    return static_cast<DelayedCallManager*>(GetManagerBySlot(kDelayedCallManagerSlot));
}

namespace
{
int32_t DestroyDelayedObject(Object* object, void*)
{
    DestroyObjectHighLevelChecked(object, false);
    return 0;
}
} // namespace

void DestroyObjectDelayed(Object* object, float delay)
{
    DelayedCallManager* manager = GetDelayedCallManager();
    if (manager == nullptr)
        return;
    manager->CallDelayed(&DestroyDelayedObject, object != nullptr ? object->GetInstanceID() : 0, nullptr, nullptr,
                         kRunFixedFrameRate | kRunDynamicFrameRate | kCrossSceneBoundary, delay, 0.0f);
}

void RegisterDelayedCallManagerClass()
{
    RegisterNativeClass<DelayedCallManager, GlobalGameManager>({"DelayedCallManager", "", "Core", 98});
}
