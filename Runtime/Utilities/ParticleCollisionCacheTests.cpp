#include "Runtime/Utilities/ParticleCollisionCache.h"
#include <gtest/gtest.h>
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Utilities/CityHash.h"

namespace
{
constexpr float kCollisionCell = 2.0f;

// The key of a cell and direction code, computed the documented way.
uint64_t CollisionKeyOfCell(int32_t x, int32_t y, int32_t z, uint32_t code)
{
    const int32_t cell[3] = {x, y, z};
    return CityHash64(reinterpret_cast<const char*>(cell), sizeof(cell)) ^ code; // little-endian machine
}

ParticleCollisionCache::Value CollisionValue(int32_t n)
{
    return {Vector3f(1.0f * n, 2.0f, 3.0f), Vector3f(0.0f, 1.0f, 0.0f), n, -n};
}
} // namespace

TEST(ParticleCollisionCache, KeysQuantiseCellsFourTimesTallerThanWideTowardMinusInfinity)
{
    const Vector3f up(0, 1, 0);
    struct Row
    {
        Vector3f position;
        int32_t x, y, z;
    };
    const Row rows[] = {
        {{0.5f * kCollisionCell, 0, 0}, 0, 0, 0},
        {{-0.5f * kCollisionCell, 0, 0}, -1, 0, 0},
        {{1.5f * kCollisionCell, 3.9f * kCollisionCell, 0}, 1, 0, 0},
        {{0, 4.1f * kCollisionCell, 0}, 0, 1, 0},
        {{0, -0.1f * kCollisionCell, 0}, 0, -1, 0},
        {{0, 0, -2.5f * kCollisionCell}, 0, 0, -3},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParticleCollisionCache::ComputeKey(r.position, up, kCollisionCell), CollisionKeyOfCell(r.x, r.y, r.z, 2))
            << r.position.x << ", " << r.position.y << ", " << r.position.z;
}

TEST(ParticleCollisionCache, DirectionCodesFollowTheDominantAxisAndSign)
{
    struct Row
    {
        Vector3f direction;
        uint32_t code;
    };
    const Row rows[] = {
        {{1, 0.5f, -0.5f}, 0}, {{-1, 0.5f, 0.5f}, 1}, {{0.1f, 2, 1}, 2}, {{0.1f, -2, 1}, 3},
        {{0.1f, 0.2f, 3}, 4},  {{0.1f, 0.2f, -3}, 5}, {{1, 1, 1}, 0} /* ties go to x */,
        {{0, 1, -1}, 2} /* then y */, {{0, 0, 0}, 1} /* zero is not positive */,
    };
    for (const Row& r : rows)
        EXPECT_EQ(ParticleCollisionCache::DirectionCode(r.direction), r.code)
            << r.direction.x << ", " << r.direction.y << ", " << r.direction.z;

    const Vector3f p(0.3f, 0.3f, 0.3f), q(0.7f, 0.9f, 0.1f);
    EXPECT_EQ(ParticleCollisionCache::ComputeKey(p, Vector3f(1, 0.2f, 0), 1.0f),
              ParticleCollisionCache::ComputeKey(q, Vector3f(5, -3, 1), 1.0f))
        << "same cell, same dominant axis and sign";
    EXPECT_NE(ParticleCollisionCache::ComputeKey(p, Vector3f(1, 0, 0), 1.0f),
              ParticleCollisionCache::ComputeKey(p, Vector3f(-1, 0, 0), 1.0f));
}

TEST(ParticleCollisionCache, ANewCacheAllocatesNothingUntilItsFirstStore)
{
    ParticleCollisionCache cache;
    EXPECT_EQ(cache.GetBucketCount(), 0u) << "the shared empty bucket";
    Vector3f point(9, 9, 9), second(9, 9, 9);
    int32_t first = 9, last = 9;
    const uint64_t before = MemoryManager::GetCurrentThreadAllocationCount();
    EXPECT_EQ(cache.Lookup(Vector3f(1, 2, 3), Vector3f(0, 0, 1), point, second, first, last, kCollisionCell), 0);
    EXPECT_EQ(MemoryManager::GetCurrentThreadAllocationCount(), before) << "a lookup in a new map allocates nothing";
    EXPECT_EQ(point.x, 9.0f) << "outputs untouched";
    EXPECT_EQ(first, 9);

    EXPECT_EQ(cache.Store(Vector3f(1, 2, 3), Vector3f(0, 0, 1), Vector3f(4, 5, 6), Vector3f(0, 0, 1), 7, 8, kCollisionCell), 1);
    EXPECT_EQ(cache.GetBucketCount(), 64u);
    EXPECT_EQ(cache.GetFreeInserts(), 41u) << "42 - 1";
    EXPECT_EQ(cache.Lookup(Vector3f(1.5f, 3, 3.5f), Vector3f(0, 0.5f, 1), point, second, first, last, kCollisionCell), 1)
        << "another position in the same cell, moving the same way";
    EXPECT_EQ(point.x, 4.0f);
    EXPECT_EQ(point.z, 6.0f);
    EXPECT_EQ(second.z, 1.0f);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 8);

    cache.Init();
    EXPECT_EQ(cache.GetBucketCount(), 0u);
    EXPECT_EQ(cache.GetCount(), 0u);
}

