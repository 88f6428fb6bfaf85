#pragma once
// core::hash_map and core::hash_set: the engine's open-addressing hash
// containers. Every bucket starts with a 32-bit stored hash; 0xFFFFFFFF marks
// an empty bucket and 0xFFFFFFFE a deleted one, and a live bucket stores its
// key's hash with the low two bits cleared, so it can never equal a marker.
//
// - The capacity is a power of two; an empty container uses one shared,
//   read-only empty bucket and allocates on its first insertion (64 buckets).
// - A key's home bucket is (hash >> shift) & (capacity - 1), the shift coming
//   from the hasher (3 for integer keys, 4 for pointer keys). Probing is
//   triangular: the k-th probe moves k buckets further, wrapping around.
// - Lookups compare the stored hash, then the key, and stop at the first
//   empty bucket.
// - Insertion never overwrites: an existing key is left as it is and reported
//   as not inserted. When no free bucket is left the table is first rebuilt:
//   at the same capacity when fewer than a third of the buckets are live
//   (this drops the deleted markers), else at twice the capacity. A new entry
//   reuses the first deleted bucket met on its probe path.
// - Erasing marks the bucket deleted.
// - Iteration walks the buckets in order; it is stable while the table does
//   not change.
//
// Not synchronised. Keys and values may be any movable types; their storage
// lives inside the buckets, allocated under the container's memory label.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include "Runtime/Allocator/MemoryLabels.h"

namespace core
{
namespace hash_detail
{
inline constexpr uint32_t kEmptyHash = 0xFFFFFFFFu;
inline constexpr uint32_t kDeletedHash = 0xFFFFFFFEu;
inline constexpr uint32_t kStoredHashMask = ~3u;
inline constexpr uint32_t kMinimumBucketCount = 64;

// Bucket storage under a label; bodies in HashMap.cpp keep the allocator's
// declarations out of this header.
void* AllocateBuckets(size_t bytes, size_t alignment, MemLabelId label);
void FreeBuckets(void* buckets, MemLabelId label);

// Robert Jenkins' 32-bit integer mix.
constexpr uint32_t HashInteger(uint32_t a)
{
    a = (a + 0x7ED55D16u) + (a << 12);
    a = (a ^ 0xC761C23Cu) ^ (a >> 19);
    a = (a + 0x165667B1u) + (a << 5);
    a = (a + 0xD3A2646Cu) ^ (a << 9);
    a = (a + 0xFD7046C5u) + (a << 3);
    a = (a ^ 0xB55A4F09u) ^ (a >> 16);
    return a;
}

// The low 32 bits of the value times 0x106689D45497FDB5, cut to 32 bits.
constexpr uint32_t HashPointerBits(uint64_t bits)
{
    return static_cast<uint32_t>(static_cast<uint64_t>(static_cast<uint32_t>(bits)) * 0x106689D45497FDB5ull);
}

// 32-bit FNV-1a over the bytes of a zero-terminated text.
constexpr uint32_t HashTextFNV1a(const char* text)
{
    uint32_t h = 0x811C9DC5u;
    for (; *text != 0; ++text)
    {
        h ^= static_cast<uint8_t>(*text);
        h *= 16777619u;
    }
    return h;
}

template<typename Key, typename Value>
struct Bucket
{
    // An empty bucket; only the shared empty bucket is ever constructed.
    constexpr Bucket() : storedHash(kEmptyHash), keyStorage{}, valueStorage{} {}

    uint32_t storedHash;
    alignas(Key) unsigned char keyStorage[sizeof(Key)];
    alignas(Value) unsigned char valueStorage[sizeof(Value)];

    Key& key() { return *std::launder(reinterpret_cast<Key*>(keyStorage)); }
    const Key& key() const { return *std::launder(reinterpret_cast<const Key*>(keyStorage)); }
    Value& value() { return *std::launder(reinterpret_cast<Value*>(valueStorage)); }
    const Value& value() const { return *std::launder(reinterpret_cast<const Value*>(valueStorage)); }
};

template<typename Key>
struct Bucket<Key, void>
{
    constexpr Bucket() : storedHash(kEmptyHash), keyStorage{} {}

    uint32_t storedHash;
    alignas(Key) unsigned char keyStorage[sizeof(Key)];

