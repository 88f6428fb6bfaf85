#pragma once
// The class library's generic collections as script code uses them:
// System.Collections.Generic.List<T> (the layout is ScriptingListOf<T>,
// ScriptingObject.h) with its everyday operations, and
// System.Collections.Generic.Dictionary<TKey, TValue> with an optional key
// comparer. Everything lives in managed memory: the items, keys and values
// sit in managed arrays that the collector scans, so references kept in
// these collections keep their objects alive.
//
//   ScriptingListOf<int32_t>* keys = ScriptListNew<int32_t>(8);      // new List<int>(8)
//   ScriptListAdd(keys, 3);
//   auto* table = ScriptNew<ScriptingDictionaryOf<SceneId, ScriptingObject*>>();
//   table->Construct(10, nullptr);                                    // new Dictionary<SceneId, object>(10, null)
//   table->Add(SceneId::Title, state);                                // ArgumentException for a taken key
//
// Each instance the program uses is registered once per executable:
// NUVEX_SCRIPT_LIST(E) (ScriptClass.h) and NUVEX_SCRIPT_DICTIONARY(K, V)
// below. Reference element types share the instance over ScriptingObject*
// where the class library would share the code over System.__Canon.
//
// Default comparison (a null comparer, EqualityComparer<T>.Default):
// integers and enumerations by value, floats by ScriptSingleEquals /
// ScriptDoubleEquals, references by Object.Equals and Object.GetHashCode.
// Main-thread use, like the class library's: nothing here takes a lock.
#include <cstdint>
#include <cstring>
#include <type_traits>
#include "Runtime/Scripting/ScriptClass.h"
#include "Runtime/Scripting/ScriptClassLibrary.h"

// Exceptions of the collections, raised with the class library's texts.
// ArgumentOutOfRangeException for `paramName`.
[[noreturn]] void ScriptCollectionsRaiseOutOfRange(const char* paramName);
// ArgumentException "An item with the same key has already been added. Key: <key>".
[[noreturn]] void ScriptCollectionsRaiseDuplicateKey(ScriptingObjectPtr boxedKey);
// Object.GetHashCode and Object.Equals of references (ScriptSystemTypes.h);
// declared here so that this header stays light.
int32_t ScriptObjectGetHashCode(ScriptingObjectPtr object);

// System.Collections.Generic.IEqualityComparer<K>: a script interface that a
// comparer class adds as a further base.
template<class K>
class ScriptingEqualityComparer
{
public:
    virtual bool Equals(K a, K b) = 0;
    virtual int32_t GetHashCode(K key) = 0;

protected:
    ~ScriptingEqualityComparer() = default;
};

namespace ScriptingCollectionsDetail
{
template<class T>
constexpr bool kIsReference = std::is_pointer_v<T> && std::is_base_of_v<ScriptingObject, std::remove_cv_t<std::remove_pointer_t<T>>>;

template<class T>
inline bool DefaultEquals(const T& a, const T& b)
{
    if constexpr (kIsReference<T>)
        return ScriptObjectEquals(a, b);
    else if constexpr (std::is_same_v<T, float>)
        return ScriptSingleEquals(a, b);
    else if constexpr (std::is_same_v<T, double>)
        return ScriptDoubleEquals(a, b);
    else
        return a == b;
}

template<class T>
inline int32_t DefaultHash(const T& value)
{
    if constexpr (kIsReference<T>)
        return ScriptObjectGetHashCode(value);
    else if constexpr (std::is_enum_v<T>)
        return DefaultHash(static_cast<std::underlying_type_t<T>>(value));
    else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4)
        return static_cast<int32_t>(value);
    else if constexpr (std::is_integral_v<T>)
        return static_cast<int32_t>(static_cast<uint64_t>(value) ^ (static_cast<uint64_t>(value) >> 32));
    else
        static_assert(std::is_integral_v<T> || std::is_enum_v<T> || kIsReference<T>, "no default hash for this key type");
}

// The capacity after growing to hold at least `needed` items: double, at
// least 4 (the class library's rule).
inline int32_t GrownCapacity(int32_t current, int32_t needed)
{
    int64_t grown = current == 0 ? 4 : static_cast<int64_t>(current) * 2;
    if (grown > 0x7FFFFFC7)
        grown = 0x7FFFFFC7;
    return grown < needed ? needed : static_cast<int32_t>(grown);
}

