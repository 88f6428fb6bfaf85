#include "Runtime/Utilities/ParticleCollisionCache.h"
#include <cmath>
#include <cstring>
#include "Runtime/Math/FloatConversion.h"
#include "Runtime/Utilities/CityHash.h"

void ParticleCollisionCache::Init()
{
    m_Map.clear_dealloc();
}

uint32_t ParticleCollisionCache::DirectionCode(const Vector3f& direction)
{
    const float ax = std::fabs(direction.x);
    const float ay = std::fabs(direction.y);
    const float az = std::fabs(direction.z);
    if (ax >= ay && ax >= az)
        return direction.x > 0.0f ? 0 : 1;
    if (ay >= az)
        return direction.y > 0.0f ? 2 : 3;
    return direction.z > 0.0f ? 4 : 5;
}

uint64_t ParticleCollisionCache::ComputeKey(const Vector3f& position, const Vector3f& direction, float cellSize)
{
    // Saturating conversions: a NaN or far-away position lands in a border
    // cell instead of being undefined.
    const int32_t cell[3] = {FloorfToInt(position.x / cellSize), FloorfToInt(position.y / (cellSize * 4.0f)),
                             FloorfToInt(position.z / cellSize)};
    unsigned char bytes[12];
    for (int i = 0; i < 3; ++i)
    {
        const uint32_t v = static_cast<uint32_t>(cell[i]);
        bytes[i * 4 + 0] = static_cast<unsigned char>(v);
        bytes[i * 4 + 1] = static_cast<unsigned char>(v >> 8);
        bytes[i * 4 + 2] = static_cast<unsigned char>(v >> 16);
        bytes[i * 4 + 3] = static_cast<unsigned char>(v >> 24);
    }
    return CityHash64(reinterpret_cast<const char*>(bytes), sizeof(bytes)) ^ DirectionCode(direction);
}

bool ParticleCollisionCache::InsertIfAbsent(uint64_t key, const Value& value)
{
    return m_Map.insert(key, value).second;
}

const ParticleCollisionCache::Value* ParticleCollisionCache::Find(uint64_t key) const
{
    auto it = m_Map.find(key);
    return it != m_Map.end() ? &it.value() : nullptr;
}

int ParticleCollisionCache::Store(const Vector3f& position, const Vector3f& direction, const Vector3f& point,
                                  const Vector3f& secondVector, int32_t firstInteger, int32_t secondInteger, float cellSize)
{
    const Value value{point, secondVector, firstInteger, secondInteger};
    auto inserted = m_Map.insert(ComputeKey(position, direction, cellSize), value);
    if (!inserted.second)
        inserted.first.value() = value;
    return 1;
}

int ParticleCollisionCache::Lookup(const Vector3f& position, const Vector3f& direction, Vector3f& outPoint,
                                   Vector3f& outSecondVector, int32_t& outFirstInteger, int32_t& outSecondInteger,
                                   float cellSize) const
{
    const Value* value = Find(ComputeKey(position, direction, cellSize));
    if (value == nullptr)
        return 0;
    outPoint = value->point;
    outSecondVector = value->secondVector;
    outFirstInteger = value->firstInteger;
    outSecondInteger = value->secondInteger;
    return 1;
}