    Key& key() { return *std::launder(reinterpret_cast<Key*>(keyStorage)); }
    const Key& key() const { return *std::launder(reinterpret_cast<const Key*>(keyStorage)); }
};
template<typename Value, bool Const>
struct ValueReference
{
    using type = std::conditional_t<Const, const Value&, Value&>;
};
template<bool Const>
struct ValueReference<void, Const>
{
    using type = int;
};
} // namespace hash_detail

// Hashers: a call operator giving the 32-bit hash and the home-bucket shift.
template<typename T, typename Enable = void>
struct hash;

template<typename T>
struct hash<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) <= 4>>
{
    static constexpr int kHomeShift = 3;
    constexpr uint32_t operator()(T value) const { return hash_detail::HashInteger(static_cast<uint32_t>(value)); }
};

template<typename T>
struct hash<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 8>>
{
    static constexpr int kHomeShift = 4;
    constexpr uint32_t operator()(T value) const { return hash_detail::HashPointerBits(static_cast<uint64_t>(value)); }
};

template<typename T>
struct hash<T*, void>
{
    static constexpr int kHomeShift = 4;
    uint32_t operator()(const T* value) const
    {
        return hash_detail::HashPointerBits(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(value)));
    }
};

// Zero-terminated texts compared by content.
struct hash_cstring
{
    static constexpr int kHomeShift = 3;
    constexpr uint32_t operator()(const char* text) const { return hash_detail::HashTextFNV1a(text); }
};
struct equal_cstring
{
    bool operator()(const char* a, const char* b) const { return std::strcmp(a, b) == 0; }
};

template<typename T>
struct equal_to
{
    bool operator()(const T& a, const T& b) const { return a == b; }
};

// The shared table behind both containers; `Value` is void for sets.
template<typename Key, typename Value, typename Hasher, typename Equal>
class hash_table
{
    using Bucket = hash_detail::Bucket<Key, Value>;
    static constexpr bool kIsSet = std::is_void_v<Value>;

public:
    template<bool Const>
    class iterator_base
    {
    public:
        using BucketPtr = std::conditional_t<Const, const Bucket*, Bucket*>;

        iterator_base() = default;
        iterator_base(BucketPtr bucket, BucketPtr end) : m_Bucket(bucket), m_End(end) { SkipFree(); }
        // A const iterator from a mutable one.
        template<bool C = Const, typename = std::enable_if_t<C>>
        iterator_base(const iterator_base<false>& other) : m_Bucket(other.bucket()), m_End(other.bucket_end()) {}

        decltype(auto) key() const { return m_Bucket->key(); }
        template<bool S = kIsSet, typename = std::enable_if_t<!S>>
        decltype(auto) value() const { return m_Bucket->value(); }

        // Sets dereference to the key; maps to a {first, second} pair of references.
        decltype(auto) operator*() const
        {
            if constexpr (kIsSet)
                return static_cast<const Key&>(m_Bucket->key());
            else
                return Reference{m_Bucket->key(), m_Bucket->value()};
        }
        auto operator->() const
        {
            if constexpr (kIsSet)
                return &m_Bucket->key();
            else
                return ArrowProxy{Reference{m_Bucket->key(), m_Bucket->value()}};
        }

        iterator_base& operator++()
        {
            ++m_Bucket;
            SkipFree();
            return *this;
        }
        bool operator==(const iterator_base& o) const { return m_Bucket == o.m_Bucket; }
        bool operator!=(const iterator_base& o) const { return m_Bucket != o.m_Bucket; }

        BucketPtr bucket() const { return m_Bucket; }
        BucketPtr bucket_end() const { return m_End; }

    private:
        using ValueRef = typename hash_detail::ValueReference<Value, Const>::type;
        struct Reference
        {
            const Key& first;
            ValueRef second;
        };
        struct ArrowProxy
        {
            Reference reference;
            const Reference* operator->() const { return &reference; }
        };

        void SkipFree()
        {
            while (m_Bucket != m_End && m_Bucket->storedHash >= hash_detail::kDeletedHash)
                ++m_Bucket;
        }

        BucketPtr m_Bucket = nullptr;
        BucketPtr m_End = nullptr;
    };
    using iterator = iterator_base<false>;
    using const_iterator = iterator_base<true>;

    explicit hash_table(MemLabelId label = MemLabelId(kMemHashMapId)) : m_Buckets(EmptyBuckets()), m_Label(label) {}
    hash_table(const hash_table&) = delete;
    hash_table& operator=(const hash_table&) = delete;
    hash_table(hash_table&& other) noexcept : hash_table(other.m_Label) { swap(other); }
    hash_table& operator=(hash_table&& other) noexcept
    {
        if (this != &other)
        {
            clear_dealloc();
            swap(other);
        }
        return *this;
    }
    ~hash_table() { clear_dealloc(); }

