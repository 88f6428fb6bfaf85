#pragma once
// Test, benchmark and fuzz-corpus helpers that assemble archives of every
// layout in memory: "NuvexFS" through the project's own header, blocks
// information and directory writers, the older "NuvexWeb", "NuvexRaw" and
// "NuvexArchive" layouts field by field. Header only; link liblz4 and
// liblzma where it is included.
#include <lz4.h>
#include <cstdint>
#include <string>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/CompressionTestHelpers.h"

namespace archivetest
{
typedef std::vector<uint8_t> Bytes;

struct File
{
    std::string path;
    Bytes contents;
    uint32_t flags = 0;
};

// Deterministic file contents: compressible text, or noise that does not
// compress.
inline Bytes Contents(size_t size, uint32_t seed, bool noise = false)
{
    if (!noise)
    {
        Bytes text = compressiontest::SampleData(size + seed % 97);
        return Bytes(text.begin() + seed % 97, text.end());
    }
    Bytes bytes(size);
    uint32_t state = seed * 2654435761u + 1;
    for (uint8_t& b : bytes)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = static_cast<uint8_t>(state);
    }
    return bytes;
}

inline void PutUInt16(Bytes& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}
inline void PutUInt32(Bytes& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutUInt64(Bytes& out, uint64_t v)
{
    for (int i = 7; i >= 0; --i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void PutText(Bytes& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}
inline void Append(Bytes& out, const Bytes& more)
{
    out.insert(out.end(), more.begin(), more.end());
}

// Runs `write` on an accessor over a new memory file and answers the bytes.
template<typename Write>
Bytes WrittenBytes(Write write)
{
    MemoryFile* file = NUVEX_NEW(MemoryFile, kMemFile)(kMemFile, nullptr, kFileOpenReadWrite);
    FileEntryData entry = MakeAdapterEntry(kMemFile, file, true);
    FileAccessor accessor;
    Bytes bytes;
    if (accessor.Open(entry, kFileOpenReadWrite) && write(accessor))
    {
        bytes.resize(static_cast<size_t>(file->GetLength()));
        uint64_t read = 0;
        file->ReadAt(0, bytes.size(), bytes.data(), read);
    }
    return bytes;
}

// One block's stored bytes in `kind` (LZMA blocks carry a small dictionary
// so that they stream within their own size).
inline Bytes Encode(const Bytes& data, int32_t kind)
{
    if (kind == kCompressionLz4 || kind == kCompressionLz4HighCompression)
    {
        Bytes out(static_cast<size_t>(LZ4_compressBound(static_cast<int>(data.size()))));
        const int n = LZ4_compress_default(reinterpret_cast<const char*>(data.data()), reinterpret_cast<char*>(out.data()),
                                           static_cast<int>(data.size()), static_cast<int>(out.size()));
        out.resize(n > 0 ? static_cast<size_t>(n) : 0);
        return out;
    }
    if (kind == kCompressionLzma)
        return compressiontest::LzmaBlock(data, false, 1 << 16);
    return data;
}

struct FSOptions
{
    uint32_t blockSize = 1 << 16;     // uncompressed bytes per block
    int32_t blockKind = kCompressionLz4;
    bool streamed = false;            // blocks flagged Streamed
    int32_t blocksInfoKind = kCompressionNone;
    bool atEnd = false;               // blocks information at the end
    bool directoryWithBlocks = true;
    bool legacyWebSignature = false;  // stored as "NuvexWeb" version 6 with flag 0x100
    bool totalSizeKnown = true;
    uint32_t formatVersion = 6;
};

// The files laid end to end, cut into blocks and written as "NuvexFS".
inline Bytes MakeFSArchive(const std::vector<File>& files, const FSOptions& options = FSOptions())
{
    Bytes data;
    ArchiveNodeList nodes(kMemFile);
    for (const File& f : files)
    {
        ArchiveNode& node = nodes.emplace_back();
        node.offset = data.size();
        node.size = f.contents.size();
        node.flags = f.flags;
        node.path = f.path.c_str();
        Append(data, f.contents);
    }
    ArchiveBlocksInfo info;
    for (size_t i = 0; i < 16; ++i)
        info.hash[i] = static_cast<uint8_t>(i * 17);
    Bytes stored;
    for (size_t at = 0; at < data.size(); at += options.blockSize)
    {
        const Bytes piece(data.begin() + at, data.begin() + std::min(data.size(), at + options.blockSize));
        Bytes encoded = Encode(piece, options.blockKind);
        ArchiveBlock& block = info.blocks.emplace_back();
        block.uncompressedSize = static_cast<uint32_t>(piece.size());
        block.compressedSize = static_cast<uint32_t>(encoded.size());
        block.flags = static_cast<uint16_t>(options.blockKind | (options.streamed ? int(kArchiveBlockStreamed) : 0));
        Append(stored, encoded);
    }
    Bytes blocksInfo = WrittenBytes([&](FileAccessor& a) {
        return WriteArchiveBlocksInfo(a, info) && (!options.directoryWithBlocks || WriteArchiveDirectory(a, nodes));
    });
    const Bytes storedInfo = Encode(blocksInfo, options.blocksInfoKind);

    ArchiveHeader header;
    header.SetDefaults();
    header.formatVersion = options.formatVersion;
    header.compressedBlocksInfoSize = static_cast<uint32_t>(storedInfo.size());
    header.uncompressedBlocksInfoSize = static_cast<uint32_t>(blocksInfo.size());
    header.flags = static_cast<uint32_t>(options.blocksInfoKind) | (options.directoryWithBlocks ? uint32_t(kArchiveDirectoryWithBlocks) : 0u)
        | (options.atEnd ? uint32_t(kArchiveBlocksInfoAtEnd) : 0u) | (options.legacyWebSignature ? uint32_t(kArchiveLegacyWebSignature) : 0u);
    if (options.legacyWebSignature)
        header.signature = kArchiveSignatureWeb;
    header.totalSize = 0;
    Bytes headerBytes = WrittenBytes([&](FileAccessor& a) { return WriteArchiveHeader(a, header); });
    if (options.totalSizeKnown)
    {
        header.totalSize = headerBytes.size() + (options.legacyWebSignature ? 1 : 0) + storedInfo.size() + stored.size();
        headerBytes = WrittenBytes([&](FileAccessor& a) { return WriteArchiveHeader(a, header); });
    }
    // A header stored under "NuvexWeb" takes one byte more than its fields.
    if (options.legacyWebSignature)
        headerBytes.push_back(0);
    Bytes archive = headerBytes;
    if (options.atEnd)
    {
        Append(archive, stored);
        Append(archive, storedInfo);
    }
    else
    {
        Append(archive, storedInfo);
        Append(archive, stored);
    }
    return archive;
}

// The older streamed layout: the directory (count; path, offset, size) and
// the files make one stream, LZMA for "NuvexWeb" (5 property bytes, an
// 8-byte length field, the data), raw for "NuvexRaw".
inline Bytes MakeLegacyStreamArchive(bool web, uint32_t version, const std::vector<File>& files)
{
    Bytes directory;
    PutUInt32(directory, static_cast<uint32_t>(files.size()));
    size_t directorySize = 4;
    for (const File& f : files)
        directorySize += f.path.size() + 1 + 8;
    Bytes contents;
    for (const File& f : files)
    {
        PutText(directory, f.path);
        PutUInt32(directory, static_cast<uint32_t>(directorySize + contents.size()));
        PutUInt32(directory, static_cast<uint32_t>(f.contents.size()));
        Append(contents, f.contents);
    }
    Bytes decoded = directory;
    Append(decoded, contents);
    Bytes stream;
    if (web)
    {
        const Bytes lzma = compressiontest::LzmaBlock(decoded, true, 1 << 16);
        stream.assign(lzma.begin(), lzma.begin() + 5);
        for (int i = 0; i < 8; ++i)
            stream.push_back(static_cast<uint8_t>(uint64_t(decoded.size()) >> (8 * i)));
        stream.insert(stream.end(), lzma.begin() + 5, lzma.end());
    }
    else
    {
        stream = decoded;
    }

    Bytes header;
    PutText(header, web ? kArchiveSignatureWeb : kArchiveSignatureRaw);
    PutUInt32(header, version);
    PutText(header, "5.x.x");
    PutText(header, "1.0.0");
    if (version >= 4)
    {
        header.insert(header.end(), 16, 0xAB);
        PutUInt32(header, 0x12345678);
    }
    PutUInt32(header, 0); // unnamed
    const size_t headerSizeAt = header.size();
    PutUInt32(header, 0); // header size, patched below
    PutUInt32(header, 1); // leading parts
    PutUInt32(header, 2); // parts: a first half, then the whole
    PutUInt32(header, static_cast<uint32_t>(stream.size() / 2));
    PutUInt32(header, static_cast<uint32_t>(decoded.size() / 2));
    PutUInt32(header, static_cast<uint32_t>(stream.size()));
    PutUInt32(header, static_cast<uint32_t>(decoded.size()));
    const size_t totalAt = header.size();
    if (version >= 2)
        PutUInt32(header, 0); // total size, patched below
    if (version >= 3)
        PutUInt32(header, 0xCAFE);
    const uint32_t headerSize = static_cast<uint32_t>(header.size());
    for (int i = 0; i < 4; ++i)
        header[headerSizeAt + i] = static_cast<uint8_t>(headerSize >> (24 - 8 * i));
    if (version >= 2)
    {
        const uint32_t total = static_cast<uint32_t>(header.size() + stream.size());
        for (int i = 0; i < 4; ++i)
            header[totalAt + i] = static_cast<uint8_t>(total >> (24 - 8 * i));
    }
    Append(header, stream);
    return header;
}

// The older indexed layout (format 5): header at `headerPosition`, the table
// after it, then the data cut into `blockSize` blocks of `kind`.
inline Bytes MakeIndexedArchive(const std::vector<File>& files, uint32_t blockSize, int32_t kind, bool withBlocks = true)
{
    Bytes data;
    std::vector<std::pair<uint64_t, uint64_t>> ranges;
    for (const File& f : files)
    {
        ranges.emplace_back(data.size(), f.contents.size());
        Append(data, f.contents);
    }
    Bytes out;
    PutText(out, kArchiveSignatureIndexed);
    const uint64_t headerPosition = out.size() + 8;
    PutUInt64(out, headerPosition);
    PutUInt32(out, 5);
    PutText(out, "5.x.x");
    PutText(out, "1.0.0");
    out.insert(out.end(), 16, 0x11);
    PutUInt32(out, 0);
    PutUInt32(out, 0);
    const uint32_t tableDistance = static_cast<uint32_t>(out.size() + 4 - headerPosition);
    PutUInt32(out, tableDistance);

    Bytes table;
    for (size_t i = 0; i < files.size(); ++i)
    {
        PutUInt64(table, ranges[i].first);
        PutUInt64(table, ranges[i].second);
        PutUInt32(table, files[i].flags);
        PutText(table, files[i].path);
    }
    Bytes stored;
    std::vector<uint64_t> uncompressedEnds{0};
    std::vector<uint64_t> compressedEnds{0};
    if (withBlocks)
    {
        for (size_t at = 0; at < data.size(); at += blockSize)
        {
            const Bytes piece(data.begin() + at, data.begin() + std::min(data.size(), at + blockSize));
            Append(stored, Encode(piece, kind));
            uncompressedEnds.push_back(at + piece.size());
            compressedEnds.push_back(stored.size());
        }
    }
    const uint32_t blockCount = static_cast<uint32_t>(uncompressedEnds.size() - 1);
    Bytes blocks;
    PutUInt32(blocks, blockCount);
    if (blockCount != 0)
    {
        for (uint64_t end : uncompressedEnds)
            PutUInt64(blocks, end);
        for (size_t i = 0; i < compressedEnds.size(); ++i)
        {
            PutUInt64(blocks, compressedEnds[i]);
            PutUInt32(blocks, static_cast<uint32_t>(kind));
            PutUInt32(blocks, 0);
        }
    }
    const uint32_t dataOffset = static_cast<uint32_t>(out.size() + 4 + 4 + table.size() + blocks.size());
    PutUInt32(out, dataOffset);
    PutUInt32(out, static_cast<uint32_t>(files.size()));
    Append(out, table);
    Append(out, blocks);
    Append(out, stored);
    return out;
}

// A few files of mixed sizes and kinds of contents.
inline std::vector<File> SampleFiles(size_t scale = 1)
{
    return {
        {"CAB-sample", Contents(70000 * scale, 1), kArchiveNodeSerializedFile},
        {"CAB-sample.resS", Contents(5000 * scale, 2, true), 0},
        {"empty.txt", Bytes(), 0},
        {"CAB-sample.resource", Contents(130000 * scale, 3), 0},
    };
}
} // namespace archivetest
