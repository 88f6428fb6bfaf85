#include "Runtime/Utilities/Compression.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Allocator/BaseAllocator.h"
#include "Runtime/Allocator/MemoryManager.h"
#include "Runtime/Utilities/Lz4Compression.h"
#include "Runtime/Utilities/LzmaDecompression.h"
#include "Runtime/Utilities/CompressionTestHelpers.h"
#include "Runtime/Utilities/PlatformShellForTests.h"
#include <gtest/gtest.h>
#include <lz4.h>
#include <lz4hc.h>
#include <lzma.h>
#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using compressiontest::LzmaBlock;
using compressiontest::SampleData;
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
        {kCompressionLz4HighCompression, Made::kNothing, "Compressing this format (3) is not supported on this platform."},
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
        {kCompressionLz4HighCompression, Made::kLz4, nullptr},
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

TEST(Lz4Compressor, MaxCompressedSizeIsTheLz4Bound)
{
    Lz4Compressor compressor;
    for (int size : {0, 1, 255, 65536, 1 << 24, LZ4_MAX_INPUT_SIZE})
    {
        EXPECT_EQ(compressor.GetMaxCompressedSize(static_cast<uint64_t>(size)), static_cast<uint64_t>(LZ4_compressBound(size)))
            << size;
        EXPECT_EQ(compressor.GetMaxCompressedSize(static_cast<uint64_t>(size)), uint64_t(size) + size / 255 + 16) << size;
    }
    EXPECT_EQ(compressor.GetMaxCompressedSize(uint64_t(LZ4_MAX_INPUT_SIZE) + 1), 0u);
    EXPECT_EQ(compressor.GetMaxCompressedSize((uint64_t(1) << 32) + 100), 0u) << "not narrowed to 32 bits first";
}

TEST(Lz4Compressor, KindsOfTheThreeCodecs)
{
    EXPECT_EQ(Lz4Compressor().GetCompressionKind(), kCompressionLz4);
    EXPECT_EQ(Lz4Decompressor().GetCompressionKind(), kCompressionLz4);
    EXPECT_EQ(LzmaDecompressor().GetCompressionKind(), kCompressionLzma);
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
        uint64_t packedSize = packed.size();
        ASSERT_TRUE(compressor->Compress(input.data(), input.size(), packed.data(), &packedSize)) << size;
        if (size >= 100)
        {
            EXPECT_LT(packedSize, size);
        }

        std::vector<uint8_t> output(size);
        uint64_t sourceSize = packedSize;
        uint64_t outputSize = output.size();
        ASSERT_TRUE(decompressor->Decompress(packed.data(), &sourceSize, output.data(), &outputSize)) << size;
        EXPECT_EQ(sourceSize, packedSize) << "the source size stays";
        EXPECT_EQ(outputSize, size);
        EXPECT_EQ(output, input);
    }
}

TEST(Lz4Compressor, FailsWithTargetSizeZeroWhenTheOutputDoesNotFit)
{
    Lz4Compressor compressor;
    std::vector<uint8_t> input(1000);
    std::mt19937 random(5);
    for (uint8_t& b : input)
        b = static_cast<uint8_t>(random());
    std::vector<uint8_t> packed(10);
    uint64_t packedSize = packed.size();
    EXPECT_FALSE(compressor.Compress(input.data(), input.size(), packed.data(), &packedSize));
    EXPECT_EQ(packedSize, 0u);
}

TEST(Lz4Compressor, RefusesSizesAboveTheLz4LimitBeforeCallingTheLibrary)
{
    // The buffers are never touched: the sizes are refused first.
    uint8_t byte = 0;
    Lz4Compressor compressor;
    uint64_t targetSize = 100;
    EXPECT_FALSE(compressor.Compress(&byte, kLz4MaxBlockBytes + 1, &byte, &targetSize));
    EXPECT_EQ(targetSize, 100u) << "left as it was";
    targetSize = kLz4MaxBlockBytes + 1;
    EXPECT_FALSE(compressor.Compress(&byte, 1, &byte, &targetSize));
    EXPECT_EQ(targetSize, kLz4MaxBlockBytes + 1);

    Lz4Decompressor decompressor;
    uint64_t sourceSize = kLz4MaxBlockBytes + 1;
    targetSize = 1;
    EXPECT_FALSE(decompressor.Decompress(&byte, &sourceSize, &byte, &targetSize));
    EXPECT_EQ(sourceSize, kLz4MaxBlockBytes + 1);
    EXPECT_EQ(targetSize, 1u) << "nothing changed";
    sourceSize = 1;
    targetSize = uint64_t(1) << 32;
    EXPECT_FALSE(decompressor.Decompress(&byte, &sourceSize, &byte, &targetSize));
    EXPECT_EQ(targetSize, uint64_t(1) << 32);
}

