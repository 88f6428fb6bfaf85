#include "Runtime/Archive/ArchiveStorageWriter.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/File/FileSystem.h"
#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/CRC32.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <algorithm>
#include <cstring>

namespace
{
void ArchiveWriterError(const char* format, const core::string& path)
{
    ErrorString(FormatString(format, path.c_str()).c_str());
}

// Blocks information and directory: hash 16, block count 4, 10 per block,
// node count 4, per node 8 + 8 + 4 and its text with the zero byte.
uint64_t ArchiveWriterBlocksInfoSize(const ArchiveBlocksInfo& info, const ArchiveNodeList& nodes)
{
    uint64_t size = 20 + 10 * static_cast<uint64_t>(info.blocks.size()) + 4;
    for (const ArchiveNode& node : nodes)
        size += node.path.size() + 21;
    return size;
}
} // namespace

ArchiveStorageWriter::ArchiveStorageWriter()
    : m_NodeNames()
    , m_Nodes(kMemFile)
    , m_ChunkBuffer(kMemFile)
    , m_OutputBuffer(kMemFile)
{
}

ArchiveStorageWriter::~ArchiveStorageWriter()
{
    ReleaseCompressor();
    m_Accessor.Close();
}

void ArchiveStorageWriter::ReleaseCompressor()
{
    if (m_Compressor != nullptr)
    {
        if (m_StreamState != nullptr)
            m_Compressor->ReleaseStreamState(m_StreamState);
        NUVEX_DELETE(m_Compressor, kMemFile);
    }
    m_StreamState = nullptr;
    m_Compressor = nullptr;
}

bool ArchiveStorageWriter::ReserveHeader()
{
    const uint64_t headerSize = m_Header.GetHeaderSize();
    if (!m_Accessor.SetLength(headerSize) || !m_Accessor.Seek(0, kFileSeekEnd))
    {
        ArchiveWriterError("Unable to reserve header in the archive file: '%s'", m_Path);
        return false;
    }
    return true;
}

bool ArchiveStorageWriter::Open(const char* path, bool blocksInfoFirst)
{
    m_Path = path != nullptr ? path : "";
    m_NodeNames.clear();
    m_BlocksInfo = ArchiveBlocksInfo();
    m_Nodes.clear();
    m_DataWritten = 0;
    m_DataAdded = 0;
    m_DataStart = 0;
    m_BlockOpen = false;
    m_OpenBlock = ArchiveBlock();
    m_BlocksInfoFirst = blocksInfoFirst;
    m_Header.SetDefaults();
    m_Header.flags = blocksInfoFirst ? 0u : uint32_t(kArchiveBlocksInfoAtEnd);
    m_CheckValue = blocksInfoFirst ? CRC32Begin() : 0;

    m_TemporaryPath = m_Path;
    m_TemporaryPath += ".tmp";
    const core::string& target = blocksInfoFirst ? m_TemporaryPath : m_Path;
    if (!m_Accessor.Open(target.c_str(), kFileOpenWrite))
    {
        ErrorString(FormatString("Unable to open archive file for writing: '%s', error: %d", target.c_str(),
                                 static_cast<int>(m_Accessor.GetEntry().GetError()))
                        .c_str());
        return false;
    }
    return blocksInfoFirst || ReserveHeader();
}

bool ArchiveStorageWriter::BeginBlock(bool streamed, int32_t kind, int32_t level, uint64_t chunkSize)
{
    if (m_BlockOpen && !EndBlock(true))
        return false;

    if (m_Compressor != nullptr)
    {
        bool keep = m_Compressor->GetCompressionKind() == kind;
        if (keep && streamed)
            keep = m_Compressor->ResetStreamState(m_StreamState);
        if (!keep)
        {
            if (m_StreamState != nullptr)
                m_Compressor->ReleaseStreamState(m_StreamState);
            m_StreamState = nullptr;
            if (m_Compressor->GetCompressionKind() != kind)
            {
                NUVEX_DELETE(m_Compressor, kMemFile);
                m_Compressor = nullptr;
            }
        }
    }

    m_ChunkSize = chunkSize;
    m_Level = level;
    if (kind != kCompressionNone && m_Compressor == nullptr)
    {
        m_Compressor = CreateCompressor(kind, kMemFile);
        if (m_Compressor == nullptr)
            return false;
    }
    if (streamed && m_StreamState == nullptr && m_Compressor != nullptr && !m_Compressor->ResetStreamState(m_StreamState))
        return false;

    m_OpenBlock = ArchiveBlock();
    m_OpenBlock.flags = static_cast<uint16_t>((kind & kArchiveBlockCompressionKindMask) | (streamed ? int(kArchiveBlockStreamed) : 0));
    m_BlockOpen = true;
    return true;
}

