#include "Runtime/Misc/JpegStream/JpegStream.h"
#include <gtest/gtest.h>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace
{
// Serves a byte vector in whatever pieces are asked for (at most `piece`
// bytes a call when set, as a pipe would), counting the calls.
struct JpegTestReader
{
    std::vector<uint8_t> data;
    size_t position = 0;
    size_t piece = 0;
    std::vector<size_t> asked;

    static size_t Read(void* userData, void* destination, size_t maxBytes)
    {
        JpegTestReader* self = static_cast<JpegTestReader*>(userData);
        self->asked.push_back(maxBytes);
        size_t count = std::min(maxBytes, self->data.size() - self->position);
        if (self->piece != 0)
            count = std::min(count, self->piece);
        if (count > 0)
            std::memcpy(destination, self->data.data() + self->position, count);
        self->position += count;
        return count;
    }
    JpegStreamReader AsReader() { return JpegStreamReader{this, &Read}; }
};

// Collects flushed bytes and the size of each flush.
struct JpegTestSink
{
    std::vector<uint8_t> bytes;
    std::vector<size_t> flushes;

    static void Flush(void* userData, const void* data, size_t count)
    {
        JpegTestSink* self = static_cast<JpegTestSink*>(userData);
        self->flushes.push_back(count);
        const uint8_t* begin = static_cast<const uint8_t*>(data);
        self->bytes.insert(self->bytes.end(), begin, begin + count);
    }
};

// libjpeg's error handling ends in a jump back to the test instead of exit().
struct JpegTestErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool armed = false;
    std::string message;

    static void Exit(j_common_ptr cinfo)
    {
        JpegTestErrors* self = reinterpret_cast<JpegTestErrors*>(cinfo->err);
        char text[JMSG_LENGTH_MAX];
        (*cinfo->err->format_message)(cinfo, text);
        self->message = text;
        if (!self->armed)
        {
            std::fprintf(stderr, "libjpeg error outside a guarded call: %s\n", text);
            std::abort();
        }
        std::longjmp(self->jump, 1);
    }
    void Install(j_common_ptr cinfo)
    {
        cinfo->err = jpeg_std_error(&manager);
        manager.error_exit = &Exit;
    }
};

std::vector<uint8_t> JpegTestBytes(size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8));
    return bytes;
}

class JpegStreamSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Errors.Install(reinterpret_cast<j_common_ptr>(&m_Info));
        jpeg_create_decompress(&m_Info);
    }
    void TearDown() override { jpeg_destroy_decompress(&m_Info); }

    // The bytes the source holds now.
    std::vector<uint8_t> Held() const
    {
        return std::vector<uint8_t>(m_Info.src->next_input_byte, m_Info.src->next_input_byte + m_Info.src->bytes_in_buffer);
    }
    void Fill() { ASSERT_TRUE((*m_Info.src->fill_input_buffer)(&m_Info)); }

    JpegTestErrors m_Errors;
    jpeg_decompress_struct m_Info;
    JpegTestReader m_Reader;
};

class JpegStreamDestinationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Errors.Install(reinterpret_cast<j_common_ptr>(&m_Info));
        jpeg_create_compress(&m_Info);
    }
    void TearDown() override { jpeg_destroy_compress(&m_Info); }

    // Writes `data` through the destination as the compressor does: into the
    // free bytes, emptying the buffer whenever it is full.
    void Emit(const std::vector<uint8_t>& data)
    {
        jpeg_destination_mgr* manager = m_Info.dest;
        (*manager->init_destination)(&m_Info);
        size_t done = 0;
        while (done < data.size())
        {
            if (manager->free_in_buffer == 0)
            {
                ASSERT_TRUE((*manager->empty_output_buffer)(&m_Info));
            }
            const size_t count = std::min(manager->free_in_buffer, data.size() - done);
            std::memcpy(manager->next_output_byte, data.data() + done, count);
            manager->next_output_byte += count;
            manager->free_in_buffer -= count;
            done += count;
        }
        (*manager->term_destination)(&m_Info);
    }

    JpegTestErrors m_Errors;
    jpeg_compress_struct m_Info;
    JpegTestSink m_Sink;
};
} // namespace

