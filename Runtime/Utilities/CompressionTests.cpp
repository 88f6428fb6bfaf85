#include "Runtime/Utilities/Compression.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Utilities/Lz4Compression.h"
#include "Runtime/Utilities/LzmaDecompression.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>
#include <lzma.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
using shelltest::ScopedLogCapture;

enum class Made
{
    kNothing,
    kLz4,
    kLzma
};

struct CodecCase
{
    int32_t type;
    Made made;
    const char* error;
};

template<typename T>
struct Deleter
{
    void operator()(T* p) const { NUVEX_DELETE(p, kMemFile); }
};
using CompressorPtr = std::unique_ptr<ICompressor, Deleter<ICompressor>>;
using DecompressorPtr = std::unique_ptr<IDecompressor, Deleter<IDecompressor>>;

TEST(Compression, CreateCompressorMakesOnlyLz4)
{
    const CodecCase cases[] = {
        {kCompressionNone, Made::kNothing, nullptr},
        {kCompressionLz4, Made::kLz4, nullptr},
        {kCompressionLzma, Made::kNothing, "Compressing this format (1) is not supported on this platform."},
        {kCompressionLz4HC, Made::kNothing, "Compressing this format (3) is not supported on this platform."},
        {7, Made::kNothing, "Compressing this format (7) is not supported on this platform."},
        {-1, Made::kNothing, "Compressing this format (-1) is not supported on this platform."},
    };
    for (const CodecCase& c : cases)
    {
        ScopedLogCapture log;
        CompressorPtr compressor(CreateCompressor(c.type, kMemFile));
        EXPECT_EQ(compressor != nullptr, c.made != Made::kNothing) << "type " << c.type;
        if (c.made == Made::kLz4)
        {
            EXPECT_NE(dynamic_cast<Lz4Compressor*>(compressor.get()), nullptr) << "type " << c.type;
        }
        if (c.error == nullptr)
        {
            EXPECT_TRUE(log.GetEntries().empty()) << "type " << c.type;
            continue;
        }
        ASSERT_EQ(log.GetEntries().size(), 1u) << "type " << c.type;
        EXPECT_EQ(log.GetEntries()[0].message, c.error);
        EXPECT_EQ(log.GetEntries()[0].mode, kLogModeError);
    }
}

TEST(Compression, CreateDecompressorMakesLz4ForBothLz4TypesAndLzma)
{
    const CodecCase cases[] = {
        {kCompressionNone, Made::kNothing, nullptr},
        {kCompressionLzma, Made::kLzma, nullptr},
        {kCompressionLz4, Made::kLz4, nullptr},
        {kCompressionLz4HC, Made::kLz4, nullptr},
        {4, Made::kNothing, "Decompressing this format (4) is not supported on this platform."},
        {7, Made::kNothing, "Decompressing this format (7) is not supported on this platform."},
    };
    for (const CodecCase& c : cases)
    {
        ScopedLogCapture log;
        DecompressorPtr decompressor(CreateDecompressor(c.type, kMemFile));
        EXPECT_EQ(decompressor != nullptr, c.made != Made::kNothing) << "type " << c.type;
        if (c.made == Made::kLz4)
        {
            EXPECT_NE(dynamic_cast<Lz4Decompressor*>(decompressor.get()), nullptr) << "type " << c.type;
        }
        if (c.made == Made::kLzma)
        {
            EXPECT_NE(dynamic_cast<LzmaDecompressor*>(decompressor.get()), nullptr) << "type " << c.type;
        }
        if (c.error == nullptr)
        {
            EXPECT_TRUE(log.GetEntries().empty()) << "type " << c.type;
            continue;
        }
        ASSERT_EQ(log.GetEntries().size(), 1u) << "type " << c.type;
        EXPECT_EQ(log.GetEntries()[0].message, c.error);
        EXPECT_EQ(log.GetEntries()[0].mode, kLogModeError);
    }
}

