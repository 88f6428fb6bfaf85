// The collector (Boehm GC, conservative, with thread support), GC handles,
// the finalizer thread, thread attachment and the liveness walk.
//
// Boehm's own headers are included only here: they redirect pthread_create,
// which must not leak into the rest of the engine.
#define GC_THREADS
#include <gc/gc.h>
#include <gc/gc_inline.h>

#include "Platform/Host/ScriptRuntime/ScriptRuntimeInternal.h"
#include "Platform/Host/ScriptRuntime/ScriptRuntimeForTests.h"
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <cstdlib>
#include <thread>
#include <unordered_set>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

namespace
{
// ---------------------------------------------------------------------------
// Start-up and threads
// ---------------------------------------------------------------------------

std::once_flag s_GCInitOnce;
std::atomic<bool> s_GCReady{false};
constexpr size_t kInitialHeapBytes = 2u << 20;
// One marker thread: script heaps are small and collections frequent, and
// waking a marker per core for each one costs more than it saves.
constexpr unsigned kMarkerThreads = 1;

// Per-thread free lists of the collector's small size classes for scanned
// objects, refilled a batch at a time. The record itself is uncollectable
// memory and the waiting objects are linked through their first word, so all
// of them are reachable and stay reserved for this thread.
struct ThreadFreeLists
{
    void* normal[GC_TINY_FREELISTS];
};

// Trivially destructible, so reading it is a plain thread-local access.
struct ThreadState
{
    bool attached;
    bool owned;  // registered by us, unregistered when the thread exits
    ThreadFreeLists* freeLists;
};
thread_local ThreadState t_State;
// Every managed allocation of this thread, for allocation budgets in tests.
thread_local uint64_t t_ScriptGCAllocationCount = 0;

// Armed on first use by a thread; at thread exit it gives back the free lists
// and detaches a thread that the runtime attached.
struct ThreadExit
{
    bool armed = false;
    ~ThreadExit()
    {
        if (t_State.freeLists != nullptr)
        {
            GC_FREE(t_State.freeLists);
            t_State.freeLists = nullptr;
        }
        if (t_State.owned)
        {
            GC_unregister_my_thread();
            t_State.owned = false;
            t_State.attached = false;
        }
    }
};
thread_local ThreadExit t_Exit;

// Present only in AddressSanitizer builds.
extern "C" void* __asan_get_current_fake_stack() __attribute__((weak));

void InitializeCollector()
{
    // With "detect_stack_use_after_return" the sanitizer moves locals into
    // heap frames that the collector never scans, and live objects would be
    // freed under their users.
    if (__asan_get_current_fake_stack != nullptr && __asan_get_current_fake_stack() != nullptr)
        ErrorString("The script runtime's collector cannot see AddressSanitizer's fake stacks: run without detect_stack_use_after_return");
    GC_set_markers_count(kMarkerThreads);
    // Finalizers run on the runtime's finalizer thread, never inside an
    // allocation of whatever thread happened to trigger the collection.
    GC_set_finalize_on_demand(1);
    GC_INIT();
    GC_allow_register_threads();
    // The collector's default first heap (128 KB) fills after a few thousand
    // small objects, so start-up would collect every few microseconds; a
    // heap that still fits the cache keeps allocation near malloc's cost.
    GC_expand_hp(kInitialHeapBytes);
    // The thread that starts the collector is registered by GC_INIT.
    t_State.attached = true;
    s_GCReady.store(true, std::memory_order_release);
}

ThreadFreeLists* CreateFreeLists()
{
    ScriptRuntime::EnsureGCInitialized();
    ScriptingThreadAttachIfNeeded();
    void* memory = GC_MALLOC_UNCOLLECTABLE(sizeof(ThreadFreeLists));
    if (memory == nullptr)
        return nullptr;
    memset(memory, 0, sizeof(ThreadFreeLists));
    t_Exit.armed = true;
    t_State.freeLists = static_cast<ThreadFreeLists*>(memory);
    return t_State.freeLists;
}

// Collector start-up belongs on the main thread: it runs while static
// initialisers run.
struct StartCollectorEarly
{
    StartCollectorEarly()
    {
        ScriptRuntime::EnsureGCInitialized();
        ScriptRuntime::EnsureLinked();  // the core library is there before any lookup
    }
} s_StartCollectorEarly;

// ---------------------------------------------------------------------------
// Finalizer thread
// ---------------------------------------------------------------------------

struct FinalizerThread
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::thread thread;
    bool running = false;
    bool stop = false;
    bool notified = false;
    uint64_t requested = 0;  // drain requests issued by waiters
    uint64_t served = 0;     // requests fully served
};
FinalizerThread& Finalizers()
{
    static FinalizerThread* s_Finalizers = new FinalizerThread();
    return *s_Finalizers;
}
thread_local bool t_IsFinalizerThread = false;