TEST(Lz4Compressor, NeitherLz4CodecStreams)
{
    Lz4Compressor compressor;
    Lz4Decompressor decompressor;
    CompressionStreamState* state = nullptr;
    EXPECT_FALSE(compressor.ResetStreamState(state));
    EXPECT_FALSE(decompressor.ResetStreamState(state));
    EXPECT_EQ(state, nullptr);
    uint8_t byte = 0;
    uint64_t in = 1;
    uint64_t out = 1;
    EXPECT_FALSE(compressor.CompressStream(state, &byte, &in, &byte, &out, true));
    EXPECT_FALSE(decompressor.DecompressStream(state, &byte, &in, &byte, &out, true));
    compressor.ReleaseStreamState(nullptr);
    decompressor.ReleaseStreamState(nullptr);
}

TEST(Lz4Decompressor, DecodesLz4HighCompressionBlocks)
{
    std::vector<uint8_t> input = SampleData(50000);
    std::vector<char> packed(static_cast<size_t>(LZ4_compressBound(static_cast<int>(input.size()))));
    const int packedSize = LZ4_compress_HC(reinterpret_cast<const char*>(input.data()), packed.data(),
                                           static_cast<int>(input.size()), static_cast<int>(packed.size()), 9);
    ASSERT_GT(packedSize, 0);

    DecompressorPtr decompressor(CreateDecompressor(kCompressionLz4HighCompression, kMemFile));
    ASSERT_NE(decompressor, nullptr);
    std::vector<uint8_t> output(input.size());
    uint64_t sourceSize = static_cast<uint64_t>(packedSize);
    uint64_t outputSize = output.size();
    ASSERT_TRUE(decompressor->Decompress(packed.data(), &sourceSize, output.data(), &outputSize));
    EXPECT_EQ(output, input);
}

TEST(Lz4Decompressor, RejectsDamagedTruncatedAndOversizedBlocks)
{
    std::vector<uint8_t> input = SampleData(20000);
    Lz4Compressor compressor;
    std::vector<uint8_t> packed(static_cast<size_t>(compressor.GetMaxCompressedSize(input.size())));
    uint64_t packedSize = packed.size();
    ASSERT_TRUE(compressor.Compress(input.data(), input.size(), packed.data(), &packedSize));
    packed.resize(packedSize);

    Lz4Decompressor decompressor;
    std::vector<uint8_t> output(input.size());

    uint64_t sourceSize = packed.size() / 2;
    uint64_t outputSize = output.size();
    EXPECT_FALSE(decompressor.Decompress(packed.data(), &sourceSize, output.data(), &outputSize)) << "truncated";

    sourceSize = packed.size();
    outputSize = input.size() / 2;
    EXPECT_FALSE(decompressor.Decompress(packed.data(), &sourceSize, output.data(), &outputSize))
        << "output room too small";

    std::vector<uint8_t> garbage(64, 0xFF);
    sourceSize = garbage.size();
    outputSize = output.size();
    EXPECT_FALSE(decompressor.Decompress(garbage.data(), &sourceSize, output.data(), &outputSize)) << "garbage";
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
            uint64_t sourceSize = block.size();
            uint64_t outputSize = output.size();
            ASSERT_TRUE(decompressor->Decompress(block.data(), &sourceSize, output.data(), &outputSize))
                << size << (endMark ? " with" : " without") << " end mark";
            // Decoding stops at the output limit, before an end mark.
            EXPECT_LE(sourceSize, block.size()) << "consumed, the 5 header bytes included";
            EXPECT_GE(sourceSize, block.size() - (endMark ? 16 : 0));
            EXPECT_EQ(outputSize, size);
            EXPECT_EQ(output, input);
        }
    }
}

TEST(LzmaDecompressor, RejectsDamagedTruncatedAndShortBlocks)
{
    std::vector<uint8_t> input = SampleData(50000);
    std::vector<uint8_t> block = LzmaBlock(input, false);
    ASSERT_FALSE(block.empty());
    LzmaDecompressor decompressor;
    std::vector<uint8_t> output(input.size());
    uint64_t sourceSize;
    uint64_t outputSize;

    sourceSize = block.size() / 2;
    outputSize = output.size();
    EXPECT_FALSE(decompressor.Decompress(block.data(), &sourceSize, output.data(), &outputSize)) << "truncated stream";
    EXPECT_EQ(sourceSize, block.size() / 2) << "sizes unchanged on failure";
    EXPECT_EQ(outputSize, output.size());

    sourceSize = 4;
    EXPECT_FALSE(decompressor.Decompress(block.data(), &sourceSize, output.data(), &outputSize))
        << "shorter than the properties";

    std::vector<uint8_t> badProperties = block;
    badProperties[0] = 225; // lc/lp/pb out of range
    sourceSize = badProperties.size();
    EXPECT_FALSE(decompressor.Decompress(badProperties.data(), &sourceSize, output.data(), &outputSize))
        << "invalid properties";

    std::vector<uint8_t> garbage(block.begin(), block.begin() + 5);
    garbage.resize(4096, 0xA5);
    sourceSize = garbage.size();
    EXPECT_FALSE(decompressor.Decompress(garbage.data(), &sourceSize, output.data(), &outputSize)) << "garbage stream";
}