TEST(ParticleCollisionCache, ASecondStoreOfTheSameKeyOverwritesTheValue)
{
    ParticleCollisionCache cache;
    const Vector3f position(3, 3, 3), direction(-1, 0, 0);
    cache.Store(position, direction, Vector3f(1, 1, 1), Vector3f(1, 0, 0), 1, 2, kCollisionCell);
    cache.Store(position, direction, Vector3f(2, 2, 2), Vector3f(0, 1, 0), 3, 4, kCollisionCell);
    EXPECT_EQ(cache.GetCount(), 1u);
    Vector3f point, second;
    int32_t first = 0, last = 0;
    ASSERT_EQ(cache.Lookup(position, direction, point, second, first, last, kCollisionCell), 1);
    EXPECT_EQ(point.x, 2.0f);
    EXPECT_EQ(second.y, 1.0f);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 4);
}

TEST(ParticleCollisionCache, TheFortyThirdKeyInSixtyFourBucketsDoublesTheMap)
{
    ParticleCollisionCache cache;
    for (int i = 0; i < 42; ++i)
        cache.Store(Vector3f(kCollisionCell * i, 0, 0), Vector3f(1, 0, 0), Vector3f(), Vector3f(), i, i, kCollisionCell);
    EXPECT_EQ(cache.GetBucketCount(), 64u);
    EXPECT_EQ(cache.GetFreeInserts(), 0u);
    cache.Store(Vector3f(kCollisionCell * 42, 0, 0), Vector3f(1, 0, 0), Vector3f(), Vector3f(), 42, 42, kCollisionCell);
    EXPECT_EQ(cache.GetBucketCount(), 128u);
    EXPECT_EQ(cache.GetFreeInserts(), 42u) << "85 - 42 after growing, one used by the insert";
    for (int i = 0; i <= 42; ++i)
    {
        Vector3f point, second;
        int32_t first = -1, last = -1;
        ASSERT_EQ(cache.Lookup(Vector3f(kCollisionCell * i, 0, 0), Vector3f(1, 0, 0), point, second, first, last, kCollisionCell), 1);
        EXPECT_EQ(first, i) << "every entry moved";
    }
}

TEST(ParticleCollisionCache, FewLiveEntriesRehashAtTheSameSizeAndDeletedBucketsAreReused)
{
    // Keys sharing their upper 32 bits share a home bucket and a tag.
    const uint64_t sameHome = 0x1234567800000000ull;
    ParticleCollisionCache::Map map(kMemHashMap);
    for (uint64_t i = 0; i < 3; ++i)
        map.insert(sameHome | i, CollisionValue(static_cast<int32_t>(i)));
    const size_t freeInserts = map.free_slots();
    map.erase(sameHome | 0);
    EXPECT_TRUE(map.insert(sameHome | 100, CollisionValue(100)).second);
    EXPECT_EQ(map.free_slots(), freeInserts) << "the deleted bucket on the probe path is reused";
    EXPECT_TRUE(map.contains(sameHome | 2)) << "lookups pass over deleted buckets";

    for (uint64_t i = 3; i < 42; ++i)
        map.insert(sameHome | i, CollisionValue(static_cast<int32_t>(i)));
    ASSERT_EQ(map.free_slots(), 0u);
    for (uint64_t i = 1; i < 31; ++i)
        map.erase(sameHome | i);
    ASSERT_EQ(map.size(), 12u);
    EXPECT_TRUE(map.insert(0xABCDEF0000000000ull, CollisionValue(7)).second);
    EXPECT_EQ(map.bucket_count(), 64u) << "12 live of 64: rehashed at the same size";
    EXPECT_EQ(map.free_slots(), 42u - 12u - 1u) << "deleted buckets dropped";
    EXPECT_TRUE(map.contains(sameHome | 100));
    EXPECT_TRUE(map.contains(sameHome | 41));

    // Upper bits all ones still make a live tag (0xFFFFFFFC), never a marker.
    EXPECT_TRUE(map.insert(0xFFFFFFFF00000001ull, CollisionValue(1)).second);
    EXPECT_TRUE(map.insert(0xFFFFFFFE00000001ull, CollisionValue(2)).second);
    EXPECT_EQ(map.find(0xFFFFFFFF00000001ull).value().firstInteger, 1);
    EXPECT_EQ(map.find(0xFFFFFFFE00000001ull).value().firstInteger, 2);
}
