#pragma once
// Fixed-size lists of callbacks through which engine modules hook into each
// other without knowing each other. A list holds up to kMaxCallback entries;
// each entry is either a plain function or a function that takes a user-data
// pointer first. Invoking calls the entries in registration order.
//
// Not synchronised: register and unregister on the main thread during
// start-up, module initialisation or shutdown. Callbacks may unregister
// themselves or others while the list is being invoked; the holes are closed
// after the invocation.
#include <cstdint>

inline constexpr uint32_t kMaxCallback = 128;

// The layout and the bookkeeping shared by every typed list; the typed lists
// add no data, so all lists have the same size and layout.
class CallbackArrayBase
{
public:
    using GenericFunction = void (*)();

    struct Entry
    {
        GenericFunction function = nullptr;
        const void* userData = nullptr;
        bool hasUserData = false;
    };

    constexpr CallbackArrayBase() = default;
    CallbackArrayBase(const CallbackArrayBase&) = delete;
    CallbackArrayBase& operator=(const CallbackArrayBase&) = delete;

    // Number of entries, including entries cleared during an invocation that
    // have not been removed yet.
    uint32_t GetCount() const { return m_Count; }
    // The entry at `index` (below GetCount()); a cleared entry has a null function.
    const Entry& GetEntry(uint32_t index) const { return m_Entries[index]; }
    // True while this list's callbacks run.
    bool IsInvoking() const { return m_Invoking == this; }

    // Removes the entry at `index`, moving the later entries one place down.
    // An index at or beyond the count does nothing.
    void RemoveAt(uint32_t index);
    // Removes the entries cleared during an invocation, keeping the order of
    // the others. Does nothing unless an entry was cleared.
    void CleanupAfterInvoke();

protected:
    // Exactly one of `plain` and `withUserData` is given. Refuses (false) a
    // registration beyond kMaxCallback, logging
    // "Callback registration failed. Increase kMaxCallback.".
    bool RegisterGeneric(GenericFunction plain, GenericFunction withUserData, const void* userData);
    // Clears the first entry whose function and user data both match.
    void UnregisterGeneric(GenericFunction function, const void* userData);
    bool IsRegisteredGeneric(GenericFunction function, const void* userData) const;

    // Marks the list as invoking; answers the previous mark so that a nested
    // invocation of the same list restores it.
    const CallbackArrayBase* BeginInvoke()
    {
        const CallbackArrayBase* previous = m_Invoking;
        m_Invoking = this;
        return previous;
    }
    void EndInvoke(const CallbackArrayBase* previous)
    {
        m_Invoking = previous;
        // Only the outermost invocation compacts: an inner one would move
        // entries under the outer loop's index.
        if (previous == nullptr)
            CleanupAfterInvoke();
    }

    Entry m_Entries[kMaxCallback] = {};
    uint32_t m_Count = 0;
    const CallbackArrayBase* m_Invoking = nullptr;
    bool m_NeedsCleanup = false;
};

// A list whose callbacks take `Args...`; the user-data form takes the user
// data first.
template<typename... Args>
class CallbackArray : public CallbackArrayBase
{
public:
    using FunctionType = void (*)(Args...);
    using FunctionTypeWithUserData = void (*)(const void* userData, Args...);

    constexpr CallbackArray() = default;

    // Exactly one of the two functions is given; false when refused.
    bool Register(FunctionType function, FunctionTypeWithUserData functionWithUserData, const void* userData)
    {
        return RegisterGeneric(reinterpret_cast<GenericFunction>(function),
                               reinterpret_cast<GenericFunction>(functionWithUserData), userData);
    }
    bool Register(FunctionType function) { return Register(function, nullptr, nullptr); }
    bool Register(FunctionTypeWithUserData function, const void* userData) { return Register(nullptr, function, userData); }

    void Unregister(FunctionType function) { UnregisterGeneric(reinterpret_cast<GenericFunction>(function), nullptr); }
    void Unregister(FunctionTypeWithUserData function, const void* userData)
    {
        UnregisterGeneric(reinterpret_cast<GenericFunction>(function), userData);
    }

    bool IsRegistered(FunctionType function) const
    {
        return IsRegisteredGeneric(reinterpret_cast<GenericFunction>(function), nullptr);
    }
    bool IsRegistered(FunctionTypeWithUserData function, const void* userData) const
    {
        return IsRegisteredGeneric(reinterpret_cast<GenericFunction>(function), userData);
    }

    // Calls every live entry in index order, then removes the entries cleared
    // meanwhile. Entries registered during the invocation are called by it.
    void Invoke(Args... args)
    {
        const CallbackArrayBase* previous = BeginInvoke();
        for (uint32_t i = 0; i < m_Count; ++i)
            Call(m_Entries[i], args...);
        EndInvoke(previous);
    }

    // Calls every live entry without marking the list: for lists that several
    // threads invoke at once and that change only at start-up and shutdown.
    // Callbacks must not register or unregister during it.
    void InvokeConcurrently(Args... args) const
    {
        const uint32_t count = m_Count;
        for (uint32_t i = 0; i < count; ++i)
            Call(m_Entries[i], args...);
    }

private:
    static void Call(const Entry& entry, Args... args)
    {
        // Copied first: the callback may clear its own entry.
        const GenericFunction function = entry.function;
        const void* userData = entry.userData;
        if (function == nullptr)
            return;
        if (entry.hasUserData)
            reinterpret_cast<FunctionTypeWithUserData>(function)(userData, args...);
        else
            reinterpret_cast<FunctionType>(function)(args...);
    }
};

// A process-wide list of plain callbacks (user data allowed) that services
// register into while their engine hooks are on, created at engine start-up
// or on first request (label Default) and freed at shutdown. Nothing invokes
// it in this engine.
CallbackArray<>& GetSharedCallbackArray();