// Heap sort in place: bounded whatever the comparison answers (an
// inconsistent comparison gives some order, never an access outside the
// range), and every element stays in the collector-scanned array or on
// the stack while the comparison runs.
template<class T, class Less>
void SiftDown(T* items, int32_t root, int32_t count, Less& less)
{
    for (;;)
    {
        int32_t child = root * 2 + 1;
        if (child >= count)
            return;
        if (child + 1 < count && less(items[child], items[child + 1]))
            ++child;
        if (!less(items[root], items[child]))
            return;
        T swapped = items[root];
        items[root] = items[child];
        items[child] = swapped;
        root = child;
    }
}

template<class T, class Less>
void HeapSort(T* items, int32_t count, Less& less)
{
    for (int32_t i = count / 2 - 1; i >= 0; --i)
        SiftDown(items, i, count, less);
    for (int32_t end = count - 1; end > 0; --end)
    {
        T swapped = items[0];
        items[0] = items[end];
        items[end] = swapped;
        SiftDown(items, 0, end, less);
    }
}
}  // namespace ScriptingCollectionsDetail

// ---------------------------------------------------------------------------
// List<T>
// ---------------------------------------------------------------------------

// new List<T>(capacity): an item array of that length (none for 0);
// ArgumentOutOfRangeException ("capacity") below 0.
template<class E>
ScriptingListOf<E>* ScriptListNew(int32_t capacity)
{
    if (capacity < 0)
        ScriptCollectionsRaiseOutOfRange("capacity");
    ScriptingListOf<E>* list = ScriptNew<ScriptingListOf<E>>();
    list->m_Items = capacity > 0 ? ScriptNewArray<E>(capacity) : nullptr;
    return list;
}

template<class E>
inline int32_t ScriptListCount(ScriptingListOf<E>* list)
{
    return ScriptNotNull(list)->m_Size;
}

template<class E>
inline int32_t ScriptListCapacity(ScriptingListOf<E>* list)
{
    return ScriptNotNull(list)->m_Items != nullptr ? list->m_Items->Length() : 0;
}

// list[index]; ArgumentOutOfRangeException ("index") outside 0 to Count - 1.
template<class E>
E ScriptListGet(ScriptingListOf<E>* list, int32_t index)
{
    ScriptNotNull(list);
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(list->m_Size))
        ScriptCollectionsRaiseOutOfRange("index");
    return list->m_Items->Begin()[index];
}

template<class E>
void ScriptListSet(ScriptingListOf<E>* list, int32_t index, E value)
{
    ScriptNotNull(list);
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(list->m_Size))
        ScriptCollectionsRaiseOutOfRange("index");
    list->m_Items->Begin()[index] = value;
    ++list->m_Version;
}

template<class E>
void ScriptListAdd(ScriptingListOf<E>* list, E value)
{
    ScriptNotNull(list);
    const int32_t capacity = list->m_Items != nullptr ? list->m_Items->Length() : 0;
    if (list->m_Size == capacity)
    {
        ScriptingArrayOf<E>* grown = ScriptNewArray<E>(ScriptingCollectionsDetail::GrownCapacity(capacity, list->m_Size + 1));
        if (list->m_Size > 0)
            memcpy(static_cast<void*>(grown->Begin()), list->m_Items->Begin(), sizeof(E) * static_cast<size_t>(list->m_Size));
        list->m_Items = grown;
    }
    list->m_Items->Begin()[list->m_Size] = value;
    ++list->m_Size;
    ++list->m_Version;
}

// Removes the item at index; ArgumentOutOfRangeException ("index") outside
// 0 to Count - 1. The freed slot is cleared so that it keeps nothing alive.
template<class E>
void ScriptListRemoveAt(ScriptingListOf<E>* list, int32_t index)
{
    ScriptNotNull(list);
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(list->m_Size))
        ScriptCollectionsRaiseOutOfRange("index");
    E* items = list->m_Items->Begin();
    --list->m_Size;
    if (index < list->m_Size)
        memmove(static_cast<void*>(items + index), items + index + 1, sizeof(E) * static_cast<size_t>(list->m_Size - index));
    items[list->m_Size] = E{};
    ++list->m_Version;
}