// Compressible but not trivial: text with a counter in it.
std::vector<uint8_t> SampleData(size_t size)
{
    std::vector<uint8_t> data;
    data.reserve(size);
    for (unsigned line = 0; data.size() < size; ++line)
    {
        std::string text = "m_LocalPosition " + std::to_string(line * 7919 % 1000) + " pitcher batter\n";
        for (char ch : text)
        {
            if (data.size() == size)
                break;
            data.push_back(static_cast<uint8_t>(ch));
        }
    }
    return data;
}

TEST(Lz4Compressor, MaxCompressedSizeIsTheLz4Bound)
{
    Lz4Compressor compressor;
    for (int size : {0, 1, 255, 65536, 1 << 24})
        EXPECT_EQ(compressor.GetMaxCompressedSize(static_cast<size_t>(size)), LZ4_compressBound(size)) << size;
    EXPECT_EQ(compressor.GetMaxCompressedSize(static_cast<size_t>(LZ4_MAX_INPUT_SIZE) + 1), 0);
}

TEST(Lz4Compressor, RoundTripsThroughTheDecompressor)
{
    CompressorPtr compressor(CreateCompressor(kCompressionLz4, kMemFile));
    DecompressorPtr decompressor(CreateDecompressor(kCompressionLz4, kMemFile));
    ASSERT_TRUE(compressor && decompressor);
    for (size_t size : {size_t(0), size_t(1), size_t(100), size_t(200000)})
    {
        std::vector<uint8_t> input = SampleData(size);
        std::vector<uint8_t> packed(static_cast<size_t>(compressor->GetMaxCompressedSize(size)));
        size_t packedSize = packed.size();
        ASSERT_TRUE(compressor->CompressMemory(input.data(), input.size(), packed.data(), &packedSize)) << size;
        if (size >= 100)
        {
            EXPECT_LT(packedSize, size);
        }

        std::vector<uint8_t> output(size);
        size_t outputSize = output.size();
        ASSERT_TRUE(decompressor->DecompressMemory(packed.data(), packedSize, output.data(), &outputSize)) << size;
        EXPECT_EQ(outputSize, size);
        EXPECT_EQ(output, input);
    }
}

TEST(Lz4Compressor, FailsWhenTheOutputDoesNotFit)
{
    Lz4Compressor compressor;
    std::vector<uint8_t> input = SampleData(10000);
    std::vector<uint8_t> packed(16);
    size_t packedSize = packed.size();
    EXPECT_FALSE(compressor.CompressMemory(input.data(), input.size(), packed.data(), &packedSize));
    EXPECT_EQ(packedSize, 16u);
}

TEST(Lz4Decompressor, DecodesLz4HcBlocks)
{
    std::vector<uint8_t> input = SampleData(50000);
    std::vector<char> packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(input.size()))));
    const int packedSize = LZ4_compress_HC(reinterpret_cast<const char*>(input.data()), packed.data(),
                                           static_cast<int>(input.size()), static_cast<int>(packed.size()), 9);
    ASSERT_GT(packedSize, 0);

    DecompressorPtr decompressor(CreateDecompressor(kCompressionLz4HC, kMemFile));
    ASSERT_NE(decompressor, nullptr);
    std::vector<uint8_t> output(input.size());
    size_t outputSize = output.size();
    ASSERT_TRUE(decompressor->DecompressMemory(packed.data(), static_cast<size_t>(packedSize), output.data(), &outputSize));
    EXPECT_EQ(output, input);
}