void NotifyFinalizers()
{
    FinalizerThread& f = Finalizers();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.notified = true;
    f.wake.notify_one();
}

void FinalizerThreadMain()
{
    ScriptingThreadAttach();
    t_IsFinalizerThread = true;
    FinalizerThread& f = Finalizers();
    std::unique_lock<std::mutex> lock(f.mutex);
    for (;;)
    {
        f.wake.wait(lock, [&] { return f.stop || f.notified || f.requested != f.served; });
        if (f.stop)
            break;
        uint64_t serving = f.requested;
        f.notified = false;
        lock.unlock();
        while (GC_should_invoke_finalizers())
            GC_invoke_finalizers();
        lock.lock();
        f.served = serving;
        f.drained.notify_all();
    }
}

void RunFinalizer(void* object, void*)
{
    try
    {
        static_cast<ScriptingObject*>(object)->Finalize();
    }
    catch (const ScriptingManagedException& e)
    {
        std::string message = "Exception in finalizer: " + ScriptingExceptionGetMessage(e.GetException());
        ErrorString(message.c_str());
    }
    catch (...)
    {
        ErrorString("Exception in finalizer");
    }
}

// ---------------------------------------------------------------------------
// GC handles
// ---------------------------------------------------------------------------

// Handle numbers: bit 0 tells weak (1) from strong (0); the rest is the slot
// index. Slots live in fixed pages that never move, so reading a strong
// handle takes no lock. Strong pages are scanned by the collector; weak pages
// hold hidden pointers (not scanned) registered as disappearing links, which
// the collector clears when their object dies.
constexpr uint32_t kPageBits = 10;
constexpr uint32_t kPageSize = 1u << kPageBits;
constexpr uint32_t kMaxPages = 4096;  // 4M handles of each kind

// The handle tables outlive the engine's allocators (script wrappers and
// thread caches give their handles back during and after the engine's
// shut-down), so they live on the C library's heap, never freed.
template<typename T>
struct HandleSystemAllocator
{
    using value_type = T;
    HandleSystemAllocator() = default;
    template<typename U>
    HandleSystemAllocator(const HandleSystemAllocator<U>&) {}
    T* allocate(size_t count)
    {
        if (void* memory = std::malloc(count * sizeof(T)))
            return static_cast<T*>(memory);
        throw std::bad_alloc();
    }
    void deallocate(T* memory, size_t) { std::free(memory); }
    template<typename U>
    bool operator==(const HandleSystemAllocator<U>&) const { return true; }
};

struct HandleTable
{
    void** pages[kMaxPages] = {};
    uint8_t* used[kMaxPages] = {};
    std::atomic<uint32_t> pageCount{0};
    std::vector<uint32_t, HandleSystemAllocator<uint32_t>> freeSlots;
    uint32_t nextSlot = 0;
};

struct Handles
{
    std::mutex mutex;
    HandleTable strong;
    HandleTable weak;
};
Handles& GetHandles()
{
    static Handles* s_Handles = new (std::malloc(sizeof(Handles))) Handles();
    return *s_Handles;
}