// The index of the first item equal to value (default comparison), -1 when none.
template<class E>
int32_t ScriptListIndexOf(ScriptingListOf<E>* list, E value)
{
    ScriptNotNull(list);
    for (int32_t i = 0; i < list->m_Size; ++i)
        if (ScriptingCollectionsDetail::DefaultEquals(list->m_Items->Begin()[i], value))
            return i;
    return -1;
}

// Removes the first item equal to value; whether there was one.
template<class E>
bool ScriptListRemove(ScriptingListOf<E>* list, E value)
{
    const int32_t index = ScriptListIndexOf(list, value);
    if (index < 0)
        return false;
    ScriptListRemoveAt(list, index);
    return true;
}

// Empties the list; the item array (the capacity) stays, cleared.
template<class E>
void ScriptListClear(ScriptingListOf<E>* list)
{
    ScriptNotNull(list);
    if (list->m_Size > 0)
        memset(static_cast<void*>(list->m_Items->Begin()), 0, sizeof(E) * static_cast<size_t>(list->m_Size));
    list->m_Size = 0;
    ++list->m_Version;
}

// List<T>.Sort(Comparison<T>): `compare(a, b)` answers below 0, 0 or above
// 0. Unstable, as the class library's sort; the comparison's exceptions
// propagate with the items in some order.
template<class E, class Compare>
void ScriptListSort(ScriptingListOf<E>* list, Compare compare)
{
    ScriptNotNull(list);
    if (list->m_Size > 1)
    {
        auto less = [&compare](const E& a, const E& b) { return compare(a, b) < 0; };
        ScriptingCollectionsDetail::HeapSort(list->m_Items->Begin(), list->m_Size, less);
    }
    ++list->m_Version;
}

// ---------------------------------------------------------------------------
// Dictionary<K, V>
// ---------------------------------------------------------------------------

// The class library's hash table: buckets hold 1 + the index of their first
// entry (0 for none), entries chain through m_Next; removed entries form a
// free list. K is an integer, an enumeration or a reference; V anything a
// managed array holds.
template<class K, class V>
class ScriptingDictionaryOf : public ScriptingObject
{
public:
    ScriptingArrayOf<int32_t>* m_Buckets;
    ScriptingArrayOf<int32_t>* m_HashCodes;  // -1 for a free entry
    ScriptingArrayOf<int32_t>* m_Next;
    ScriptingArrayOf<K>* m_Keys;
    ScriptingArrayOf<V>* m_Values;
    int32_t m_Count;      // entries used so far, free ones included
    int32_t m_FreeList;   // first free entry, -1 when none
    int32_t m_FreeCount;
    int32_t m_Version;
    ScriptingObject* m_Comparer;                  // null: the default comparison
    ScriptingEqualityComparer<K>* m_ComparerView;  // m_Comparer seen as the interface

    // new Dictionary<K, V>(capacity, comparer): ArgumentOutOfRangeException
    // ("capacity") below 0; InvalidCastException when the comparer does not
    // implement IEqualityComparer<K>.
    void Construct(int32_t capacity, ScriptingObject* comparer)
    {
        if (capacity < 0)
            ScriptCollectionsRaiseOutOfRange("capacity");
        m_FreeList = -1;
        m_Comparer = comparer;
        m_ComparerView = nullptr;
        if (comparer != nullptr)
        {
            m_ComparerView = dynamic_cast<ScriptingEqualityComparer<K>*>(comparer);
            if (m_ComparerView == nullptr)
                ScriptingRaiseCorlibException("System", "InvalidCastException", "Specified cast is not valid.");
        }
        if (capacity > 0)
            Allocate(capacity);
    }
    void Construct() { Construct(0, nullptr); }

    int32_t get_Count() const { return m_Count - m_FreeCount; }
    // The capacity of the entry table (0 before the first entry).
    int32_t EntryCapacity() const { return m_Keys != nullptr ? m_Keys->Length() : 0; }

    // ArgumentException for a key already present (the table is unchanged);
    // ArgumentNullException ("key") for a null reference key.
    void Add(K key, V value) { Insert(key, value, true); }
    // this[key] = value: adds or replaces.
    void Set(K key, V value) { Insert(key, value, false); }

    bool TryGetValue(K key, V& value)
    {
        const int32_t entry = FindEntry(key);
        if (entry < 0)
        {
            value = V{};
            return false;
        }
        value = m_Values->Begin()[entry];
        return true;
    }
    bool ContainsKey(K key) { return FindEntry(key) >= 0; }