TEST(LzmaDecompressor, OneShotDecodeStopsAtTheOutputLimit)
{
    // The caller (an archive block) knows how much it wants; a longer stream
    // is cut there and the caller compares the sizes.
    std::vector<uint8_t> input = SampleData(50000);
    std::vector<uint8_t> block = LzmaBlock(input, false);
    LzmaDecompressor decompressor;
    std::vector<uint8_t> output(input.size() - 1);
    uint64_t sourceSize = block.size();
    uint64_t outputSize = output.size();
    ASSERT_TRUE(decompressor.Decompress(block.data(), &sourceSize, output.data(), &outputSize));
    EXPECT_EQ(outputSize, input.size() - 1);
    EXPECT_LE(sourceSize, block.size());
    EXPECT_TRUE(std::equal(output.begin(), output.end(), input.begin()));
}

// Decodes `block` through DecompressStream in pieces of `piece` source bytes
// into windows of `window` output bytes; empty on failure.
std::vector<uint8_t> DecodeStreamInPieces(IDecompressor& decompressor, CompressionStreamState* state,
                                          const std::vector<uint8_t>& block, size_t expected, size_t piece, size_t window)
{
    std::vector<uint8_t> output(expected);
    size_t consumed = 0;
    size_t produced = 0;
    int idle = 0;
    while (produced < expected && idle < 4)
    {
        const size_t available = std::min(piece, block.size() - consumed);
        uint64_t in = available;
        uint64_t out = std::min(window, expected - produced);
        // Final only when the input is all there and this window ends the
        // stream: the decoder then expects the stream's end at the limit.
        const bool last = consumed + available == block.size() && produced + out == expected;
        if (!decompressor.DecompressStream(state, block.data() + consumed, &in, output.data() + produced, &out, last))
            return {};
        consumed += in;
        produced += out;
        idle = (in == 0 && out == 0) ? idle + 1 : 0;
    }
    output.resize(produced);
    return output;
}

TEST(LzmaDecompressor, StreamInTwoHalvesEqualsTheOneShotDecode)
{
    std::vector<uint8_t> input = SampleData(200000);
    std::vector<uint8_t> block = LzmaBlock(input, false);
    LzmaDecompressor decompressor;

    std::vector<uint8_t> oneShot(input.size());
    uint64_t sourceSize = block.size();
    uint64_t oneShotSize = oneShot.size();
    ASSERT_TRUE(decompressor.Decompress(block.data(), &sourceSize, oneShot.data(), &oneShotSize));

    CompressionStreamState* state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    ASSERT_NE(state, nullptr);
    std::vector<uint8_t> streamed(input.size());
    const size_t half = block.size() / 2;
    uint64_t firstIn = half;
    uint64_t firstOut = streamed.size();
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data(), &firstIn, streamed.data(), &firstOut, false));
    EXPECT_EQ(firstIn, half) << "the first consumed count includes the 5 header bytes and all of the half";
    EXPECT_GT(firstOut, 0u);
    EXPECT_LT(firstOut, streamed.size());

    uint64_t secondIn = block.size() - firstIn;
    uint64_t secondOut = streamed.size() - firstOut;
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data() + firstIn, &secondIn, streamed.data() + firstOut,
                                              &secondOut, true));
    EXPECT_EQ(firstIn + secondIn, block.size());
    EXPECT_EQ(firstOut + secondOut, oneShotSize);
    EXPECT_EQ(streamed, oneShot);
    decompressor.ReleaseStreamState(state);
}

TEST(LzmaDecompressor, StreamsInOddPiecesAndSmallWindows)
{
    std::vector<uint8_t> input = SampleData(100000);
    LzmaDecompressor decompressor;
    for (bool endMark : {false, true})
    {
        std::vector<uint8_t> block = LzmaBlock(input, endMark);
        for (size_t piece : {size_t(5), size_t(777), size_t(1) << 20})
        {
            CompressionStreamState* state = nullptr;
            ASSERT_TRUE(decompressor.ResetStreamState(state));
            EXPECT_EQ(DecodeStreamInPieces(decompressor, state, block, input.size(), piece, 4099), input)
                << "pieces of " << piece << (endMark ? " with" : " without") << " end mark";
            decompressor.ReleaseStreamState(state);
        }
    }
}