void ArchiveStorageWriter::BufferBorrow(const uint8_t* bytes, uint64_t count)
{
    m_Borrowed = bytes;
    m_BorrowedSize = count;
}

void ArchiveStorageWriter::BufferRelease()
{
    m_Borrowed = nullptr;
    m_BorrowedSize = 0;
}

void ArchiveStorageWriter::BufferAppend(const uint8_t* bytes, uint64_t count)
{
    const size_t at = m_ChunkBuffer.size();
    m_ChunkBuffer.resize_uninitialized(at + static_cast<size_t>(count));
    memcpy(m_ChunkBuffer.data() + at, bytes, static_cast<size_t>(count));
}

bool ArchiveStorageWriter::AddData(const void* bytes, uint64_t count)
{
    if (!m_BlockOpen)
    {
        ArchiveWriterError("BeginBlock must be called before adding any data to the archive '%s'!", m_Path);
        return false;
    }
    const uint8_t* source = static_cast<const uint8_t*>(bytes);
    if ((m_OpenBlock.flags & kArchiveBlockStreamed) != 0)
    {
        if (!m_ChunkBuffer.empty() || m_Borrowed != nullptr)
        {
            ArchiveWriterError("Compression buffer must not be used for the streamed block!", m_Path);
            return false;
        }
        BufferBorrow(source, count);
        const bool ok = CompressStreamStep(false);
        BufferRelease();
        return ok;
    }

    // A chunk size of 0 would never fill: treat it as one chunk per call.
    const uint64_t chunkSize = m_ChunkSize != 0 ? m_ChunkSize : std::max<uint64_t>(count, 1);
    uint64_t left = count;
    while (left > 0)
    {
        const uint64_t take = std::min<uint64_t>(left, chunkSize - m_ChunkBuffer.size());
        const bool borrow = m_ChunkBuffer.empty() && take == chunkSize;
        if (borrow)
            BufferBorrow(source, take);
        else
            BufferAppend(source, take);
        source += take;
        left -= take;
        const uint64_t buffered = borrow ? m_BorrowedSize : m_ChunkBuffer.size();
        if (buffered == chunkSize)
        {
            const bool ok = WriteChunk();
            BufferRelease();
            if (!ok)
                return false;
        }
    }
    return true;
}

bool ArchiveStorageWriter::WriteChunk()
{
    const uint8_t* chunk = m_Borrowed != nullptr ? m_Borrowed : m_ChunkBuffer.data();
    const uint64_t length = m_Borrowed != nullptr ? m_BorrowedSize : m_ChunkBuffer.size();
    if (length == 0)
        return true;
    if (m_BlocksInfoFirst)
        m_CheckValue = CRC32Update(m_CheckValue, chunk, static_cast<size_t>(length));

    uint16_t kind = m_OpenBlock.flags & kArchiveBlockCompressionKindMask;
    const void* out = chunk;
    uint64_t outSize = length;
    if (m_Compressor != nullptr)
    {
        if (m_OutputBuffer.size() < length)
            m_OutputBuffer.resize_uninitialized(static_cast<size_t>(length));
        uint64_t compressed = length;
        if (m_Compressor->Compress(chunk, length, m_OutputBuffer.data(), &compressed) && compressed < length)
        {
            out = m_OutputBuffer.data();
            outSize = compressed;
        }
        else
        {
            kind = kCompressionNone;
        }
    }

    uint64_t written = 0;
    if (!m_Accessor.Write(outSize, out, written) || written != outSize)
    {
        ErrorString(FormatString("Failed to write compressed chunk to the archive '%s'! Error: %d", m_Path.c_str(),
                                 static_cast<int>(m_Accessor.GetEntry().GetError()))
                        .c_str());
        return false;
    }
    m_ChunkBuffer.clear();
    m_DataAdded += length;
    m_DataWritten += written;
    ArchiveBlock block;
    block.uncompressedSize = static_cast<uint32_t>(length);
    block.compressedSize = static_cast<uint32_t>(written);
    block.flags = static_cast<uint16_t>((m_OpenBlock.flags & ~kArchiveBlockCompressionKindMask) | kind);
    m_BlocksInfo.blocks.push_back(block);
    m_OpenBlock.uncompressedSize = 0;
    m_OpenBlock.compressedSize = 0;
    return true;
}