TEST_F(JpegStreamSourceTest, SetupFillsOnceAndShortReadsGainTheEndOfImageMarker)
{
    struct Case
    {
        size_t streamBytes;
        // Bytes held after each fill (the first during setup); a fill ending
        // with the marker holds the stream's bytes and 0xFF 0xD9.
        std::vector<size_t> held;
    };
    const std::vector<Case> cases = {
        {0, {2, 2}},
        {65536, {65536, 2}},
        {100000, {65536, 34466, 2}},
    };
    for (const Case& c : cases)
    {
        JpegTestReader reader;
        reader.data = JpegTestBytes(c.streamBytes);
        SetJpegStreamSource(&m_Info, reader.AsReader());
        ASSERT_EQ(1u, reader.asked.size()) << "the first read happens during setup";
        size_t offset = 0;
        for (size_t fill = 0; fill < c.held.size(); ++fill)
        {
            const size_t askedBefore = fill > 0 ? reader.asked.size() : 0;
            if (fill > 0)
                Fill();
            EXPECT_EQ(kJpegStreamReadChunk, reader.asked[askedBefore]) << "a fill asks for a whole chunk first";
            const std::vector<uint8_t> held = Held();
            ASSERT_EQ(c.held[fill], held.size()) << c.streamBytes << " fill " << fill;
            const bool marked = held.size() < kJpegStreamReadChunk;
            const size_t dataBytes = held.size() - (marked ? 2 : 0);
            EXPECT_TRUE(std::equal(held.begin(), held.begin() + static_cast<ptrdiff_t>(dataBytes),
                                   reader.data.begin() + static_cast<ptrdiff_t>(offset)));
            if (marked)
            {
                EXPECT_EQ(0xFF, held[dataBytes]);
                EXPECT_EQ(0xD9, held[dataBytes + 1]);
            }
            offset += dataBytes;
        }
    }
}

TEST_F(JpegStreamSourceTest, AReaderAnsweringInSmallPiecesStillFillsWholeChunks)
{
    // 100000 bytes served 1000 at a time: each fill reads until its chunk is
    // full, and the marker comes only after the real end.
    m_Reader.data = JpegTestBytes(100000);
    m_Reader.piece = 1000;
    SetJpegStreamSource(&m_Info, m_Reader.AsReader());
    std::vector<uint8_t> first = Held();
    ASSERT_EQ(kJpegStreamReadChunk, first.size()) << "no marker after a short piece";
    EXPECT_TRUE(std::equal(first.begin(), first.end(), m_Reader.data.begin()));
    Fill();
    std::vector<uint8_t> second = Held();
    ASSERT_EQ(100000u - kJpegStreamReadChunk + 2u, second.size());
    EXPECT_TRUE(std::equal(second.begin(), second.end() - 2, m_Reader.data.begin() + kJpegStreamReadChunk));
    EXPECT_EQ(0xFF, second[second.size() - 2]);
    EXPECT_EQ(0xD9, second.back());
}

TEST_F(JpegStreamSourceTest, SkipRefillsAsOftenAsNeeded)
{
    m_Reader.data = JpegTestBytes(200000);
    SetJpegStreamSource(&m_Info, m_Reader.AsReader());
    (*m_Info.src->skip_input_data)(&m_Info, 0);
    (*m_Info.src->skip_input_data)(&m_Info, -5);
    EXPECT_EQ(65536u, m_Info.src->bytes_in_buffer) << "nothing skipped";

    (*m_Info.src->skip_input_data)(&m_Info, 70000);
    EXPECT_EQ(2u, m_Reader.asked.size()) << "one refill";
    EXPECT_EQ(65536u - 4464u, m_Info.src->bytes_in_buffer);
    EXPECT_EQ(m_Reader.data[70000], *m_Info.src->next_input_byte);

    // Within the buffer: no read.
    (*m_Info.src->skip_input_data)(&m_Info, 1000);
    EXPECT_EQ(2u, m_Reader.asked.size());
    EXPECT_EQ(m_Reader.data[71000], *m_Info.src->next_input_byte);

    // Into the next chunk but one: 60072 bytes left here, then a refill.
    (*m_Info.src->skip_input_data)(&m_Info, 100000);
    EXPECT_EQ(3u, m_Reader.asked.size());
    EXPECT_EQ(m_Reader.data[171000], *m_Info.src->next_input_byte);
}

TEST_F(JpegStreamSourceTest, ASecondSetupReusesTheRecordWithTheNewReader)
{
    m_Reader.data = JpegTestBytes(10);
    SetJpegStreamSource(&m_Info, m_Reader.AsReader());
    jpeg_source_mgr* first = m_Info.src;
    const size_t askedOfFirst = m_Reader.asked.size();

    JpegTestReader other;
    other.data = {1, 2, 3};
    SetJpegStreamSource(&m_Info, other.AsReader());
    EXPECT_EQ(first, m_Info.src);
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3, 0xFF, 0xD9}), Held());
    EXPECT_EQ(askedOfFirst, m_Reader.asked.size()) << "the first reader is not asked again";
}