    bool Remove(K key)
    {
        CheckKey(key);
        if (m_Buckets == nullptr)
            return false;
        const int32_t hash = HashOf(key);
        int32_t& head = m_Buckets->Begin()[Bucket(hash)];
        int32_t last = -1;
        for (int32_t i = head - 1; i >= 0; last = i, i = m_Next->Begin()[i])
        {
            if (m_HashCodes->Begin()[i] != hash || !KeysEqual(m_Keys->Begin()[i], key))
                continue;
            if (last < 0)
                head = m_Next->Begin()[i] + 1;
            else
                m_Next->Begin()[last] = m_Next->Begin()[i];
            m_HashCodes->Begin()[i] = -1;
            m_Next->Begin()[i] = m_FreeList;
            m_Keys->Begin()[i] = K{};
            m_Values->Begin()[i] = V{};
            m_FreeList = i;
            ++m_FreeCount;
            ++m_Version;
            return true;
        }
        return false;
    }

    // Empties the table; the capacity stays.
    void Clear()
    {
        if (m_Count > 0)
        {
            const size_t buckets = static_cast<size_t>(m_Buckets->Length());
            memset(static_cast<void*>(m_Buckets->Begin()), 0, sizeof(int32_t) * buckets);
            memset(static_cast<void*>(m_Keys->Begin()), 0, sizeof(K) * static_cast<size_t>(m_Count));
            memset(static_cast<void*>(m_Values->Begin()), 0, sizeof(V) * static_cast<size_t>(m_Count));
            m_Count = 0;
            m_FreeList = -1;
            m_FreeCount = 0;
        }
        ++m_Version;
    }

    // Visits every entry in entry order: visit(key, value).
    template<class Visit>
    void ForEach(Visit visit)
    {
        for (int32_t i = 0; i < m_Count; ++i)
            if (m_HashCodes->Begin()[i] >= 0)
                visit(m_Keys->Begin()[i], m_Values->Begin()[i]);
    }

private:
    void CheckKey(const K& key)
    {
        if constexpr (ScriptingCollectionsDetail::kIsReference<K>)
            if (key == nullptr)
                ScriptingRaiseArgumentNullException("key");
        (void)key;
    }
    int32_t HashOf(const K& key)
    {
        const int32_t hash = m_ComparerView != nullptr ? m_ComparerView->GetHashCode(key) : ScriptingCollectionsDetail::DefaultHash(key);
        return hash & 0x7FFFFFFF;
    }
    bool KeysEqual(const K& a, const K& b)
    {
        return m_ComparerView != nullptr ? m_ComparerView->Equals(a, b) : ScriptingCollectionsDetail::DefaultEquals(a, b);
    }
    int32_t Bucket(int32_t hash) const { return hash % m_Buckets->Length(); }

    int32_t FindEntry(const K& key)
    {
        CheckKey(key);
        if (m_Buckets == nullptr)
            return -1;
        const int32_t hash = HashOf(key);
        for (int32_t i = m_Buckets->Begin()[Bucket(hash)] - 1; i >= 0; i = m_Next->Begin()[i])
            if (m_HashCodes->Begin()[i] == hash && KeysEqual(m_Keys->Begin()[i], key))
                return i;
        return -1;
    }

    void Allocate(int32_t capacity)
    {
        m_Buckets = ScriptNewArray<int32_t>(capacity);
        m_HashCodes = ScriptNewArray<int32_t>(capacity);
        m_Next = ScriptNewArray<int32_t>(capacity);
        m_Keys = ScriptNewArray<K>(capacity);
        m_Values = ScriptNewArray<V>(capacity);
    }