bool ArchiveStorageWriter::CompressStreamStep(bool final)
{
    const uint8_t* input = m_Borrowed;
    const uint64_t inputSize = m_Borrowed != nullptr ? m_BorrowedSize : 0;
    uint64_t consumed = 0;
    uint64_t producedTotal = 0;

    if (m_Compressor == nullptr)
    {
        if (inputSize > 0)
        {
            uint64_t written = 0;
            if (!m_Accessor.Write(inputSize, input, written) || written != inputSize)
            {
                ArchiveWriterError("Failed to write compressed stream to the archive '%s'!", m_Path);
                return false;
            }
        }
        consumed = inputSize;
        producedTotal = inputSize;
    }
    else
    {
        if (m_OutputBuffer.size() < kStreamOutputSize)
            m_OutputBuffer.resize_uninitialized(kStreamOutputSize);
        for (;;)
        {
            uint64_t sourceSize = inputSize - consumed;
            uint64_t targetSize = kStreamOutputSize;
            const bool last = final && sourceSize == 0;
            if (!m_Compressor->CompressStream(m_StreamState, sourceSize > 0 ? input + consumed : nullptr, &sourceSize,
                                              m_OutputBuffer.data(), &targetSize, last))
            {
                ArchiveWriterError("Failed to compress stream when creating archive '%s'!", m_Path);
                return false;
            }
            consumed += sourceSize;
            if (targetSize > 0)
            {
                uint64_t written = 0;
                if (!m_Accessor.Write(targetSize, m_OutputBuffer.data(), written) || written != targetSize)
                {
                    ArchiveWriterError("Failed to write compressed stream to the archive '%s'!", m_Path);
                    return false;
                }
                producedTotal += targetSize;
            }
            if (consumed < inputSize)
                continue;
            if (!final || targetSize == 0)
                break;
        }
    }

    if (m_BlocksInfoFirst && consumed > 0)
        m_CheckValue = CRC32Update(m_CheckValue, input, static_cast<size_t>(consumed));
    m_ChunkBuffer.clear();
    m_DataAdded += consumed;
    m_DataWritten += producedTotal;
    m_OpenBlock.uncompressedSize += static_cast<uint32_t>(consumed);
    m_OpenBlock.compressedSize += static_cast<uint32_t>(producedTotal);
    if (final && (m_OpenBlock.uncompressedSize != 0 || m_OpenBlock.compressedSize != 0))
    {
        m_BlocksInfo.blocks.push_back(m_OpenBlock);
        m_OpenBlock.uncompressedSize = 0;
        m_OpenBlock.compressedSize = 0;
    }
    return true;
}

bool ArchiveStorageWriter::EndBlock(bool final)
{
    if (!m_BlockOpen)
    {
        ArchiveWriterError("BeginBlock must be called before adding any data to the archive '%s'!", m_Path);
        return false;
    }
    if ((m_OpenBlock.flags & kArchiveBlockStreamed) != 0)
        return CompressStreamStep(final);
    return WriteChunk();
}

bool ArchiveStorageWriter::AddNode(const char* path, uint32_t flags, uint64_t offset, uint64_t size)
{
    const core::string name = path != nullptr ? path : "";
    auto inserted = m_NodeNames.emplace(name, m_Nodes.size());
    if (!inserted.second)
    {
        ErrorString(FormatString("Node '%s' already exists in the archive", name.c_str()).c_str());
        return false;
    }
    for (const ArchiveNode& existing : m_Nodes)
    {
        // Half-open ranges; a zero-size node strictly inside another still
        // overlaps it (it would name bytes that belong to the other node).
        if (existing.offset < offset + size && offset < existing.offset + existing.size)
        {
            ErrorString(
                FormatString("Node '%s' overlaps with existing node '%s' in the archive", name.c_str(), existing.path.c_str())
                    .c_str());
            return false;
        }
    }
    ArchiveNode& node = m_Nodes.emplace_back();
    node.offset = offset;
    node.size = size;
    node.flags = flags;
    node.path = name;
    return true;
}

