#pragma once
// Runs functions later on behalf of an object: after a delay in seconds,
// optionally repeating, in chosen phases of the frame. Script Invoke,
// coroutine continuations, the deferred first call of a script component
// and delayed destruction are all entries here. An entry belongs to an object
// by instance ID; an entry whose object is no longer loaded when it is due is
// dropped without being called (its cleanup runs). The manager sits in
// manager slot 8; the player loop runs it at five points of the frame with a
// different mode mask each time (DelayedCallPlayerLoopSystems.h). Main thread
// only.
#include <cstdint>
#include <set>
#include "Runtime/BaseClasses/GameManager.h"

class Object;

// Which passes run an entry and which clock it counts from (combined by OR).
enum DelayedCallMode : int32_t
{
    kRunFixedFrameRate = 1,     // the fixed-step pass; counts from the fixed-step clock
    kRunDynamicFrameRate = 2,   // the frame passes; counts from the frame clock
    kRunStartupFrame = 4,       // the start-up pass
    kWaitForNextFrame = 8,      // not before the next frame
    kAfterLoadingCompleted = 16,
    kEndOfFrame = 32,
    kCrossSceneBoundary = 64    // still called when the manager is cleared
};

// The call answers 1 when its user data may be released (one-shot entries).
using DelayedCallFunction = int32_t (*)(Object* object, void* userData);
using DelayedCallCleanup = void (*)(void* userData);
// Matches an entry's user data against a given one (cancelling by name).
using DelayedCallMatch = bool (*)(void* entryUserData, void* userData);

struct DelayedCallEntry
{
    double time;          // clock value (seconds) at which the entry is due
    int32_t frame;        // earliest frame count; -1 unrestricted
    float repeatRate;     // seconds between repeats
    bool repeat;
    void* userData;
    DelayedCallFunction call;
    DelayedCallCleanup cleanup;
    int32_t object;       // instance ID
    int32_t mode;         // DelayedCallMode bits
    int32_t timeStamp;    // the pass counter when the entry was made
};

class DelayedCallManager : public GlobalGameManager
{
public:
    DelayedCallManager(MemLabelId label, ObjectCreationMode mode);
    ~DelayedCallManager() override;
    const NativeTypeRecord* GetType() const override { return TypeOf<DelayedCallManager>(); }
    // Clears every entry (ClearAll), then the manager base's release.
    void ReleaseOnMainThread() override;

    // Schedules one entry: due at base + delay, where the base is the
    // fixed-step clock (mode 1), the smaller of that and the frame clock
    // (modes 1 and 2), the frame clock (mode 2) or the current time;
    // repeating when the rate is not 0. Entries due at the same time run in
    // scheduling order. A NaN delay counts as 0.
    void CallDelayed(DelayedCallFunction call, int32_t objectInstanceID, void* userData, DelayedCallCleanup cleanup,
                     int32_t mode, float delay, float repeatRate);

    // Runs the due entries whose mode shares a bit with `modeMask`. Entries
    // made during the pass wait for a later one. A repeating entry that fell
    // behind catches up one repeat at a time in the same pass; one whose
    // rate does not advance its time (0, negative, NaN or lost in rounding)
    // runs at most once per pass.
    void Update(int32_t modeMask);

    // Removes (in time order) every entry of the object with that call for
    // which `match` is absent or answers true, running each one's cleanup.
    void CancelCallDelayed(int32_t objectInstanceID, DelayedCallFunction call, DelayedCallMatch match = nullptr,
                           void* userData = nullptr);
    // The same for entries whose call is `a` or `b`, without a match function.
    void CancelCallDelayed2(int32_t objectInstanceID, DelayedCallFunction a, DelayedCallFunction b);
    bool HasDelayedCall(int32_t objectInstanceID, DelayedCallFunction call, DelayedCallMatch match = nullptr,
                        void* userData = nullptr) const;
    // Calls the entries with mode 64 whose object is loaded, then erases
    // every entry, running each cleanup exactly once.
    void ClearAll();

    size_t GetEntryCount() const { return m_CallObjects.size(); }
    int32_t GetTimeStamp() const { return m_TimeStamp; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer) { (void)transfer; }

private:
    struct EarlierTime
    {
        bool operator()(const DelayedCallEntry& a, const DelayedCallEntry& b) const { return a.time < b.time; }
    };
    using Container = std::multiset<DelayedCallEntry, EarlierTime>;

    // Inserted after every entry with a time less than or equal to its own.
    Container::iterator Insert(const DelayedCallEntry& entry) { return m_CallObjects.insert(entry); }
    // Erases keeping m_NextIterator valid.
    void Erase(Container::iterator it);

    Container m_CallObjects;
    Container::iterator m_NextIterator;
    int32_t m_TimeStamp;
};

// The manager in slot 8, or null.
DelayedCallManager* GetDelayedCallManager();
// Destroys the object (DestroyObjectHighLevelChecked, no skip) after `delay`
// seconds, with mode 67; the entry is dropped if the object is gone by then.
void DestroyObjectDelayed(Object* object, float delay);

// Registers "DelayedCallManager" (persistent type ID 98, module "Core")
// under GlobalGameManager.
void RegisterDelayedCallManagerClass();
