// Any bytes as a JPEG image decoded through the engine's stream source: the
// first byte picks how many bytes the reader hands over at a time (a file,
// a pipe, a network stream), the rest is the image. libjpeg's errors end the
// decode through its error handler; images beyond 16 megapixels are not
// decoded (their size alone would fill the fuzzer's memory).
#include "Runtime/Misc/JpegStream/JpegStream.h"
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>
#include <jpeglib.h>

namespace
{
constexpr uint64_t kJpegStreamFuzzMaxPixels = 16u << 20;

struct JpegStreamFuzzInput
{
    const uint8_t* data;
    size_t size;
    size_t position;
    size_t piece;
};

size_t JpegStreamFuzzRead(void* userData, void* destination, size_t maxBytes)
{
    JpegStreamFuzzInput* input = static_cast<JpegStreamFuzzInput*>(userData);
    size_t count = input->size - input->position;
    if (count > maxBytes)
        count = maxBytes;
    if (count > input->piece)
        count = input->piece;
    std::memcpy(destination, input->data + input->position, count);
    input->position += count;
    return count;
}

struct JpegStreamFuzzErrors
{
    jpeg_error_mgr manager;
    jmp_buf jump;
};

void JpegStreamFuzzExit(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegStreamFuzzErrors*>(cinfo->err)->jump, 1);
}

void JpegStreamFuzzSilence(j_common_ptr, int)
{
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // Pieces of 1 to 256 bytes, or whole chunks for a first byte of 0.
    JpegStreamFuzzInput input{data + 1, size - 1, 0, data[0] == 0 ? kJpegStreamReadChunk : data[0]};
    JpegStreamFuzzErrors errors;
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = &JpegStreamFuzzExit;
    errors.manager.emit_message = &JpegStreamFuzzSilence;
    jpeg_create_decompress(&info);
    std::vector<uint8_t> row;
    if (setjmp(errors.jump) == 0)
    {
        SetJpegStreamSource(&info, JpegStreamReader{&input, &JpegStreamFuzzRead});
        if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK &&
            static_cast<uint64_t>(info.image_width) * info.image_height <= kJpegStreamFuzzMaxPixels)
        {
            jpeg_start_decompress(&info);
            row.resize(static_cast<size_t>(info.output_width) * static_cast<size_t>(info.output_components));
            JSAMPROW rows[1] = {row.data()};
            while (info.output_scanline < info.output_height)
                jpeg_read_scanlines(&info, rows, 1);
            jpeg_finish_decompress(&info);
        }
    }
    jpeg_destroy_decompress(&info);
    return 0;
}
