#pragma once
// The particle system's cache of world-collision query results. Space is
// cut into cells (cell size s across, 4 s tall); a particle's position and
// the dominant axis and sign of its direction of travel make a 64-bit key,
// so particles moving through the same cell in the same general direction
// share one query result.
//
// The map is the engine's open-addressing hash map (core::hash_map): a new
// cache uses the shared empty bucket and allocates nothing until its first
// store (64 buckets, under the label HashMap); a live bucket stores the key's
// upper 32 bits with the two lowest bits cleared, and its home bucket is
// those upper bits shifted right by 4.
//
// Not synchronised: one cache per particle system, used by its collision stage.
#include <cstddef>
#include <cstdint>
#include "Runtime/BaseClasses/HashMap.h"
#include "Runtime/Math/Vector3.h"

class ParticleCollisionCache
{
public:
    // The stored query result, returned exactly as it was stored.
    struct Value
    {
        Vector3f point;
        Vector3f secondVector;
        int32_t firstInteger;
        int32_t secondInteger;
    };

    ParticleCollisionCache() { Init(); }

    // Empties the cache and frees its buckets: the shared empty bucket again.
    void Init();

    // Stores the value under the key of (position, direction, cellSize); a
    // value already stored under that key is overwritten. Answers 1.
    int Store(const Vector3f& position, const Vector3f& direction, const Vector3f& point, const Vector3f& secondVector,
              int32_t firstInteger, int32_t secondInteger, float cellSize);
    // Answers 1 with the outputs filled when a value is stored under the key,
    // else 0 with the outputs untouched. Never allocates.
    int Lookup(const Vector3f& position, const Vector3f& direction, Vector3f& outPoint, Vector3f& outSecondVector,
               int32_t& outFirstInteger, int32_t& outSecondInteger, float cellSize) const;

    // CityHash64 of the cell (floor(x / s), floor(y / 4s), floor(z / s) as
    // little-endian 32-bit integers, taken toward minus infinity) XOR the
    // direction code.
    static uint64_t ComputeKey(const Vector3f& position, const Vector3f& direction, float cellSize);
    // 0/1 for a dominant +x/-x, 2/3 for y, 4/5 for z (ties go to x, then y).
    static uint32_t DirectionCode(const Vector3f& direction);

    // Insertion and lookup by key, for callers that computed it already.
    // Answers whether the key was new; an existing value is left unchanged.
    bool InsertIfAbsent(uint64_t key, const Value& value);
    const Value* Find(uint64_t key) const;

    size_t GetCount() const { return m_Map.size(); }
    // 0 while the cache uses the shared empty bucket.
    size_t GetBucketCount() const { return m_Map.bucket_count(); }
    // Inserts into empty buckets left before the map grows or rehashes.
    size_t GetFreeInserts() const { return m_Map.free_slots(); }

    // The map behind the cache: the key's upper 32 bits are its hash.
    struct KeyHasher
    {
        static constexpr int kHomeShift = 4;
        constexpr uint32_t operator()(uint64_t key) const { return static_cast<uint32_t>(key >> 32); }
    };
    using Map = core::hash_map<uint64_t, Value, KeyHasher>;

private:
    Map m_Map{kMemHashMap};
};
