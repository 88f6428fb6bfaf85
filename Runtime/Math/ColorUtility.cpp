#include "Runtime/Math/ColorUtility.h"

#include <algorithm>
#include <atomic>

namespace
{
    struct NamedColor
    {
        const char* name;
        ColorRGBA32 value;
    };

    // Compared in this order; names are lower case.
    constexpr NamedColor kNamedColors[] = {
        {"red", {255, 0, 0, 255}},
        {"cyan", {0, 255, 255, 255}},
        {"blue", {0, 0, 255, 255}},
        {"darkblue", {0, 0, 160, 255}},
        {"lightblue", {173, 216, 230, 255}},
        {"purple", {128, 0, 128, 255}},
        {"yellow", {255, 255, 0, 255}},
        {"lime", {0, 255, 0, 255}},
        {"fuchsia", {255, 0, 255, 255}},
        {"white", {255, 255, 255, 255}},
        {"silver", {192, 192, 192, 255}},
        {"grey", {128, 128, 128, 255}},
        {"black", {0, 0, 0, 255}},
        {"orange", {255, 165, 0, 255}},
        {"brown", {165, 42, 42, 255}},
        {"maroon", {128, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},
        {"olive", {128, 128, 0, 255}},
        {"navy", {0, 0, 128, 255}},
        {"teal", {0, 128, 128, 255}},
        {"aqua", {0, 255, 255, 255}},
        {"magenta", {255, 0, 255, 255}},
    };

    constexpr size_t kMaxHexColorLength = 9; // "#RRGGBBAA"

    std::atomic<ActiveColorSpaceQuery> gActiveColorSpaceQuery{nullptr};

    char ToLowerAscii(char c)
    {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }

    bool EqualsIgnoringAsciiCase(std::string_view text, std::string_view lowerName)
    {
        if (text.size() != lowerName.size())
            return false;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (ToLowerAscii(text[i]) != lowerName[i])
                return false;
        }
        return true;
    }

    bool IsHexDigit(char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
    }

    // Only called on characters that passed IsHexDigit.
    uint8_t HexDigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return static_cast<uint8_t>(c - '0');
        if (c >= 'A' && c <= 'Z')
            return static_cast<uint8_t>(c - 55);
        return static_cast<uint8_t>(c - 87);
    }

    // Two digits per byte, high digit first, into r, g, b and (with four
    // bytes) a.
    void ParseHexBytes(const char* digits, int byteCount, ColorRGBA32& out)
    {
        uint8_t* channels[4] = {&out.r, &out.g, &out.b, &out.a};
        for (int i = 0; i < byteCount; ++i)
            *channels[i] = static_cast<uint8_t>((HexDigitValue(digits[2 * i]) << 4) | HexDigitValue(digits[2 * i + 1]));
    }

    float Clamp01(float v)
    {
        if (v < 0.0f)
            return 0.0f;
        if (v > 1.0f)
            return 1.0f;
        return v;
    }
}

bool ParseColorString(std::string_view text, ColorRGBA32& out)
{
    out = ColorRGBA32(255, 255, 255, 255);

    if (text.empty() || text[0] != '#')
    {
        for (const NamedColor& named : kNamedColors)
        {
            if (EqualsIgnoringAsciiCase(text, named.name))
            {
                out = named.value;
                return true;
            }
        }
        return false;
    }

    const size_t length = text.size();
    if (length > kMaxHexColorLength)
        return false;
    for (size_t i = 1; i < length; ++i)
    {
        if (!IsHexDigit(text[i]))
            return false;
    }

    switch (length)
    {
        case 4: // #RGB
        case 5: // #RGBA
        {
            // Each digit written twice: #F00 is #FF0000.
            char doubled[8];
            const size_t digitCount = length - 1;
            for (size_t i = 0; i < digitCount; ++i)
            {
                doubled[2 * i] = text[1 + i];
                doubled[2 * i + 1] = text[1 + i];
            }
            ParseHexBytes(doubled, static_cast<int>(digitCount), out);
            return true;
        }
        case 7: // #RRGGBB
        case 9: // #RRGGBBAA
            ParseHexBytes(text.data() + 1, static_cast<int>((length - 1) / 2), out);
            return true;
        default:
            return false;
    }
}

ColorRGBAf ColorFromTemperature(float kelvin)
{
    // Temperature in thousands of kelvin, 1 .. 40.
    const float t = kelvin < 1000.0f ? 1.0f : std::min(kelvin, 40000.0f) / 1000.0f;
    const float t2 = t * t;
    // The fits meet at 6.57; at exactly that value red and green already use
    // the warm-side pair while blue still uses its formula.
    constexpr float kSplit = 6.57f;

    float red = 1.0f;
    float green = 0.0f;
    float blue = 1.0f;
    if (t < kSplit)
    {
        green = (414.271f * t - 399.809f + 111.543f * t2) / (164.143f * t + 2779.24f + 84.7356f * t2);
    }
    else
    {
        red = (0.216422f * t + 1.35651f + 0.000633715f * t2) / (0.918711f * t - 3.24223f);
        green = (734.616f * t + 1370.38f + 0.689955f * t2) / (1699.87f * t - 4625.69f);
    }
    if (t <= kSplit)
        blue = (348.963f - 523.53f * t + 183.62f * t2) / (2848.82f - 214.52f * t + 78.8614f * t2);

    return ColorRGBAf(Clamp01(red), Clamp01(green), Clamp01(blue), 1.0f);
}

int32_t GetActiveColorSpace()
{
    const ActiveColorSpaceQuery query = gActiveColorSpaceQuery.load(std::memory_order_acquire);
    int32_t colorSpace = -1;
    if (query != nullptr && query(colorSpace))
        return colorSpace;
    return -1;
}

void SetActiveColorSpaceQuery(ActiveColorSpaceQuery query)
{
    gActiveColorSpaceQuery.store(query, std::memory_order_release);
}
