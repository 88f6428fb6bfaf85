#pragma once
// Plain value types as they are stored: integer vectors, float and integer
// rectangles, integer bounds and the 32-bit mask of a layer mask. Their
// layouts match the script structs that carry them (x first, no padding).
// Each transfers its members by name; the type names are the stored ones.
#include <cstdint>

struct int2_storage
{
    int32_t x = 0;
    int32_t y = 0;

    static const char* GetTypeString() { return "int2_storage"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
    }
};

struct int3_storage
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    static const char* GetTypeString() { return "int3_storage"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(z, "z");
    }
};

// Serialized version 2.
struct Rectf
{
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static const char* GetTypeString() { return "Rectf"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
    }
};

struct RectInt
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    static const char* GetTypeString() { return "RectInt"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(x, "x");
        transfer.Transfer(y, "y");
        transfer.Transfer(width, "width");
        transfer.Transfer(height, "height");
    }
};

struct BoundsInt
{
    int3_storage m_Position;
    int3_storage m_Size;

    static const char* GetTypeString() { return "BoundsInt"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Position, "m_Position");
        transfer.Transfer(m_Size, "m_Size");
    }
};

// Serialized version 2: "m_Bits" as "unsigned int". Older data kept a 16-bit
// mask; the type-tree reader widens it through its integer conversions.
struct BitField
{
    uint32_t m_Bits = 0;

    static const char* GetTypeString() { return "BitField"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        transfer.Transfer(m_Bits, "m_Bits");
    }
};