// Returns the slot address for a new handle, or null when the table is full.
void** AllocateSlot(HandleTable& table, bool scanned, uint32_t* outIndex)
{
    uint32_t index;
    if (!table.freeSlots.empty())
    {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    }
    else
    {
        index = table.nextSlot;
        uint32_t page = index >> kPageBits;
        if (page >= kMaxPages)
            return nullptr;
        if (page >= table.pageCount.load(std::memory_order_relaxed))
        {
            void* memory = scanned ? GC_MALLOC_UNCOLLECTABLE(kPageSize * sizeof(void*))
                                   : GC_MALLOC_ATOMIC_UNCOLLECTABLE(kPageSize * sizeof(void*));
            if (memory == nullptr)
                return nullptr;
            memset(memory, 0, kPageSize * sizeof(void*));
            table.pages[page] = static_cast<void**>(memory);
            table.used[page] = static_cast<uint8_t*>(CallocInternal(kPageSize, 1, kDefaultMemoryAlignment, kMemScriptRuntime, kAllocateOptionNone, "", __LINE__));
            table.pageCount.store(page + 1, std::memory_order_release);
        }
        table.nextSlot++;
    }
    __atomic_store_n(&table.used[index >> kPageBits][index & (kPageSize - 1)], uint8_t(1), __ATOMIC_RELEASE);
    *outIndex = index;
    return &table.pages[index >> kPageBits][index & (kPageSize - 1)];
}

// A thread's cache of free strong slots, so that the common strong handle is
// made and freed without the table lock (engine objects take one for every
// script wrapper). It refills from the table and spills back to it in
// batches, and returns everything when its thread exits. Slots in a cache are
// not in use: no handle number leads to them.
constexpr uint32_t kStrongSlotBatch = 64;

struct StrongSlotCache
{
    uint32_t slots[2 * kStrongSlotBatch];
    uint32_t count = 0;

    ~StrongSlotCache();
};
thread_local StrongSlotCache t_StrongSlots;

// Moves up to a batch of free slots (new ones when none are free) into the
// cache; false when the table is full.
bool RefillStrongSlots(Handles& h, StrongSlotCache& cache)
{
    std::lock_guard<std::mutex> lock(h.mutex);
    HandleTable& table = h.strong;
    while (cache.count < kStrongSlotBatch)
    {
        uint32_t index;
        if (AllocateSlot(table, true, &index) == nullptr)
            break;
        // AllocateSlot marks the slot used; in the cache it is not yet.
        __atomic_store_n(&table.used[index >> kPageBits][index & (kPageSize - 1)], uint8_t(0), __ATOMIC_RELEASE);
        cache.slots[cache.count++] = index;
    }
    return cache.count > 0;
}

void SpillStrongSlots(Handles& h, StrongSlotCache& cache, uint32_t keep)
{
    std::lock_guard<std::mutex> lock(h.mutex);
    while (cache.count > keep)
        h.strong.freeSlots.push_back(cache.slots[--cache.count]);
}

StrongSlotCache::~StrongSlotCache()
{
    if (count > 0)
        SpillStrongSlots(GetHandles(), *this, 0);
}

// The slot of a live handle, or null.
void** SlotOf(HandleTable& table, uint32_t index)
{
    uint32_t page = index >> kPageBits;
    if (page >= table.pageCount.load(std::memory_order_acquire))
        return nullptr;
    if (!__atomic_load_n(&table.used[page][index & (kPageSize - 1)], __ATOMIC_ACQUIRE))
        return nullptr;
    return &table.pages[page][index & (kPageSize - 1)];
}

void* RevealWeak(void* slot)
{
    GC_hidden_pointer hidden = reinterpret_cast<GC_hidden_pointer>(*static_cast<void**>(slot));
    return hidden == 0 ? nullptr : GC_REVEAL_POINTER(hidden);
}
}  // namespace