TEST_F(JpegStreamSourceTest, ASourceOfAnotherKindIsReplacedNotReused)
{
    static const unsigned char kOther[4] = {9, 9, 9, 9};
    jpeg_mem_src(&m_Info, kOther, sizeof(kOther));
    jpeg_source_mgr* memorySource = m_Info.src;
    m_Reader.data = JpegTestBytes(70000);
    SetJpegStreamSource(&m_Info, m_Reader.AsReader());
    EXPECT_NE(memorySource, m_Info.src);
    EXPECT_EQ(65536u, m_Info.src->bytes_in_buffer);
    Fill();
    EXPECT_EQ(70000u - 65536u + 2u, m_Info.src->bytes_in_buffer);
}

TEST_F(JpegStreamSourceTest, AnEmptyStreamReachesTheDecompressorsOwnErrorHandling)
{
    SetJpegStreamSource(&m_Info, m_Reader.AsReader());
    m_Errors.armed = true;
    if (setjmp(m_Errors.jump) == 0)
    {
        jpeg_read_header(&m_Info, TRUE);
        FAIL() << "an empty stream has no header";
    }
    EXPECT_NE(std::string::npos, m_Errors.message.find("Not a JPEG file")) << m_Errors.message;
}

TEST_F(JpegStreamDestinationTest, FullBuffersAreFlushedWholeAndTheRestLeftForTheEncoder)
{
    struct Case
    {
        size_t outputBytes;
        int32_t bufferSize;
        std::vector<size_t> flushes;
        uint64_t finalByteCount;
    };
    const std::vector<Case> cases = {
        {150000, 65535, {65535, 65535}, 18930},
        {1000, 65535, {}, 1000},
        {131070, 65535, {65535}, 65535}, // a full last buffer is left for the encoder too
    };
    std::vector<uint8_t> buffer(65535);
    for (const Case& c : cases)
    {
        JpegTestSink sink;
        SetJpegStreamDestination(&m_Info, buffer.data(), c.bufferSize, &sink, &JpegTestSink::Flush);
        EXPECT_EQ(0u, GetJpegStreamFinalByteCount(&m_Info));
        const std::vector<uint8_t> data = JpegTestBytes(c.outputBytes);
        Emit(data);
        EXPECT_EQ(c.flushes, sink.flushes) << c.outputBytes;
        ASSERT_EQ(c.finalByteCount, GetJpegStreamFinalByteCount(&m_Info)) << c.outputBytes;
        // What the encoder does after finishing.
        JpegTestSink::Flush(&sink, buffer.data(), static_cast<size_t>(GetJpegStreamFinalByteCount(&m_Info)));
        EXPECT_EQ(data, sink.bytes) << c.outputBytes;
    }
}

TEST_F(JpegStreamDestinationTest, ASecondSetupReusesTheRecord)
{
    std::vector<uint8_t> buffer(16);
    SetJpegStreamDestination(&m_Info, buffer.data(), 16, &m_Sink, &JpegTestSink::Flush);
    jpeg_destination_mgr* first = m_Info.dest;
    Emit(JpegTestBytes(20));
    EXPECT_EQ(4u, GetJpegStreamFinalByteCount(&m_Info));
    std::vector<uint8_t> bigger(64);
    SetJpegStreamDestination(&m_Info, bigger.data(), 64, &m_Sink, &JpegTestSink::Flush);
    EXPECT_EQ(first, m_Info.dest);
    EXPECT_EQ(0u, GetJpegStreamFinalByteCount(&m_Info));
    Emit(JpegTestBytes(20));
    EXPECT_EQ(20u, GetJpegStreamFinalByteCount(&m_Info));
    EXPECT_EQ((std::vector<size_t>{16}), m_Sink.flushes);
}

namespace
{
constexpr int kJpegRoundTripWidth = 301;
constexpr int kJpegRoundTripHeight = 203;

std::vector<uint8_t> JpegRoundTripPixels()
{
    std::vector<uint8_t> pixels(static_cast<size_t>(kJpegRoundTripWidth) * kJpegRoundTripHeight * 3);
    for (int y = 0; y < kJpegRoundTripHeight; ++y)
        for (int x = 0; x < kJpegRoundTripWidth; ++x)
        {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * kJpegRoundTripWidth + x) * 3];
            // Smooth ramps: little is lost to compression.
            p[0] = static_cast<uint8_t>(x * 255 / kJpegRoundTripWidth);
            p[1] = static_cast<uint8_t>(y * 255 / kJpegRoundTripHeight);
            p[2] = static_cast<uint8_t>((x + y) * 255 / (kJpegRoundTripWidth + kJpegRoundTripHeight));
        }
    return pixels;
}

