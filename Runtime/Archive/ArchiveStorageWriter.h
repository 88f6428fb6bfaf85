#pragma once
// Writes a "NuvexFS" archive: open it, open blocks and feed them
// uncompressed bytes, add the nodes, finalise. Blocks are compressed and
// written as the bytes arrive; the blocks information, directory and header
// follow at the end. The only place where the engine writes archives.
//
// Two layouts: blocks information at the end (the header's room is reserved
// at the start, nothing is written twice), or first, in which case the data
// goes to "<path>.tmp" and is copied behind the blocks information by
// Finalize, and a CRC-32 of the uncompressed data is kept on the way.
//
// Chunked blocks are cut into pieces of the chunk size, each compressed on
// its own (a piece that does not shrink is stored raw, kind None); a
// streamed block is one stream (only kind None streams here: the LZ4
// compressor has no stream mode).
//
// Every failure logs its message with the archive path and answers false;
// the partly written file stays. One thread at a time.
#include <cstdint>
#include <map>
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/Utilities/CoreString.h"
#include "Runtime/Utilities/DynamicArray.h"

class ICompressor;
class CompressionStreamState;

class ArchiveStorageWriter
{
public:
    // Output of one streamed compression step.
    static constexpr uint64_t kStreamOutputSize = 131072;
    // Pieces in which the ".tmp" data is copied behind the blocks information.
    static constexpr uint64_t kCopyPieceSize = 32768;

    ArchiveStorageWriter();
    // Frees the compressor and its stream state, the buffers, closes the file.
    ~ArchiveStorageWriter();
    ArchiveStorageWriter(const ArchiveStorageWriter&) = delete;
    ArchiveStorageWriter& operator=(const ArchiveStorageWriter&) = delete;

    bool Open(const char* path, bool blocksInfoFirst);
    // Ends an open block first. `kind` other than None needs a compressor
    // (only LZ4 here); a streamed block must be of kind None.
    bool BeginBlock(bool streamed, int32_t kind, int32_t level, uint64_t chunkSize);
    bool AddData(const void* bytes, uint64_t count);
    // Flushes the partial chunk (chunked) or ends the stream (streamed).
    bool EndBlock(bool final = true);
    // Paths are unique and nodes may not overlap ([offset, offset + size);
    // a zero-size node inside another overlaps it).
    bool AddNode(const char* path, uint32_t flags, uint64_t offset, uint64_t size);
    // Writes blocks information, directory and header; closes the file.
    // `checkValue` (may be null) gets the CRC-32 of the uncompressed data
    // with the blocks information first, 0 otherwise.
    bool Finalize(uint32_t* checkValue);

    const core::string& GetPath() const { return m_Path; }
    const ArchiveHeader& GetHeader() const { return m_Header; }
    const dynamic_array<ArchiveBlock>& GetBlocks() const { return m_BlocksInfo.blocks; }
    const ArchiveNodeList& GetNodes() const { return m_Nodes; }
    uint64_t GetDataWritten() const { return m_DataWritten; }
    uint64_t GetDataAdded() const { return m_DataAdded; }
    uint64_t GetDataStart() const { return m_DataStart; }

private:
    bool WriteChunk();
    bool CompressStreamStep(bool final);
    bool WriteDirectory(uint64_t& blocksInfoSize);
    bool ReserveHeader();
    bool CopyTemporaryData();
    void ReleaseCompressor();
    void BufferBorrow(const uint8_t* bytes, uint64_t count);
    void BufferRelease();
    void BufferAppend(const uint8_t* bytes, uint64_t count);

    core::string m_Path;
    core::string m_TemporaryPath;
    FileAccessor m_Accessor;
    std::map<core::string, size_t> m_NodeNames;
    ArchiveHeader m_Header;
    ArchiveBlocksInfo m_BlocksInfo;
    ArchiveNodeList m_Nodes;
    uint64_t m_DataWritten = 0;
    uint64_t m_DataAdded = 0;
    uint32_t m_CheckValue = 0;
    bool m_BlocksInfoFirst = false;
    int32_t m_Level = 1;
    uint64_t m_ChunkSize = 0;
    ICompressor* m_Compressor = nullptr;
    CompressionStreamState* m_StreamState = nullptr;
    // The chunk being gathered: an owned array, or a borrowed view of the
    // caller's bytes (no copy for whole chunks and streamed input).
    dynamic_array<uint8_t> m_ChunkBuffer;
    const uint8_t* m_Borrowed = nullptr;
    uint64_t m_BorrowedSize = 0;
    dynamic_array<uint8_t> m_OutputBuffer;
    ArchiveBlock m_OpenBlock;
    bool m_BlockOpen = false;
    uint64_t m_DataStart = 0;
};