namespace ScriptRuntime
{
void EnsureGCInitialized()
{
    if (!s_GCReady.load(std::memory_order_acquire))
        std::call_once(s_GCInitOnce, InitializeCollector);
}

void EnsureThreadAttached()
{
    if (!t_State.attached)
        ScriptingThreadAttach();
}

void* AllocateObjectMemory(size_t size, bool scanned, bool finalizable)
{
    ++t_ScriptGCAllocationCount;
    void* memory;
    if (scanned)
    {
        ThreadFreeLists* lists = t_State.freeLists;
        if (lists == nullptr && (lists = CreateFreeLists()) == nullptr)
            return nullptr;
        // The collector does not trace the last word of a small object: it
        // counts on one extra byte that keeps a pointer just past the end
        // inside the object. GC_MALLOC adds it itself; here it is ours to add.
        size_t words = (size + 1 + sizeof(void*) - 1) / sizeof(void*);
        GC_MALLOC_WORDS(memory, words, lists->normal);  // cleared by the collector
    }
    else
    {
        // Pointer-free objects keep the collector's own allocation: a private
        // free list of them would not be traced past its first entry.
        ScriptRuntime::EnsureThreadAttached();
        memory = GC_MALLOC_ATOMIC(size);
    }
    if (memory == nullptr)
        return nullptr;
    if (!scanned)
        memset(memory, 0, size);  // pointer-free memory comes back uncleared
    if (finalizable)
        GC_REGISTER_FINALIZER_NO_ORDER(memory, RunFinalizer, nullptr, nullptr, nullptr);
    return memory;
}

void StartFinalizerThread()
{
    EnsureGCInitialized();
    FinalizerThread& f = Finalizers();
    std::lock_guard<std::mutex> lock(f.mutex);
    if (f.running)
        return;
    f.stop = false;
    f.running = true;
    GC_set_finalizer_notifier(NotifyFinalizers);
    f.thread = std::thread(FinalizerThreadMain);
}

void StopFinalizerThread()
{
    FinalizerThread& f = Finalizers();
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        if (!f.running)
            return;
        f.stop = true;
        f.running = false;
        f.wake.notify_one();
        thread = std::move(f.thread);
    }
    GC_set_finalizer_notifier(nullptr);
    thread.join();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.served = f.requested;  // waiters fall back to running finalizers themselves
    f.drained.notify_all();
}
}  // namespace ScriptRuntime

// ---------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------

ScriptingGCHandle ScriptingGCHandleNew(ScriptingObjectPtr object, bool /*pinned: the collector never moves objects*/)
{
    if (object == nullptr)
        return kScriptingGCHandleNone;
    Handles& h = GetHandles();
    StrongSlotCache& cache = t_StrongSlots;
    if (cache.count == 0 && !RefillStrongSlots(h, cache))
        return kScriptingGCHandleNone;
    const uint32_t index = cache.slots[--cache.count];
    // The page was published before the slot reached this cache.
    void** slot = &h.strong.pages[index >> kPageBits][index & (kPageSize - 1)];
    __atomic_store_n(slot, static_cast<void*>(object), __ATOMIC_RELEASE);  // strong targets are read without the lock
    __atomic_store_n(&h.strong.used[index >> kPageBits][index & (kPageSize - 1)], uint8_t(1), __ATOMIC_RELEASE);
    return index << 1;
}

ScriptingGCHandle ScriptingGCHandleNewWeak(ScriptingObjectPtr object, bool /*trackResurrection*/)
{
    if (object == nullptr)
        return kScriptingGCHandleNone;
    ScriptRuntime::EnsureGCInitialized();
    Handles& h = GetHandles();
    std::lock_guard<std::mutex> lock(h.mutex);
    uint32_t index;
    void** slot = AllocateSlot(h.weak, false, &index);
    if (slot == nullptr)
        return kScriptingGCHandleNone;
    *slot = reinterpret_cast<void*>(GC_HIDE_POINTER(object));
    GC_GENERAL_REGISTER_DISAPPEARING_LINK(slot, object);
    return (index << 1) | 1u;
}

ScriptingObjectPtr ScriptingGCHandleGetTarget(ScriptingGCHandle handle)
{
    if (handle == kScriptingGCHandleNone)
        return nullptr;
    Handles& h = GetHandles();
    if ((handle & 1u) == 0)
    {
        void** slot = SlotOf(h.strong, handle >> 1);
        return slot ? static_cast<ScriptingObjectPtr>(__atomic_load_n(slot, __ATOMIC_ACQUIRE)) : nullptr;
    }
    std::lock_guard<std::mutex> lock(h.mutex);
    void** slot = SlotOf(h.weak, handle >> 1);
    if (slot == nullptr)
        return nullptr;
    // Under the allocation lock no collection can clear the link between
    // reading the hidden pointer and holding the revealed one.
    return static_cast<ScriptingObjectPtr>(GC_call_with_alloc_lock(RevealWeak, slot));
}