void JpegCompressRows(jpeg_compress_struct& info, const std::vector<uint8_t>& pixels)
{
    info.image_width = kJpegRoundTripWidth;
    info.image_height = kJpegRoundTripHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(&pixels[static_cast<size_t>(info.next_scanline) * kJpegRoundTripWidth * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
}

std::vector<uint8_t> JpegDecompressRows(jpeg_decompress_struct& info)
{
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<uint8_t> pixels(static_cast<size_t>(info.output_width) * info.output_height * info.output_components);
    while (info.output_scanline < info.output_height)
    {
        JSAMPROW row = &pixels[static_cast<size_t>(info.output_scanline) * info.output_width * info.output_components];
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return pixels;
}
} // namespace

TEST(JpegStream, RoundTripThroughLibjpegMatchesItsOwnMemorySourceAndDestination)
{
    const std::vector<uint8_t> pixels = JpegRoundTripPixels();
    // libjpeg refuses to put its memory managers over another kind, so each
    // manager gets a codec object of its own.
    JpegTestErrors errors;

    // Encode through the stream destination with a small buffer (many flushes).
    jpeg_compress_struct compress;
    errors.Install(reinterpret_cast<j_common_ptr>(&compress));
    jpeg_create_compress(&compress);
    std::vector<uint8_t> buffer(1024);
    JpegTestSink sink;
    SetJpegStreamDestination(&compress, buffer.data(), static_cast<int32_t>(buffer.size()), &sink, &JpegTestSink::Flush);
    JpegCompressRows(compress, pixels);
    const uint64_t rest = GetJpegStreamFinalByteCount(&compress);
    if (rest != 0)
        JpegTestSink::Flush(&sink, buffer.data(), static_cast<size_t>(rest));
    jpeg_destroy_compress(&compress);
    EXPECT_GT(sink.flushes.size(), 2u);

    // The same image through libjpeg's own memory destination.
    errors.Install(reinterpret_cast<j_common_ptr>(&compress));
    jpeg_create_compress(&compress);
    unsigned char* memoryBytes = nullptr;
    unsigned long memorySize = 0;
    jpeg_mem_dest(&compress, &memoryBytes, &memorySize);
    JpegCompressRows(compress, pixels);
    jpeg_destroy_compress(&compress);
    const std::vector<uint8_t> expectedBytes(memoryBytes, memoryBytes + memorySize);
    std::free(memoryBytes);
    EXPECT_EQ(expectedBytes, sink.bytes);

    // Decode through the stream source and through the memory source.
    jpeg_decompress_struct decompress;
    errors.Install(reinterpret_cast<j_common_ptr>(&decompress));
    jpeg_create_decompress(&decompress);
    JpegTestReader reader;
    reader.data = sink.bytes;
    SetJpegStreamSource(&decompress, reader.AsReader());
    const std::vector<uint8_t> decoded = JpegDecompressRows(decompress);
    jpeg_destroy_decompress(&decompress);

    // And through a reader that answers seven bytes at a time.
    errors.Install(reinterpret_cast<j_common_ptr>(&decompress));
    jpeg_create_decompress(&decompress);
    JpegTestReader trickle;
    trickle.data = sink.bytes;
    trickle.piece = 7;
    SetJpegStreamSource(&decompress, trickle.AsReader());
    const std::vector<uint8_t> trickled = JpegDecompressRows(decompress);
    jpeg_destroy_decompress(&decompress);
    EXPECT_EQ(decoded, trickled) << "the whole image arrives";

    errors.Install(reinterpret_cast<j_common_ptr>(&decompress));
    jpeg_create_decompress(&decompress);
    jpeg_mem_src(&decompress, expectedBytes.data(), static_cast<unsigned long>(expectedBytes.size()));
    const std::vector<uint8_t> expectedPixels = JpegDecompressRows(decompress);
    jpeg_destroy_decompress(&decompress);
    ASSERT_EQ(pixels.size(), decoded.size());
    EXPECT_EQ(expectedPixels, decoded);
    // Lossy, but close to the source.
    long worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        worst = std::max(worst, std::labs(long(pixels[i]) - long(decoded[i])));
    EXPECT_LT(worst, 16);
}