TEST(Lz4Decompressor, RejectsDamagedTruncatedAndOversizedBlocks)
{
    std::vector<uint8_t> input = SampleData(20000);
    Lz4Compressor compressor;
    std::vector<uint8_t> packed(static_cast<size_t>(compressor.GetMaxCompressedSize(input.size())));
    size_t packedSize = packed.size();
    ASSERT_TRUE(compressor.CompressMemory(input.data(), input.size(), packed.data(), &packedSize));
    packed.resize(packedSize);

    Lz4Decompressor decompressor;
    std::vector<uint8_t> output(input.size());

    size_t outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(packed.data(), packed.size() / 2, output.data(), &outputSize))
        << "truncated";

    outputSize = input.size() / 2;
    EXPECT_FALSE(decompressor.DecompressMemory(packed.data(), packed.size(), output.data(), &outputSize))
        << "output room too small";

    std::vector<uint8_t> garbage(64, 0xFF);
    outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(garbage.data(), garbage.size(), output.data(), &outputSize))
        << "garbage";
}

// An LZMA block as archives store it: the 5 properties bytes, then the raw
// stream, made with liblzma's LZMA1 encoder with or without the end mark.
std::vector<uint8_t> LzmaBlock(const std::vector<uint8_t>& input, bool endMark)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6) != 0)
        return {};
    options.ext_flags = 0;
    options.ext_size_low = UINT32_MAX;
    options.ext_size_high = UINT32_MAX;
    lzma_filter filters[2] = {{endMark ? LZMA_FILTER_LZMA1 : LZMA_FILTER_LZMA1EXT, &options},
                              {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_filter propertiesFilter = {LZMA_FILTER_LZMA1, &options};
    std::vector<uint8_t> block(5 + input.size() + input.size() / 2 + 1024);
    if (lzma_properties_encode(&propertiesFilter, block.data()) != LZMA_OK)
        return {};
    size_t written = 5;
    if (lzma_raw_buffer_encode(filters, nullptr, input.data(), input.size(), block.data(), &written, block.size()) != LZMA_OK)
        return {};
    block.resize(written);
    return block;
}

TEST(LzmaDecompressor, DecodesBlocksWithAndWithoutEndMark)
{
    DecompressorPtr decompressor(CreateDecompressor(kCompressionLzma, kMemFile));
    ASSERT_NE(decompressor, nullptr);
    for (bool endMark : {true, false})
    {
        for (size_t size : {size_t(1), size_t(1000), size_t(300000)})
        {
            std::vector<uint8_t> input = SampleData(size);
            std::vector<uint8_t> block = LzmaBlock(input, endMark);
            ASSERT_FALSE(block.empty()) << "the encoder failed";
            EXPECT_LT(block.size(), size + 64);

            std::vector<uint8_t> output(size);
            size_t outputSize = output.size();
            ASSERT_TRUE(decompressor->DecompressMemory(block.data(), block.size(), output.data(), &outputSize))
                << size << (endMark ? " with" : " without") << " end mark";
            EXPECT_EQ(outputSize, size);
            EXPECT_EQ(output, input);
        }
    }
}

TEST(LzmaDecompressor, RejectsDamagedTruncatedAndOversizedBlocks)
{
    std::vector<uint8_t> input = SampleData(50000);
    std::vector<uint8_t> block = LzmaBlock(input, false);
    ASSERT_FALSE(block.empty());
    LzmaDecompressor decompressor;
    std::vector<uint8_t> output(input.size());
    size_t outputSize;

    outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(block.data(), block.size() / 2, output.data(), &outputSize))
        << "truncated stream";

    outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(block.data(), 4, output.data(), &outputSize))
        << "shorter than the properties";

    std::vector<uint8_t> badProperties = block;
    badProperties[0] = 225; // lc/lp/pb out of range
    outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(badProperties.data(), badProperties.size(), output.data(), &outputSize))
        << "invalid properties";

    outputSize = output.size() - 1;
    EXPECT_FALSE(decompressor.DecompressMemory(block.data(), block.size(), output.data(), &outputSize))
        << "a stream longer than its block";

    std::vector<uint8_t> garbage(block.begin(), block.begin() + 5);
    garbage.resize(4096, 0xA5);
    outputSize = output.size();
    EXPECT_FALSE(decompressor.DecompressMemory(garbage.data(), garbage.size(), output.data(), &outputSize))
        << "garbage stream";
}
}