void ScriptingGCHandleFree(ScriptingGCHandle handle)
{
    if (handle == kScriptingGCHandleNone)
        return;
    Handles& h = GetHandles();
    uint32_t index = handle >> 1;
    if ((handle & 1u) == 0)
    {
        HandleTable& table = h.strong;
        if ((index >> kPageBits) >= table.pageCount.load(std::memory_order_acquire))
            return;  // never issued
        uint8_t* used = &table.used[index >> kPageBits][index & (kPageSize - 1)];
        if (__atomic_exchange_n(used, uint8_t(0), __ATOMIC_ACQ_REL) == 0)
            return;  // freed twice or never issued
        __atomic_store_n(&table.pages[index >> kPageBits][index & (kPageSize - 1)], static_cast<void*>(nullptr), __ATOMIC_RELEASE);
        StrongSlotCache& cache = t_StrongSlots;
        cache.slots[cache.count++] = index;
        if (cache.count == 2 * kStrongSlotBatch)
            SpillStrongSlots(h, cache, kStrongSlotBatch);
        return;
    }
    std::lock_guard<std::mutex> lock(h.mutex);
    HandleTable& table = h.weak;
    void** slot = SlotOf(table, index);
    if (slot == nullptr)
        return;  // freed twice or never issued
    GC_unregister_disappearing_link(slot);
    __atomic_store_n(&table.used[index >> kPageBits][index & (kPageSize - 1)], uint8_t(0), __ATOMIC_RELEASE);
    __atomic_store_n(slot, static_cast<void*>(nullptr), __ATOMIC_RELEASE);
    table.freeSlots.push_back(index);
}

void ScriptingCollectGarbage()
{
    ScriptRuntime::EnsureGCInitialized();
    ScriptRuntime::EnsureThreadAttached();
    GC_gcollect();
}

void ScriptingWaitForPendingFinalizers()
{
    ScriptRuntime::EnsureGCInitialized();
    FinalizerThread& f = Finalizers();
    if (!t_IsFinalizerThread)
    {
        std::unique_lock<std::mutex> lock(f.mutex);
        if (f.running)
        {
            uint64_t ticket = ++f.requested;
            f.wake.notify_one();
            f.drained.wait(lock, [&] { return f.served >= ticket || !f.running; });
            if (f.running)
                return;
        }
    }
    // No finalizer thread (runtime not started, or asked from the finalizer
    // thread itself): run them here.
    ScriptRuntime::EnsureThreadAttached();
    while (GC_should_invoke_finalizers())
        GC_invoke_finalizers();
}

bool ScriptingThreadIsAttached()
{
    return t_State.attached;
}

ScriptingThreadPtr ScriptingThreadAttach()
{
    ScriptRuntime::EnsureGCInitialized();
    if (!t_State.attached)
    {
        GC_stack_base base;
        if (GC_get_stack_base(&base) == GC_SUCCESS)
        {
            int result = GC_register_my_thread(&base);
            t_State.owned = result == GC_SUCCESS;
            t_State.attached = result == GC_SUCCESS || result == GC_DUPLICATE;
            t_Exit.armed = true;
        }
        if (!t_State.attached)
            ErrorString("The script runtime could not attach the calling thread");
    }
    return reinterpret_cast<ScriptingThreadPtr>(&t_State);
}

void ScriptingThreadAttachIfNeeded()
{
    if (!t_State.attached)
        ScriptingThreadAttach();
}

void ScriptingThreadDetachIfNeeded()
{
    // A thread once attached stays attached until it exits.
}

// ---------------------------------------------------------------------------
// Liveness walk
// ---------------------------------------------------------------------------

struct ScriptingLivenessState
{
    ScriptingClass* filter;
    int maxCount;
    ScriptingLivenessReport report;
    void* userData;
    ScriptingLivenessWorldCallback startWorld;
    std::unordered_set<const void*> visited;
    std::vector<ScriptingObjectPtr> found;
    std::unordered_set<const void*> knownClasses;
};

