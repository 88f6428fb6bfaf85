#pragma once
// Test and benchmark helpers for compressed blocks: sample data and LZMA
// blocks made with liblzma's raw LZMA1 encoder (the project has no LZMA
// encoder of its own). Header only; link liblzma where it is included.
#include <lzma.h>
#include <cstdint>
#include <string>
#include <vector>

namespace compressiontest
{
// Compressible but not trivial: text with a counter in it.
inline std::vector<uint8_t> SampleData(size_t size)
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

// An LZMA block as archives store it: the 5 properties bytes, then the raw
// stream, with or without the end mark. `dictionary` 0 keeps the preset's.
inline std::vector<uint8_t> LzmaBlock(const std::vector<uint8_t>& input, bool endMark, uint32_t dictionary = 0)
{
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6) != 0)
        return {};
    if (dictionary != 0)
        options.dict_size = dictionary;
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
} // namespace compressiontest
