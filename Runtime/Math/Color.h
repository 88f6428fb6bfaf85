#pragma once
// Colours as the renderer stores them: four floats (linear 0..1, may exceed 1
// for HDR values) and four bytes.
#include <cstdint>
#include <cstring>

struct ColorRGBAf
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr ColorRGBAf() = default;
    constexpr ColorRGBAf(float inR, float inG, float inB, float inA = 1.0f)
        : r(inR), g(inG), b(inB), a(inA) {}

    friend constexpr bool operator==(const ColorRGBAf&, const ColorRGBAf&) = default;

    // Serialized as "ColorRGBA": "r", "g", "b", "a".
    static const char* GetTypeString() { return "ColorRGBA"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(r, "r");
        transfer.Transfer(g, "g");
        transfer.Transfer(b, "b");
        transfer.Transfer(a, "a");
    }
};

struct ColorRGBA32
{
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr ColorRGBA32() = default;
    constexpr ColorRGBA32(uint8_t inR, uint8_t inG, uint8_t inB, uint8_t inA)
        : r(inR), g(inG), b(inB), a(inA) {}

    friend constexpr bool operator==(const ColorRGBA32&, const ColorRGBA32&) = default;

    // Serialized as "ColorRGBA" version 2: one "unsigned int" "rgba" holding
    // the four bytes as they lie in memory (hidden in the editor).
    static const char* GetTypeString() { return "ColorRGBA"; }
    template<class TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.SetVersion(2);
        uint32_t rgba;
        std::memcpy(&rgba, &r, sizeof(rgba));
        transfer.Transfer(rgba, "rgba", 0x1);
        std::memcpy(&r, &rgba, sizeof(rgba));
    }

    // Each channel clamped to [0, 1], times 255, plus 0.5, truncated; NaN
    // becomes 0.
    static ColorRGBA32 FromColorRGBAf(const ColorRGBAf& c)
    {
        return ColorRGBA32(ChannelToByte(c.r), ChannelToByte(c.g), ChannelToByte(c.b), ChannelToByte(c.a));
    }

    static uint8_t ChannelToByte(float v)
    {
        if (!(v > 0.0f))
            v = 0.0f;
        else if (v > 1.0f)
            v = 1.0f;
        return static_cast<uint8_t>(v * 255.0f + 0.5f);
    }
};