TEST(LzmaDecompressor, ResetStreamStateReadsANewHeader)
{
    std::vector<uint8_t> first = SampleData(30000);
    std::vector<uint8_t> second(20000);
    for (size_t i = 0; i < second.size(); ++i)
        second[i] = static_cast<uint8_t>(i * 7 / 3);
    std::vector<uint8_t> firstBlock = LzmaBlock(first, false);
    std::vector<uint8_t> secondBlock = LzmaBlock(second, true, 1 << 16);
    LzmaDecompressor decompressor;
    CompressionStreamState* state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    // Half of the first stream: its header is read and its buffers allocated.
    std::vector<uint8_t> partial(first.size());
    uint64_t in = firstBlock.size() / 2;
    uint64_t out = partial.size();
    ASSERT_TRUE(decompressor.DecompressStream(state, firstBlock.data(), &in, partial.data(), &out, false));

    CompressionStreamState* before = state;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    EXPECT_EQ(state, before) << "the same state is made ready again";
    EXPECT_EQ(DecodeStreamInPieces(decompressor, state, secondBlock, second.size(), 1000, 1 << 16), second);
    decompressor.ReleaseStreamState(state);

    EXPECT_FALSE(decompressor.DecompressStream(nullptr, firstBlock.data(), &in, partial.data(), &out, false))
        << "no state";
    state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    in = 4;
    out = partial.size();
    EXPECT_FALSE(decompressor.DecompressStream(state, firstBlock.data(), &in, partial.data(), &out, false))
        << "a first call shorter than the header";
    decompressor.ReleaseStreamState(state);
}

TEST(LzmaDecompressor, AStreamThatEndsEarlyEndsTheCallInsteadOfLooping)
{
    // Every byte of a short stream handed over as final input, with room for
    // far more output than it holds: the decoder stops making progress and
    // the call must come back with what it produced.
    std::vector<uint8_t> input = SampleData(1000);
    std::vector<uint8_t> block = LzmaBlock(input, true);
    LzmaDecompressor decompressor;
    CompressionStreamState* state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    std::vector<uint8_t> output(input.size() * 4);
    uint64_t in = block.size();
    uint64_t out = output.size();
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data(), &in, output.data(), &out, false));
    EXPECT_EQ(out, input.size());
    // A second call with no input and room left: no progress, at once.
    uint64_t noInput = 0;
    uint64_t room = 100;
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data() + in, &noInput, output.data() + out, &room, true));
    EXPECT_EQ(noInput, 0u);
    EXPECT_EQ(room, 0u);
    decompressor.ReleaseStreamState(state);

    // A stream without an end mark, cut in its middle, offered as all there is.
    std::vector<uint8_t> open = LzmaBlock(SampleData(100000), false);
    state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    std::vector<uint8_t> big(100000);
    in = open.size() / 3;
    out = big.size();
    EXPECT_TRUE(decompressor.DecompressStream(state, open.data(), &in, big.data(), &out, false));
    EXPECT_LT(out, big.size());
    decompressor.ReleaseStreamState(state);
}

TEST(LzmaDecompressor, AHeaderCannotMakeTheStreamDecoderAllocateMoreThanItsOutput)
{
    // A header claiming a 3.75 GiB dictionary over a small stream decodes
    // with a dictionary no larger than the stream's output.
    std::vector<uint8_t> input = SampleData(70000);
    std::vector<uint8_t> block = LzmaBlock(input, false, 1 << 16);
    block[1] = 0x00;
    block[2] = 0x00;
    block[3] = 0x00;
    block[4] = 0xF0;
    LzmaDecompressor decompressor;
    CompressionStreamState* state = nullptr;
    ASSERT_TRUE(decompressor.ResetStreamState(state));
    state->outputLimit = input.size();
    const size_t before = GetMemoryManager().GetAllocator(kMemFile)->GetAllocatedMemorySize();
    std::vector<uint8_t> output(input.size());
    uint64_t in = 5;
    uint64_t out = 0;
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data(), &in, output.data(), &out, false));
    EXPECT_LT(GetMemoryManager().GetAllocator(kMemFile)->GetAllocatedMemorySize() - before, input.size() + (size_t(1) << 20))
        << "the dictionary is bounded by the output";
    in = block.size() - 5;
    out = output.size();
    ASSERT_TRUE(decompressor.DecompressStream(state, block.data() + 5, &in, output.data(), &out, true));
    EXPECT_EQ(output, input);
    decompressor.ReleaseStreamState(state);
}
}