namespace
{
// A managed object starts a collector allocation and carries one of our
// class records after its vtable pointer.
ScriptingObjectPtr AsManagedObject(ScriptingLivenessState* s, void* candidate)
{
    void* base = GC_base(candidate);
    if (base == nullptr || GC_size(base) < sizeof(ScriptingObject))
        return nullptr;
    ScriptingObjectPtr object = static_cast<ScriptingObjectPtr>(base);
    const void* klass = *reinterpret_cast<void* const*>(static_cast<char*>(base) + sizeof(void*));
    if (s->knownClasses.count(klass) == 0)
        return nullptr;
    return object;
}

void Flush(ScriptingLivenessState* s)
{
    if (!s->found.empty())
    {
        s->report(s->found.data(), static_cast<int>(s->found.size()), s->userData);
        s->found.clear();
    }
}

void Walk(ScriptingLivenessState* s, ScriptingObjectPtr root)
{
    std::vector<ScriptingObjectPtr> stack;
    if (root != nullptr && s->visited.insert(root).second)
        stack.push_back(root);
    while (!stack.empty())
    {
        ScriptingObjectPtr object = stack.back();
        stack.pop_back();
        ScriptingClass* klass = object->GetScriptingClass();
        if (s->filter == nullptr || ScriptingClassIsSubclassOf(klass, s->filter))
        {
            s->found.push_back(object);
            if (static_cast<int>(s->found.size()) >= s->maxCount)
                Flush(s);
        }
        if (!klass->hasReferences)
            continue;
        // Conservative, like the collector: every aligned word that points
        // into a managed object is a reference.
        size_t words = GC_size(object) / sizeof(void*);
        void** begin = reinterpret_cast<void**>(object);
        for (size_t i = 2; i < words; ++i)
        {
            ScriptingObjectPtr next = begin[i] ? AsManagedObject(s, begin[i]) : nullptr;
            if (next != nullptr && s->visited.insert(next).second)
                stack.push_back(next);
        }
    }
}
}  // namespace

ScriptingLivenessState* ScriptingLivenessBegin(ScriptingClassPtr filterClass, int maxObjectCount,
    ScriptingLivenessReport report, void* userData,
    ScriptingLivenessWorldCallback stopWorld, ScriptingLivenessWorldCallback startWorld)
{
    if (report == nullptr)
        return nullptr;
    ScriptRuntime::EnsureLinked();
    ScriptingLivenessState* s = new ScriptingLivenessState();
    s->filter = filterClass;
    s->maxCount = maxObjectCount > 0 ? maxObjectCount : 1;
    s->report = report;
    s->userData = userData;
    s->startWorld = startWorld;
    ScriptRuntime::CollectClasses(s->knownClasses);
    if (stopWorld)
        stopWorld();
    GC_disable();  // nothing is freed while the walk holds raw pointers
    return s;
}

void ScriptingLivenessFromStatics(ScriptingLivenessState* state)
{
    if (state == nullptr)
        return;
    std::vector<ScriptingObjectPtr> roots;
    ScriptRuntime::CollectStaticRoots(roots);
    for (ScriptingObjectPtr root : roots)
        Walk(state, root);
}

void ScriptingLivenessFromRoot(ScriptingObjectPtr root, ScriptingLivenessState* state)
{
    if (state == nullptr || root == nullptr)
        return;
    Walk(state, root);
}

void ScriptingLivenessEnd(ScriptingLivenessState* state)
{
    if (state == nullptr)
        return;
    Flush(state);
    GC_enable();
    if (state->startWorld)
        state->startWorld();
    delete state;
}

// ---------------------------------------------------------------------------
// GC.SuppressFinalize
// ---------------------------------------------------------------------------

void ScriptGCSuppressFinalize(ScriptingObjectPtr object)
{
    // Registering no finalizer drops the one the object was allocated with.
    if (object != nullptr)
        GC_REGISTER_FINALIZER_NO_ORDER(object, nullptr, nullptr, nullptr, nullptr);
}

uint64_t GetScriptRuntimeThreadAllocationCount()
{
    return t_ScriptGCAllocationCount;
}