    void swap(hash_table& other) noexcept
    {
        std::swap(m_Buckets, other.m_Buckets);
        std::swap(m_Mask, other.m_Mask);
        std::swap(m_Size, other.m_Size);
        std::swap(m_Free, other.m_Free);
        std::swap(m_Label, other.m_Label);
    }

    size_t size() const { return m_Size; }
    bool empty() const { return m_Size == 0; }
    // Number of buckets; 0 while the table uses the shared empty bucket.
    size_t bucket_count() const { return IsShared() ? 0 : static_cast<size_t>(m_Mask) + 1; }
    // Buckets still empty and available before the next rebuild.
    size_t free_slots() const { return m_Free; }
    MemLabelId get_memory_label() const { return m_Label; }

    iterator begin() { return iterator(m_Buckets, m_Buckets + bucket_count()); }
    iterator end() { return iterator(m_Buckets + bucket_count(), m_Buckets + bucket_count()); }
    const_iterator begin() const { return const_iterator(m_Buckets, m_Buckets + bucket_count()); }
    const_iterator end() const { return const_iterator(m_Buckets + bucket_count(), m_Buckets + bucket_count()); }

    iterator find(const Key& key)
    {
        Bucket* b = FindBucket(key);
        return b != nullptr ? iterator(b, m_Buckets + bucket_count()) : end();
    }
    const_iterator find(const Key& key) const
    {
        const Bucket* b = const_cast<hash_table*>(this)->FindBucket(key);
        return b != nullptr ? const_iterator(b, m_Buckets + bucket_count()) : end();
    }
    bool contains(const Key& key) const { return const_cast<hash_table*>(this)->FindBucket(key) != nullptr; }

    // Rebuilds the table with at least `count` buckets (rounded up to a power
    // of two). Never shrinks below what the live entries need.
    void resize_buckets(size_t count)
    {
        size_t capacity = hash_detail::kMinimumBucketCount;
        while (capacity < count || capacity * 2 / 3 <= m_Size)
            capacity *= 2;
        if (capacity != bucket_count())
            Rebuild(capacity);
    }

    // Destroys every entry and frees the buckets.
    void clear_dealloc()
    {
        if (IsShared())
            return;
        const size_t count = bucket_count();
        for (size_t i = 0; i < count; ++i)
            if (m_Buckets[i].storedHash < hash_detail::kDeletedHash)
                DestroyEntry(m_Buckets[i]);
        hash_detail::FreeBuckets(m_Buckets, m_Label);
        m_Buckets = EmptyBuckets();
        m_Mask = 0;
        m_Size = 0;
        m_Free = 0;
    }
    void clear() { clear_dealloc(); }

    size_t erase(const Key& key)
    {
        Bucket* b = FindBucket(key);
        if (b == nullptr)
            return 0;
        EraseBucket(*b);
        return 1;
    }
    void erase(iterator position) { EraseBucket(*position.bucket()); }

protected:
    // Finds `key` or makes a bucket for it; `make` constructs key (and value)
    // in the bucket's storage. Answers the bucket and whether it is new.
    template<typename Make>
    std::pair<Bucket*, bool> FindOrInsert(const Key& key, Make&& make)
    {
        if (m_Free == 0)
            Grow();
        const uint32_t h = StoredHash(key);
        uint32_t pos = Home(h);
        Bucket* firstDeleted = nullptr;
        for (uint32_t k = 1;; ++k)
        {
            Bucket& b = m_Buckets[pos];
            if (b.storedHash == h && m_Equal(b.key(), key))
                return {&b, false};
            if (b.storedHash == hash_detail::kDeletedHash)
            {
                if (firstDeleted == nullptr)
                    firstDeleted = &b;
            }
            else if (b.storedHash == hash_detail::kEmptyHash)
            {
                Bucket* target = &b;
                if (firstDeleted != nullptr)
                    target = firstDeleted;
                else
                    --m_Free;
                make(*target);
                target->storedHash = h;
                ++m_Size;
                return {target, true};
            }
            pos = (pos + k) & m_Mask;
        }
    }

    iterator MakeIterator(Bucket* b) { return iterator(b, m_Buckets + bucket_count()); }

private:
    static Bucket* EmptyBuckets()
    {
        // One bucket whose hash reads empty; never written, never freed.
        static constexpr Bucket s_Empty{};
        return const_cast<Bucket*>(&s_Empty);
    }
    bool IsShared() const { return m_Buckets == EmptyBuckets(); }

    uint32_t StoredHash(const Key& key) const { return m_Hasher(key) & hash_detail::kStoredHashMask; }
    uint32_t Home(uint32_t storedHash) const { return (storedHash >> Hasher::kHomeShift) & m_Mask; }