    void Grow()
    {
        const int32_t size = ScriptingCollectionsDetail::GrownCapacity(m_Count, m_Count + 1);
        // Every array is complete before the first is replaced: an
        // allocation failure leaves the table as it was.
        ScriptingArrayOf<int32_t>* buckets = ScriptNewArray<int32_t>(size);
        ScriptingArrayOf<int32_t>* hashCodes = ScriptNewArray<int32_t>(size);
        ScriptingArrayOf<int32_t>* next = ScriptNewArray<int32_t>(size);
        ScriptingArrayOf<K>* keys = ScriptNewArray<K>(size);
        ScriptingArrayOf<V>* values = ScriptNewArray<V>(size);
        memcpy(static_cast<void*>(hashCodes->Begin()), m_HashCodes->Begin(), sizeof(int32_t) * static_cast<size_t>(m_Count));
        memcpy(static_cast<void*>(keys->Begin()), m_Keys->Begin(), sizeof(K) * static_cast<size_t>(m_Count));
        memcpy(static_cast<void*>(values->Begin()), m_Values->Begin(), sizeof(V) * static_cast<size_t>(m_Count));
        for (int32_t i = 0; i < m_Count; ++i)
        {
            const int32_t bucket = hashCodes->Begin()[i] % size;
            next->Begin()[i] = buckets->Begin()[bucket] - 1;
            buckets->Begin()[bucket] = i + 1;
        }
        m_Buckets = buckets;
        m_HashCodes = hashCodes;
        m_Next = next;
        m_Keys = keys;
        m_Values = values;
    }

    void Insert(const K& key, const V& value, bool add)
    {
        CheckKey(key);
        if (m_Buckets == nullptr)
            Allocate(3);
        const int32_t hash = HashOf(key);
        for (int32_t i = m_Buckets->Begin()[Bucket(hash)] - 1; i >= 0; i = m_Next->Begin()[i])
        {
            if (m_HashCodes->Begin()[i] != hash || !KeysEqual(m_Keys->Begin()[i], key))
                continue;
            if (add)
                ScriptCollectionsRaiseDuplicateKey(BoxKey(key));
            m_Values->Begin()[i] = value;
            ++m_Version;
            return;
        }
        int32_t index;
        if (m_FreeCount > 0)
        {
            index = m_FreeList;
            m_FreeList = m_Next->Begin()[index];
            --m_FreeCount;
        }
        else
        {
            if (m_Count == m_Keys->Length())
                Grow();
            index = m_Count++;
        }
        int32_t& head = m_Buckets->Begin()[Bucket(hash)];
        m_HashCodes->Begin()[index] = hash;
        m_Next->Begin()[index] = head - 1;
        m_Keys->Begin()[index] = key;
        m_Values->Begin()[index] = value;
        head = index + 1;
        ++m_Version;
    }

    static ScriptingObjectPtr BoxKey(const K& key)
    {
        if constexpr (ScriptingCollectionsDetail::kIsReference<K>)
            return key;
        else
            return ScriptBox(key);
    }
};

namespace ScriptingCollectionsDetail
{
template<class K, class V>
bool RegisterDictionary()
{
    using D = ScriptingDictionaryOf<K, V>;
    const void* key = ScriptingKeyOf<D>();
    ScriptingRegisterClass(ScriptingDetail::ClassRegistration<D, ScriptingObject>("mscorlib.dll", "System.Collections.Generic", "Dictionary`2",
        kScriptingClassPublic | kScriptingClassSerializable | kScriptingClassGenericInstance));
    ScriptingRegisterField(ScriptingFieldRegistration{key, "_buckets", &ScriptingTypeOf<ScriptingArrayOf<int32_t>*>::Resolve,
        NUVEX_SCRIPT_OFFSETOF(D, m_Buckets), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{key, "_keys", &ScriptingTypeOf<ScriptingArrayOf<K>*>::Resolve,
        NUVEX_SCRIPT_OFFSETOF(D, m_Keys), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{key, "_values", &ScriptingTypeOf<ScriptingArrayOf<V>*>::Resolve,
        NUVEX_SCRIPT_OFFSETOF(D, m_Values), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{key, "_count", &ScriptingTypeOf<int32_t>::Resolve,
        NUVEX_SCRIPT_OFFSETOF(D, m_Count), kScriptingFieldPrivate, nullptr});
    ScriptingRegisterField(ScriptingFieldRegistration{key, "_comparer", &ScriptingTypeOf<ScriptingObject*>::Resolve,
        NUVEX_SCRIPT_OFFSETOF(D, m_Comparer), kScriptingFieldPrivate, nullptr});
    return true;
}
}  // namespace ScriptingCollectionsDetail

// Registers Dictionary<K, V> ("Dictionary`2" of the core library) for one
// pair of C++ types; once per executable, in one .cpp.
#define NUVEX_SCRIPT_DICTIONARY(K, V) \
    [[maybe_unused]] static const bool NUVEX_SCRIPT_CONCAT(s_ScriptDictionaryRegistrar, __COUNTER__) = \
        ScriptingCollectionsDetail::RegisterDictionary<K, V>()
