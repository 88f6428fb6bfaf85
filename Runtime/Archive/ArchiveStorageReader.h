#pragma once
// Random access to the uncompressed data space of one archive file: the
// reader parses the header and tables, finds the block that holds an offset,
// decodes blocks on demand into a block cache and copies the bytes out.
//
// Shared between threads and reference counted (the count starts at 1; the
// last Release destroys it). Any thread may read: a file mutex serialises
// the archive file, a cache mutex the cache's entry list. A non-streamed
// block is decoded once by one thread while others wait and then share it;
// a streamed block (decoded in 64 KiB windows) serves one reader at a time.
#include <atomic>
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileEntryData.h"
#include "Runtime/Threads/Mutex.h"
#include "Runtime/Utilities/WeakPtrSharedData.h"

class IDecompressor;
class CompressionStreamState;
class MemoryFileData;
struct ArchiveBlockCacheEntry;

class ArchiveStorageReader
    : public ThreadSharedObject<ArchiveStorageReader, SharedObjectDeleteReleaseOp<ArchiveStorageReader> >
{
public:
    // Streamed blocks advance in windows of this many decoded bytes.
    static constexpr uint32_t kStreamWindowSize = 65536;
    // Decompressors are kept for compression kinds 0 to this.
    static constexpr int32_t kMaxDecompressorKind = 4;

    // Create with NUVEX_NEW under `label`; the reader's arrays use it too.
    explicit ArchiveStorageReader(MemLabelId label);
    // Deletes the directory file, every cache entry and decompressor, and
    // closes the archive file.
    ~ArchiveStorageReader();
    void DeleteThis();

    // Reads the header and tables of the archive that starts `archiveStart`
    // bytes into `archiveFile`. On success the file stays open with one user
    // (end with CloseFile). A Malformed archive logs "Unable to read header
    // from archive file: <path>"; NeedMoreData is silent. Besides the layout,
    // the tables must make sense before anything is sized from them: the
    // blocks information and every block lie inside the file, a raw block's
    // two sizes agree, no block is empty in the file, a compressed block
    // claims no more than its kind can decode from its bytes, and every node
    // lies inside the data space; otherwise Malformed.
    ArchiveReadResult ReadHeader(const FileEntryData& archiveFile, uint64_t archiveStart, bool closeWhenIdle = true);
    // User counting of the archive file: the first user opens it ("Unable to
    // open archive file: <path>" when that fails; the count stays raised).
    bool OpenFile();
    // With close-when-idle, the last user closes the file and frees the cache.
    void CloseFile();

    // Copies `size` bytes of the data space from `offset` on; a read that
    // runs past the end stops there. False for an offset outside the data
    // space and when a block cannot be read or decoded.
    bool Read(uint64_t offset, uint64_t size, void* buffer, uint64_t& bytesRead);
    // Stored bytes of the data from `position` (relative to block 0's start).
    bool ReadRaw(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead);

    // Some block is streamed and compressed (such archives are converted
    // before use).
    bool HasStreamedCompressedBlocks() const;
    // The operating-system file and byte range of a node stored raw; false as
    // soon as one of its blocks is compressed.
    bool GetNativeFileRange(const ArchiveNode& node, core::string& path, uint64_t& offset, uint64_t& size);

    const ArchiveHeader& GetHeader() const { return m_Header; }
    const ArchiveBlocksInfo& GetBlocksInfo() const { return m_BlocksInfo; }
    const dynamic_array<ArchiveBlock>& GetBlocks() const { return m_BlocksInfo.blocks; }
    // Complete once IsDirectoryKnown.
    const ArchiveNodeList& GetNodes() const { return m_Nodes; }
    bool IsDirectoryKnown() const { return m_DirectoryKnown.load(std::memory_order_acquire); }
    // Block count + 1 running totals (entry 0 is 0).
    const dynamic_array<uint64_t>& GetUncompressedOffsets() const { return m_UncompressedOffsets; }
    const dynamic_array<uint64_t>& GetCompressedOffsets() const { return m_CompressedOffsets; }
    // The size of the data space.
    uint64_t GetDataSize() const { return m_UncompressedOffsets.empty() ? 0 : m_UncompressedOffsets.back(); }
    // An estimate of the largest decoded block (sizes the conversion buffer).
    uint32_t GetLargestBlockEstimate() const { return m_LargestBlockEstimate; }
    uint64_t GetDataStart() const { return m_DataStart; }
    uint64_t GetBytesFetched() const { return m_BytesFetched.load(std::memory_order_relaxed); }
    const FileEntryData& GetArchiveFile() const { return m_ArchiveFile; }
    const core::string& GetMountPrefix() const { return m_MountPrefix; }
    void SetMountPrefix(const char* prefix) { m_MountPrefix = prefix; }
    const core::string& GetMountFolder() const { return m_MountFolder; }
    void SetMountFolder(const char* folder) { m_MountFolder = folder; }
    // Cache entries alive now, and the users of one (tests).
    size_t GetCacheEntryCount();
    int32_t GetCacheEntryUsers(size_t index);
    // The block holding `offset`, or false outside the data space.
    bool FindBlock(uint64_t offset, uint32_t& block) const;

private:
    ArchiveReadResult ReadHeaderFields(uint64_t archiveStart);
    ArchiveReadResult ReadBlocksInfoAndDirectory(uint64_t archiveStart);
    ArchiveReadResult CheckTables(uint64_t fileSize);
    IDecompressor* GetDecompressor(int32_t kind);
    bool ReadWholeBlock(uint32_t block, void* buffer, uint64_t& bytesRead);
    bool ReadFromBlock(uint32_t block, uint64_t offsetInBlock, uint64_t size, void* buffer, uint64_t& bytesRead);
    ArchiveBlockCacheEntry* FindCachedBlock(uint32_t block, uint64_t offsetInBlock);
    ArchiveBlockCacheEntry* AcquireCacheEntry(uint32_t block, int& code);
    void ReleaseCacheEntry(ArchiveBlockCacheEntry* entry);
    void ResetCacheEntry(ArchiveBlockCacheEntry& entry, uint32_t block);
    int DecodeWholeBlock(ArchiveBlockCacheEntry& entry);
    int DecodeStreamWindow(ArchiveBlockCacheEntry& entry, uint32_t limit);
    int ReadStoredBytes(uint64_t position, uint64_t size, void* buffer);
    void LearnDirectoryFromData(uint64_t offset, const void* bytes, uint64_t size);
    bool NodesLieInsideTheData(const ArchiveNodeList& nodes) const;
    void FreeCacheEntries();
    uint32_t NextAge() { return m_AgeCounter.fetch_add(1, std::memory_order_relaxed) + 1; }

    MemLabelId m_Label;
    ArchiveHeader m_Header;
    ArchiveBlocksInfo m_BlocksInfo;
    ArchiveNodeList m_Nodes;
    dynamic_array<uint64_t> m_UncompressedOffsets;
    dynamic_array<uint64_t> m_CompressedOffsets;
    uint32_t m_LargestBlockEstimate = 0;
    MemoryFileData* m_DirectoryFile = nullptr;
    std::atomic<bool> m_DirectoryKnown{false};
    Mutex m_DirectoryMutex;
    FileEntryData m_ArchiveFile;
    FileAccessor m_Accessor;
    bool m_CloseWhenIdle = true;
    uint64_t m_DataStart = 0;
    std::atomic<uint64_t> m_BytesFetched{0};
    int32_t m_OpenCount = 0;
    Mutex m_FileMutex;
    core::string m_MountPrefix;
    core::string m_MountFolder;
    bool m_LegacyWebSkip = false;
    dynamic_array<ArchiveBlockCacheEntry*> m_CacheEntries;
    Mutex m_CacheMutex;
    std::atomic<uint32_t> m_AgeCounter{0};
    IDecompressor* m_Decompressors[kMaxDecompressorKind + 1] = {};
};