bool ArchiveStorageWriter::WriteDirectory(uint64_t& blocksInfoSize)
{
    // The blocks information and directory are built in memory first and
    // go to the archive in one write.
    MemoryFile* file = NUVEX_NEW(MemoryFile, kMemFile)(kMemFile, nullptr, kFileOpenReadWrite);
    FileEntryData entry = MakeAdapterEntry(kMemFile, file, true);
    FileAccessor memory;
    bool ok = memory.Open(entry, kFileOpenReadWrite) && WriteArchiveBlocksInfo(memory, m_BlocksInfo)
        && WriteArchiveDirectory(memory, m_Nodes);
    dynamic_array<uint8_t> bytes(kMemFile);
    if (ok)
    {
        bytes.resize_uninitialized(static_cast<size_t>(file->GetLength()));
        uint64_t read = 0;
        ok = file->ReadAt(0, bytes.size(), bytes.data(), read) && read == bytes.size()
            && bytes.size() == ArchiveWriterBlocksInfoSize(m_BlocksInfo, m_Nodes);
    }
    memory.Close();
    uint64_t written = 0;
    if (!ok || !m_Accessor.Write(bytes.size(), bytes.data(), written) || written != bytes.size())
    {
        ArchiveWriterError("Unable to write directory to archive file: '%s'", m_Path);
        return false;
    }
    blocksInfoSize = bytes.size();
    m_Header.flags = (m_Header.flags & kArchiveBlocksInfoAtEnd) | kArchiveDirectoryWithBlocks;
    m_Header.compressedBlocksInfoSize = static_cast<uint32_t>(blocksInfoSize);
    m_Header.uncompressedBlocksInfoSize = static_cast<uint32_t>(blocksInfoSize);
    m_Header.totalSize = m_Header.GetHeaderSize() + blocksInfoSize + m_DataWritten;
    return true;
}

bool ArchiveStorageWriter::CopyTemporaryData()
{
    FileAccessor temporary;
    if (!temporary.Open(m_TemporaryPath.c_str(), kFileOpenRead))
    {
        ArchiveWriterError("Unable to open temporary archive file for reading: '%s'", m_TemporaryPath);
        return false;
    }
    dynamic_array<uint8_t> piece(kMemFile);
    piece.resize_uninitialized(kCopyPieceSize);
    uint64_t copied = 0;
    bool ok = true;
    for (;;)
    {
        uint64_t read = 0;
        if (!temporary.Read(kCopyPieceSize, piece.data(), read) || read == 0)
            break;
        uint64_t written = 0;
        if (!m_Accessor.Write(read, piece.data(), written) || written != read)
        {
            ok = false;
            break;
        }
        copied += read;
    }
    temporary.Close();
    if (!ok || copied != m_DataWritten)
    {
        ArchiveWriterError("Copying data failed when creating archive file: '%s'", m_Path);
        return false;
    }
    if (FileSystem* fileSystem = GetFileSystem())
        fileSystem->DeletePath(m_TemporaryPath.c_str(), false);
    return true;
}

bool ArchiveStorageWriter::Finalize(uint32_t* checkValue)
{
    if (!EndBlock(true))
    {
        ArchiveWriterError("Unable to process final block of to archive file: '%s'", m_Path);
        return false;
    }
    m_BlockOpen = false;
    if (m_BlocksInfoFirst)
    {
        if (!m_Accessor.Close())
        {
            ArchiveWriterError("Failed to close temporary archive file: '%s'", m_TemporaryPath);
            return false;
        }
        if (!m_Accessor.Open(m_Path.c_str(), kFileOpenWrite))
        {
            ArchiveWriterError("Unable to open final archive file for writing: %s", m_Path);
            return false;
        }
        if (!ReserveHeader())
            return false;
        m_CheckValue = CRC32End(m_CheckValue);
    }
    uint64_t blocksInfoSize = 0;
    if (!WriteDirectory(blocksInfoSize))
        return false;
    if (m_BlocksInfoFirst && !CopyTemporaryData())
        return false;
    if (!m_Accessor.Seek(0, kFileSeekBegin))
    {
        ArchiveWriterError("Unable to seek archive file: '%s'", m_Path);
        return false;
    }
    if (!WriteArchiveHeader(m_Accessor, m_Header))
    {
        ArchiveWriterError("Unable to write header to archive file: '%s'", m_Path);
        return false;
    }
    const uint64_t expected = m_Header.GetHeaderSize() + m_DataWritten + blocksInfoSize;
    const uint64_t actual = m_Accessor.GetSize();
    if (actual != expected)
    {
        ErrorString(FormatString("Mismatching archive size: '%s'. Expected %llu, got %llu", m_Path.c_str(),
                                 static_cast<unsigned long long>(expected), static_cast<unsigned long long>(actual))
                        .c_str());
        return false;
    }
    if (!m_Accessor.Close())
    {
        ArchiveWriterError("Failed to close archive file: '%s'", m_Path);
        return false;
    }
    m_DataStart = m_Header.GetHeaderSize() + blocksInfoSize;
    if (checkValue != nullptr)
        *checkValue = m_BlocksInfoFirst ? m_CheckValue : 0;
    return true;
}
