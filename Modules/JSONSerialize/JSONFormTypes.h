#pragma once
// Engine-side storage of the value types whose JSON forms the backends write
// and read but which no engine library defines yet: integer vectors,
// rectangles, integer bounds, the layer mask's bit field and a property
// name's id. Plain layouts matching the script structs.
#include <cstdint>

struct int2_storage
{
    int32_t x = 0;
    int32_t y = 0;
};

struct int3_storage
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
};

struct Rectf
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

struct RectInt
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

struct BoundsInt
{
    int3_storage m_Position;
    int3_storage m_Size;
};

struct BitField
{
    uint32_t m_Bits = 0;
};

struct JSONPropertyName
{
    int32_t id = 0;
};
