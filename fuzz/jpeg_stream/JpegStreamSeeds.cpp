// Writes the seed corpus of the JPEG stream target: small images encoded
// through the engine's stream destination (grey and colour, baseline and
// progressive), each behind a first byte that picks the reader's piece size.
#include "Runtime/Misc/JpegStream/JpegStream.h"
#include <cstdio>
#include <string>
#include <vector>
#include <jpeglib.h>

namespace
{
void JpegSeedFlush(void* userData, const void* bytes, size_t count)
{
    std::vector<uint8_t>* out = static_cast<std::vector<uint8_t>*>(userData);
    const uint8_t* begin = static_cast<const uint8_t*>(bytes);
    out->insert(out->end(), begin, begin + count);
}

std::vector<uint8_t> JpegSeedEncode(int width, int height, int components, bool progressive)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    std::vector<uint8_t> out;
    std::vector<uint8_t> buffer(512);
    SetJpegStreamDestination(&info, buffer.data(), static_cast<int32_t>(buffer.size()), &out, &JpegSeedFlush);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 75, TRUE);
    if (progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width * components));
    while (info.next_scanline < info.image_height)
    {
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<uint8_t>(i * 5 + info.next_scanline * 3);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    const uint64_t last = GetJpegStreamFinalByteCount(&info);
    if (last != 0)
        JpegSeedFlush(&out, buffer.data(), static_cast<size_t>(last));
    jpeg_destroy_compress(&info);
    return out;
}

bool JpegSeedWrite(const std::string& path, uint8_t piece, const std::vector<uint8_t>& image)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    std::fputc(piece, file);
    std::fwrite(image.data(), 1, image.size(), file);
    return std::fclose(file) == 0;
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = JpegSeedWrite(folder + "/grey-whole-chunks", 0, JpegSeedEncode(16, 8, 1, false));
    ok = JpegSeedWrite(folder + "/colour-pieces-of-7", 7, JpegSeedEncode(24, 16, 3, false)) && ok;
    ok = JpegSeedWrite(folder + "/progressive-pieces-of-1", 1, JpegSeedEncode(9, 9, 3, true)) && ok;
    return ok ? 0 : 1;
}