    Bucket* FindBucket(const Key& key)
    {
        if (m_Size == 0)
            return nullptr;
        const uint32_t h = StoredHash(key);
        uint32_t pos = Home(h);
        for (uint32_t k = 1;; ++k)
        {
            Bucket& b = m_Buckets[pos];
            if (b.storedHash == h && m_Equal(b.key(), key))
                return &b;
            if (b.storedHash == hash_detail::kEmptyHash)
                return nullptr;
            pos = (pos + k) & m_Mask;
        }
    }

    static void DestroyEntry(Bucket& b)
    {
        b.key().~Key();
        if constexpr (!kIsSet)
            b.value().~Value();
    }

    void EraseBucket(Bucket& b)
    {
        DestroyEntry(b);
        b.storedHash = hash_detail::kDeletedHash;
        --m_Size;
    }

    void Grow()
    {
        const size_t capacity = bucket_count();
        if (capacity == 0)
            Rebuild(hash_detail::kMinimumBucketCount);
        else if (2 * static_cast<size_t>(m_Size) < capacity * 2 / 3)
            Rebuild(capacity);
        else
            Rebuild(capacity * 2);
    }

    void Rebuild(size_t capacity)
    {
        Bucket* fresh = static_cast<Bucket*>(
            hash_detail::AllocateBuckets(capacity * sizeof(Bucket), alignof(Bucket) < 16 ? 16 : alignof(Bucket), m_Label));
        for (size_t i = 0; i < capacity; ++i)
            fresh[i].storedHash = hash_detail::kEmptyHash;
        const uint32_t mask = static_cast<uint32_t>(capacity - 1);
        const size_t oldCount = bucket_count();
        for (size_t i = 0; i < oldCount; ++i)
        {
            Bucket& old = m_Buckets[i];
            if (old.storedHash >= hash_detail::kDeletedHash)
                continue;
            uint32_t pos = (old.storedHash >> Hasher::kHomeShift) & mask;
            for (uint32_t k = 1; fresh[pos].storedHash != hash_detail::kEmptyHash; ++k)
                pos = (pos + k) & mask;
            Bucket& target = fresh[pos];
            target.storedHash = old.storedHash;
            new (target.keyStorage) Key(std::move(old.key()));
            if constexpr (!kIsSet)
                new (target.valueStorage) Value(std::move(old.value()));
            DestroyEntry(old);
        }
        if (!IsShared())
            hash_detail::FreeBuckets(m_Buckets, m_Label);
        m_Buckets = fresh;
        m_Mask = mask;
        m_Free = static_cast<uint32_t>(capacity * 2 / 3) - m_Size;
    }

    Bucket* m_Buckets;
    uint32_t m_Mask = 0;
    uint32_t m_Size = 0;
    uint32_t m_Free = 0;
    MemLabelId m_Label;
    [[no_unique_address]] Hasher m_Hasher;
    [[no_unique_address]] Equal m_Equal;
};

template<typename Key, typename Value, typename Hasher = core::hash<Key>, typename Equal = core::equal_to<Key>>
class hash_map : public hash_table<Key, Value, Hasher, Equal>
{
    using Base = hash_table<Key, Value, Hasher, Equal>;

public:
    using typename Base::iterator;
    using Base::Base;

    // Inserts (key, value) unless the key is present; the present entry is
    // left unchanged. Answers the entry and whether it was inserted.
    std::pair<iterator, bool> insert(const Key& key, const Value& value)
    {
        auto r = this->FindOrInsert(key, [&](auto& b) {
            new (b.keyStorage) Key(key);
            new (b.valueStorage) Value(value);
        });
        return {this->MakeIterator(r.first), r.second};
    }
    // The value of `key`, inserted value-initialised when absent.
    Value& operator[](const Key& key)
    {
        auto r = this->FindOrInsert(key, [&](auto& b) {
            new (b.keyStorage) Key(key);
            new (b.valueStorage) Value();
        });
        return r.first->value();
    }
};

template<typename Key, typename Hasher = core::hash<Key>, typename Equal = core::equal_to<Key>>
class hash_set : public hash_table<Key, void, Hasher, Equal>
{
    using Base = hash_table<Key, void, Hasher, Equal>;

public:
    using typename Base::iterator;
    using Base::Base;

    std::pair<iterator, bool> insert(const Key& key)
    {
        auto r = this->FindOrInsert(key, [&](auto& b) { new (b.keyStorage) Key(key); });
        return {this->MakeIterator(r.first), r.second};
    }
};
} // namespace core
