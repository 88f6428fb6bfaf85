#pragma once
// Where each vertex channel of a mesh lives: its stream, its byte offset in a
// vertex of that stream, its component format and its dimension (0: the
// channel is absent).
#include <cstdint>

enum ShaderChannel : int32_t
{
    kShaderChannelVertex = 0,
    kShaderChannelNormal = 1,
    kShaderChannelTangent = 2,
    kShaderChannelColor = 3,
    kShaderChannelTexCoord0 = 4,
    kShaderChannelTexCoord1 = 5,
    kShaderChannelTexCoord2 = 6,
    kShaderChannelTexCoord3 = 7,
    kShaderChannelTexCoord4 = 8,
    kShaderChannelTexCoord5 = 9,
    kShaderChannelTexCoord6 = 10,
    kShaderChannelTexCoord7 = 11,
    kShaderChannelBlendWeights = 12,
    kShaderChannelBlendIndices = 13,
    kShaderChannelCount = 14
};

// Bit c stands for channel c.
using ShaderChannelMask = uint32_t;

enum VertexChannelFormat : uint8_t
{
    kChannelFormatFloat = 0,
    kChannelFormatFloat16 = 1,
    kChannelFormatUNorm8 = 2,
    kChannelFormatSNorm8 = 3,
    kChannelFormatUNorm16 = 4,
    kChannelFormatSNorm16 = 5,
    kChannelFormatUInt8 = 6,
    kChannelFormatSInt8 = 7,
    kChannelFormatUInt16 = 8,
    kChannelFormatSInt16 = 9,
    kChannelFormatUInt32 = 10,
    kChannelFormatSInt32 = 11,
    kChannelFormatCount = 12
};

// Bytes of one component; 0 for an unknown format.
int GetChannelFormatSize(int format);

struct ChannelInfo
{
    uint8_t stream = 0;
    uint8_t offset = 0;
    uint8_t format = kChannelFormatFloat;
    uint8_t dimension = 0;

    bool IsValid() const { return dimension != 0; }
    // Format in the low 8 bits, dimension in bits 8 to 10: two channels with
    // equal keys hold the same kind of data.
    uint16_t FormatKey() const { return static_cast<uint16_t>(format | ((dimension & 7u) << 8)); }
    // Bytes of one vertex's value of this channel.
    int ByteSize() const { return GetChannelFormatSize(format) * dimension; }
};

struct MeshChannelLayout
{
    ChannelInfo channels[kShaderChannelCount];

    ShaderChannelMask GetChannelMask() const
    {
        ShaderChannelMask mask = 0;
        for (int c = 0; c < kShaderChannelCount; ++c)
        {
            if (channels[c].IsValid())
                mask |= 1u << c;
        }
        return mask;
    }
};

bool operator==(const ChannelInfo& a, const ChannelInfo& b);
bool operator==(const MeshChannelLayout& a, const MeshChannelLayout& b);
