#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/MemoryFile.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/FileSystemHandler.h"
#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <algorithm>
#include <cfloat>
#include <cstring>

// One decoded block, or one window of a streamed block, shared by readers.
struct ArchiveBlockCacheEntry
{
    explicit ArchiveBlockCacheEntry(MemLabelId label) : decoded(label), input(label) {}

    uint32_t block = UINT32_MAX; // all ones: holds nothing
    uint32_t windowStart = 0;    // offset in the block of decoded[0]
    dynamic_array<uint8_t> decoded;
    std::atomic<int32_t> users{0};
    std::atomic<int32_t> busy{0}; // 0 free, 1 held
    uint32_t age = 0;
    CompressionStreamState* streamState = nullptr;
    dynamic_array<uint8_t> input; // stored bytes read, not all consumed
    uint32_t inputConsumed = 0;
    uint32_t inputTotal = 0; // stored bytes of the block read so far
};

namespace
{
constexpr uint32_t kArchiveNoBlock = UINT32_MAX;
// Blocks information up to this size is decoded from the stack.
constexpr uint32_t kArchiveStackBlocksInfoBytes = 1999;
// The stored bytes the "NuvexWeb" stream keeps between its properties and
// its data (a length field the decoder must not see).
constexpr uint64_t kArchiveLegacyWebPropertyBytes = 5;
constexpr uint64_t kArchiveLegacyWebSkippedBytes = 8;

// The most a block of `kind` can decode to from `stored` bytes: LZ4 repeats
// at most 255 bytes per stored byte; an LZMA symbol costs at least 0.022
// bits (its probabilities stop at 31/2048) and a match yields at most 273
// bytes, about 7,100 bytes per stored byte. A size beyond that cannot be
// real, so nothing is allocated for it.
uint64_t ArchiveMaxDecodedSize(int32_t kind, uint64_t stored)
{
    switch (kind)
    {
        case kCompressionNone:
            return stored;
        case kCompressionLz4:
        case kCompressionLz4HighCompression:
            return stored * 255 + 64;
        case kCompressionLzma:
            return stored * 8192 + 64;
        default:
            return UINT64_MAX;
    }
}

int32_t ArchiveBlockKind(const ArchiveBlock& block)
{
    return block.GetCompressionKind();
}
}

ArchiveStorageReader::ArchiveStorageReader(MemLabelId label)
    : ThreadSharedObject(label)
    , m_Label(label)
    , m_UncompressedOffsets(label)
    , m_CompressedOffsets(label)
    , m_CacheEntries(label)
{
    m_Header.SetDefaults();
}

ArchiveStorageReader::~ArchiveStorageReader()
{
    if (m_DirectoryFile != nullptr)
        m_DirectoryFile->Release();
    FreeCacheEntries();
    for (IDecompressor*& decompressor : m_Decompressors)
    {
        NUVEX_DELETE(decompressor, m_Label);
        decompressor = nullptr;
    }
    m_Accessor.Close();
}

void ArchiveStorageReader::DeleteThis()
{
    const MemLabelId label = m_Label;
    ArchiveStorageReader* self = this;
    NUVEX_DELETE(self, label);
}

IDecompressor* ArchiveStorageReader::GetDecompressor(int32_t kind)
{
    if (kind <= kCompressionNone || kind > kMaxDecompressorKind)
        return nullptr;
    Mutex::AutoLock lock(m_CacheMutex);
    if (m_Decompressors[kind] == nullptr)
        m_Decompressors[kind] = CreateDecompressor(kind, m_Label);
    return m_Decompressors[kind];
}

size_t ArchiveStorageReader::GetCacheEntryCount()
{
    Mutex::AutoLock lock(m_CacheMutex);
    return m_CacheEntries.size();
}

int32_t ArchiveStorageReader::GetCacheEntryUsers(size_t index)
{
    Mutex::AutoLock lock(m_CacheMutex);
    return index < m_CacheEntries.size() ? m_CacheEntries[index]->users.load(std::memory_order_acquire) : 0;
}

// ---- opening

bool ArchiveStorageReader::OpenFile()
{
    Mutex::AutoLock lock(m_FileMutex);
    if (m_OpenCount++ != 0)
        return true;
    if (m_Accessor.Open(m_ArchiveFile, kFileOpenRead))
        return true;
    ErrorString(FormatString("Unable to open archive file: %s", m_ArchiveFile.GetPath()).c_str());
    return false;
}

void ArchiveStorageReader::CloseFile()
{
    if (!m_CloseWhenIdle)
        return;
    Mutex::AutoLock lock(m_FileMutex);
    if (--m_OpenCount > 0)
        return;
    m_OpenCount = 0;
    m_Accessor.Close();
    FreeCacheEntries();
}

void ArchiveStorageReader::FreeCacheEntries()
{
    Mutex::AutoLock lock(m_CacheMutex);
    for (ArchiveBlockCacheEntry* entry : m_CacheEntries)
    {
        if (entry->streamState != nullptr && entry->block != kArchiveNoBlock)
        {
            if (IDecompressor* decompressor = GetDecompressor(ArchiveBlockKind(m_BlocksInfo.blocks[entry->block])))
                decompressor->ReleaseStreamState(entry->streamState);
        }
        NUVEX_DELETE(entry, m_Label);
    }
    m_CacheEntries.clear();
}

ArchiveReadResult ArchiveStorageReader::ReadHeader(const FileEntryData& archiveFile, uint64_t archiveStart, bool closeWhenIdle)
{
    m_ArchiveFile = archiveFile;
    m_CloseWhenIdle = closeWhenIdle;
    if (!OpenFile())
        return kArchiveReadMalformed;

    ArchiveReadResult result;
    {
        Mutex::AutoLock lock(m_FileMutex);
        result = ReadHeaderFields(archiveStart);
        if (result == kArchiveReadOk)
            result = CheckTables(m_Accessor.GetSize());
    }
    if (result == kArchiveReadMalformed)
        ErrorString(FormatString("Unable to read header from archive file: %s", m_ArchiveFile.GetPath()).c_str());
    if (result != kArchiveReadOk)
    {
        CloseFile();
        return result;
    }

    const dynamic_array<ArchiveBlock>& blocks = m_BlocksInfo.blocks;
    m_UncompressedOffsets.resize_initialized(blocks.size() + 1, 0);
    m_CompressedOffsets.resize_initialized(blocks.size() + 1, 0);
    float smallestRatio = FLT_MAX;
    uint32_t largest = 65536;
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        m_UncompressedOffsets[i + 1] = m_UncompressedOffsets[i] + blocks[i].uncompressedSize;
        m_CompressedOffsets[i + 1] = m_CompressedOffsets[i] + blocks[i].compressedSize;
        if (!blocks[i].IsStreamed() && blocks[i].compressedSize > largest)
            largest = blocks[i].compressedSize;
        const float ratio = static_cast<float>(blocks[i].compressedSize) / static_cast<float>(blocks[i].uncompressedSize);
        if (ratio < smallestRatio)
            smallestRatio = ratio;
    }
    // No block has a compressed size of 0 (CheckTables), so the ratio is
    // positive; the quotient is held to what the estimate can store.
    const double estimate = static_cast<double>(largest) / static_cast<double>(smallestRatio);
    m_LargestBlockEstimate = estimate >= static_cast<double>(UINT32_MAX) ? UINT32_MAX : static_cast<uint32_t>(estimate);
    return kArchiveReadOk;
}

ArchiveReadResult ArchiveStorageReader::ReadHeaderFields(uint64_t archiveStart)
{
    if (archiveStart > static_cast<uint64_t>(INT64_MAX) || !m_Accessor.Seek(static_cast<int64_t>(archiveStart), kFileSeekBegin))
        return kArchiveReadNeedMoreData;
    ArchiveReadResult result = ReadArchiveSignature(m_Accessor, m_Header);
    if (result != kArchiveReadOk)
        return result;

    if (m_Header.HasSignature(kArchiveSignatureIndexed) || m_Header.HasSignature(kArchiveSignatureRaw))
    {
        result = ReadIndexedArchive(m_Accessor, m_Header, m_BlocksInfo, m_Nodes);
        m_DirectoryKnown.store(result == kArchiveReadOk, std::memory_order_release);
    }
    else if (m_Header.HasSignature(kArchiveSignatureWeb))
    {
        result = ReadLegacyStreamHeader(m_Accessor, m_Header, m_BlocksInfo);
        m_DirectoryKnown.store(false, std::memory_order_release);
    }
    else
    {
        result = ReadArchiveHeader(m_Accessor, m_Header);
        if (result == kArchiveReadOk)
            result = ReadBlocksInfoAndDirectory(archiveStart);
    }
    if (result != kArchiveReadOk)
        return result;

    const uint64_t dataOffset = m_Header.GetDataOffset();
    if (dataOffset > static_cast<uint64_t>(INT64_MAX) - archiveStart)
        return kArchiveReadMalformed;
    m_DataStart = archiveStart + dataOffset;
    if (!m_Accessor.Seek(static_cast<int64_t>(m_DataStart), kFileSeekBegin))
        return kArchiveReadNeedMoreData;
    m_BytesFetched.store(static_cast<uint64_t>(m_Accessor.GetPosition()), std::memory_order_relaxed);
    return kArchiveReadOk;
}

ArchiveReadResult ArchiveStorageReader::ReadBlocksInfoAndDirectory(uint64_t archiveStart)
{
    const uint64_t offset = m_Header.GetBlocksInfoOffset();
    const uint32_t storedSize = m_Header.compressedBlocksInfoSize;
    const uint32_t decodedSize = m_Header.uncompressedBlocksInfoSize;
    const uint64_t fileSize = m_Accessor.GetSize();
    // The blocks information must lie inside the archive before anything is
    // read or sized from it.
    if (offset == UINT64_MAX || archiveStart > fileSize || offset > fileSize - archiveStart
        || storedSize > fileSize - archiveStart - offset)
        return kArchiveReadMalformed;
    if (!m_Accessor.Seek(static_cast<int64_t>(archiveStart + offset), kFileSeekBegin))
        return kArchiveReadNeedMoreData;

    const bool withDirectory = (m_Header.flags & kArchiveDirectoryWithBlocks) != 0;
    const int32_t kind = static_cast<int32_t>(m_Header.flags & kArchiveCompressionKindMask);
    // The section is read whole and parsed from memory, so every stored
    // count is checked against the section itself: the file may report a
    // declared size beyond the bytes that have arrived.
    IDecompressor* decompressor = nullptr;
    uint32_t sectionSize = storedSize;
    if (kind != kCompressionNone)
    {
        decompressor = CreateDecompressor(kind, kMemTempAlloc);
        if (decompressor == nullptr)
            return kArchiveReadMalformed;
        if (decodedSize > ArchiveMaxDecodedSize(kind, storedSize))
        {
            NUVEX_DELETE(decompressor, kMemTempAlloc);
            return kArchiveReadMalformed;
        }
        sectionSize = decodedSize;
    }
    uint8_t stackBytes[kArchiveStackBlocksInfoBytes];
    uint8_t* stored = storedSize <= sizeof(stackBytes) ? stackBytes
                                                       : static_cast<uint8_t*>(NUVEX_MALLOC_NULL(kMemTempAlloc, storedSize));
    uint8_t* decoded = decompressor == nullptr
                           ? stored
                           : static_cast<uint8_t*>(NUVEX_MALLOC_NULL(kMemTempAlloc, decodedSize != 0 ? decodedSize : 1));
    uint64_t read = 0;
    ArchiveReadResult result = kArchiveReadNeedMoreData;
    if (stored != nullptr && decoded != nullptr && m_Accessor.Read(storedSize, stored, read) && read == storedSize)
    {
        uint64_t source = storedSize;
        uint64_t produced = decodedSize;
        if (decompressor == nullptr || (decompressor->Decompress(stored, &source, decoded, &produced) && produced == decodedSize))
        {
            FileEntryData view = MakeMemoryFileEntry(kMemTempAlloc, kFileOpenRead, decoded, sectionSize, false);
            FileAccessor parser;
            if (parser.Open(view, kFileOpenRead))
            {
                result = ReadArchiveBlocksInfo(parser, m_BlocksInfo);
                if (result == kArchiveReadOk && withDirectory)
                    result = ReadArchiveDirectory(parser, m_Header, m_Nodes);
            }
        }
    }
    if (decoded != stored && decoded != nullptr)
        NUVEX_FREE(kMemTempAlloc, decoded);
    if (stored != stackBytes && stored != nullptr)
        NUVEX_FREE(kMemTempAlloc, stored);
    if (decompressor != nullptr)
        NUVEX_DELETE(decompressor, kMemTempAlloc);
    m_DirectoryKnown.store(result == kArchiveReadOk, std::memory_order_release);
    return result;
}

bool ArchiveStorageReader::NodesLieInsideTheData(const ArchiveNodeList& nodes) const
{
    uint64_t dataSize = 0;
    for (const ArchiveBlock& block : m_BlocksInfo.blocks)
        dataSize += block.uncompressedSize;
    for (const ArchiveNode& node : nodes)
    {
        if (node.offset > dataSize || node.size > dataSize - node.offset)
            return false;
    }
    return true;
}

ArchiveReadResult ArchiveStorageReader::CheckTables(uint64_t fileSize)
{
    // Sizes from the file are checked here, before any buffer is sized from
    // them: an empty stored block would make the block-size estimate divide
    // by zero, a raw block's sizes must agree, a compressed block cannot
    // claim more than its bytes decode to, and blocks and nodes must lie
    // inside the file and the data space.
    uint64_t stored = 0;
    for (const ArchiveBlock& block : m_BlocksInfo.blocks)
    {
        const int32_t kind = ArchiveBlockKind(block);
        if (block.compressedSize == 0)
            return kArchiveReadMalformed;
        if (kind == kCompressionNone && block.compressedSize != block.uncompressedSize)
            return kArchiveReadMalformed;
        if (block.uncompressedSize > ArchiveMaxDecodedSize(kind, block.compressedSize))
            return kArchiveReadMalformed;
        stored += block.compressedSize;
    }
    if (m_DataStart > fileSize || stored > fileSize - m_DataStart)
        return kArchiveReadMalformed;
    if (IsDirectoryKnown() && !NodesLieInsideTheData(m_Nodes))
        return kArchiveReadMalformed;

    // The "NuvexWeb" stream holds 8 bytes after its properties that the
    // decoder must not see: the block counts them out, and ReadRaw steps
    // over them.
    if (m_Header.HasSignature(kArchiveSignatureWeb))
    {
        for (ArchiveBlock& block : m_BlocksInfo.blocks)
        {
            if (block.compressedSize > kArchiveLegacyWebSkippedBytes)
            {
                m_LegacyWebSkip = true;
                block.compressedSize -= static_cast<uint32_t>(kArchiveLegacyWebSkippedBytes);
            }
        }
    }
    return kArchiveReadOk;
}

bool ArchiveStorageReader::HasStreamedCompressedBlocks() const
{
    for (const ArchiveBlock& block : m_BlocksInfo.blocks)
    {
        if (block.IsStreamed() && ArchiveBlockKind(block) != kCompressionNone)
            return true;
    }
    return false;
}

bool ArchiveStorageReader::FindBlock(uint64_t offset, uint32_t& block) const
{
    if (m_UncompressedOffsets.size() < 2 || offset >= m_UncompressedOffsets.back())
        return false;
    const uint64_t* first = m_UncompressedOffsets.begin();
    const uint64_t* after = std::upper_bound(first, m_UncompressedOffsets.end(), offset);
    block = static_cast<uint32_t>(after - first - 1);
    return true;
}

// ---- reading

bool ArchiveStorageReader::Read(uint64_t offset, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    uint32_t block = 0;
    if (m_BlocksInfo.blocks.empty() || !FindBlock(offset, block))
        return false;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    uint64_t done = 0;
    for (; block < m_BlocksInfo.blocks.size() && done < size; ++block)
    {
        const uint64_t blockStart = m_UncompressedOffsets[block];
        const uint64_t blockSize = m_BlocksInfo.blocks[block].uncompressedSize;
        const uint64_t from = done == 0 ? offset - blockStart : 0;
        const uint64_t wanted = std::min(blockSize - from, size - done);
        uint64_t got = 0;
        const bool ok = from == 0 && wanted == blockSize ? ReadWholeBlock(block, out + done, got)
                                                         : ReadFromBlock(block, from, wanted, out + done, got);
        if (!ok)
            return false;
        done += got;
        if (got == 0)
            break;
    }
    if (done != 0 && !IsDirectoryKnown())
        LearnDirectoryFromData(offset, buffer, done);
    bytesRead = done;
    return true;
}

bool ArchiveStorageReader::ReadRaw(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    Mutex::AutoLock lock(m_FileMutex);
    bytesRead = 0;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    if (m_LegacyWebSkip)
    {
        if (position < kArchiveLegacyWebPropertyBytes && size != 0)
        {
            const uint64_t head = std::min(size, kArchiveLegacyWebPropertyBytes - position);
            uint64_t got = 0;
            if (!m_Accessor.ReadAt(m_DataStart + position, head, out, got))
                return false;
            bytesRead += got;
            m_BytesFetched.fetch_add(got, std::memory_order_relaxed);
            if (got < head)
                return true;
            position += head;
            size -= head;
            out += head;
        }
        if (size == 0)
            return true;
        position += kArchiveLegacyWebSkippedBytes;
    }
    uint64_t got = 0;
    if (!m_Accessor.ReadAt(m_DataStart + position, size, out, got))
        return false;
    bytesRead += got;
    m_BytesFetched.fetch_add(got, std::memory_order_relaxed);
    return true;
}

int ArchiveStorageReader::ReadStoredBytes(uint64_t position, uint64_t size, void* buffer)
{
    uint64_t got = 0;
    if (!ReadRaw(position, size, buffer, got))
        return -2;
    return got == size ? 0 : 1;
}

bool ArchiveStorageReader::ReadWholeBlock(uint32_t block, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    const ArchiveBlock& info = m_BlocksInfo.blocks[block];
    if (ArchiveBlockKind(info) == kCompressionNone)
        return ReadRaw(m_CompressedOffsets[block], info.uncompressedSize, buffer, bytesRead);

    // Decoded straight into the caller's memory: an entry on the stack whose
    // decoded array is the caller's buffer.
    // Its stored bytes live for this call only: the temporary allocator
    // serves them without touching the heap.
    ArchiveBlockCacheEntry entry(kMemTempAlloc);
    entry.decoded.assign_external(static_cast<uint8_t*>(buffer), 0, info.uncompressedSize);
    ResetCacheEntry(entry, block);
    const int code = info.IsStreamed() ? DecodeStreamWindow(entry, info.uncompressedSize) : DecodeWholeBlock(entry);
    if (entry.streamState != nullptr)
    {
        if (IDecompressor* decompressor = GetDecompressor(ArchiveBlockKind(info)))
            decompressor->ReleaseStreamState(entry.streamState);
        entry.streamState = nullptr;
    }
    if (code == 0)
        bytesRead = info.uncompressedSize;
    return code >= 0;
}

bool ArchiveStorageReader::ReadFromBlock(uint32_t block, uint64_t offsetInBlock, uint64_t size, void* buffer, uint64_t& bytesRead)
{
    bytesRead = 0;
    const ArchiveBlock& info = m_BlocksInfo.blocks[block];
    if (ArchiveBlockKind(info) == kCompressionNone)
        return ReadRaw(m_CompressedOffsets[block] + offsetInBlock, size, buffer, bytesRead);

    int code = 0;
    ArchiveBlockCacheEntry* entry = FindCachedBlock(block, offsetInBlock);
    if (entry == nullptr)
    {
        entry = AcquireCacheEntry(block, code);
        if (entry == nullptr)
            return code >= 0;
    }
    uint8_t* out = static_cast<uint8_t*>(buffer);
    uint64_t copied = 0;
    while (copied < size)
    {
        const uint64_t wanted = offsetInBlock + copied;
        const uint64_t windowEnd = uint64_t(entry->windowStart) + entry->decoded.size();
        if (wanted >= entry->windowStart && wanted < windowEnd)
        {
            const uint64_t piece = std::min(windowEnd - wanted, size - copied);
            memcpy(out + copied, entry->decoded.data() + (wanted - entry->windowStart), static_cast<size_t>(piece));
            copied += piece;
            continue;
        }
        if (wanted < windowEnd || !info.IsStreamed())
            break;
        code = DecodeStreamWindow(*entry, kStreamWindowSize);
        if (code != 0)
            break;
    }
    ReleaseCacheEntry(entry);
    bytesRead = copied;
    return code >= 0;
}

ArchiveBlockCacheEntry* ArchiveStorageReader::FindCachedBlock(uint32_t block, uint64_t offsetInBlock)
{
    Mutex::AutoLock lock(m_CacheMutex);
    const bool streamed = m_BlocksInfo.blocks[block].IsStreamed();
    for (ArchiveBlockCacheEntry* entry : m_CacheEntries)
    {
        if (entry->block != block)
            continue;
        if (!streamed)
        {
            // The user is counted before the cache is let go, so the entry
            // cannot be rebound while this thread waits for its decode.
            entry->users.fetch_add(1, std::memory_order_acq_rel);
            m_CacheMutex.Unlock();
            while (entry->busy.load(std::memory_order_acquire) != 0)
                Thread::Sleep(0.01);
            m_CacheMutex.Lock();
            if (entry->block == kArchiveNoBlock)
            {
                // Its decode failed: a later read decodes again.
                entry->users.fetch_sub(1, std::memory_order_acq_rel);
                return nullptr;
            }
            entry->age = NextAge();
            return entry;
        }
        int32_t expected = 0;
        if (!entry->busy.compare_exchange_strong(expected, 1, std::memory_order_acq_rel))
            continue;
        // A window at or before the offset serves it: the stream decodes
        // forward from there, so a later read further on continues instead
        // of decoding the block from its start again.
        if (entry->block == block && entry->windowStart <= offsetInBlock)
        {
            entry->users.fetch_add(1, std::memory_order_acq_rel);
            entry->age = NextAge();
            return entry;
        }
        entry->busy.store(0, std::memory_order_release);
    }
    return nullptr;
}

ArchiveBlockCacheEntry* ArchiveStorageReader::AcquireCacheEntry(uint32_t block, int& code)
{
    ArchiveBlockCacheEntry* chosen = nullptr;
    {
        Mutex::AutoLock lock(m_CacheMutex);
        for (ArchiveBlockCacheEntry* entry : m_CacheEntries)
        {
            if (entry->users.load(std::memory_order_acquire) != 0)
                continue;
            int32_t expected = 0;
            if (!entry->busy.compare_exchange_strong(expected, 1, std::memory_order_acq_rel))
                continue;
            if (entry->users.load(std::memory_order_acquire) != 0)
            {
                entry->busy.store(0, std::memory_order_release);
                continue;
            }
            if (chosen == nullptr || entry->age < chosen->age)
            {
                if (chosen != nullptr)
                    chosen->busy.store(0, std::memory_order_release);
                chosen = entry;
            }
            else
            {
                entry->busy.store(0, std::memory_order_release);
            }
        }
        if (chosen == nullptr)
        {
            chosen = NUVEX_NEW(ArchiveBlockCacheEntry, m_Label)(m_Label);
            chosen->busy.store(1, std::memory_order_release);
            chosen->age = NextAge();
            m_CacheEntries.push_back(chosen);
        }
        ResetCacheEntry(*chosen, block);
        chosen->users.store(1, std::memory_order_release);
    }

    const bool streamed = m_BlocksInfo.blocks[block].IsStreamed();
    code = streamed ? DecodeStreamWindow(*chosen, kStreamWindowSize) : DecodeWholeBlock(*chosen);
    if ((streamed && code >= 0) || code == 0)
    {
        if (!streamed)
            chosen->busy.store(0, std::memory_order_release); // readable by everyone now
        return chosen;
    }
    Mutex::AutoLock lock(m_CacheMutex);
    ResetCacheEntry(*chosen, kArchiveNoBlock);
    chosen->users.fetch_sub(1, std::memory_order_acq_rel);
    chosen->busy.store(0, std::memory_order_release);
    return nullptr;
}

void ArchiveStorageReader::ReleaseCacheEntry(ArchiveBlockCacheEntry* entry)
{
    Mutex::AutoLock lock(m_CacheMutex);
    const bool streamed = entry->block != kArchiveNoBlock && m_BlocksInfo.blocks[entry->block].IsStreamed();
    entry->users.fetch_sub(1, std::memory_order_acq_rel);
    if (streamed)
        entry->busy.store(0, std::memory_order_release);
}

void ArchiveStorageReader::ResetCacheEntry(ArchiveBlockCacheEntry& entry, uint32_t block)
{
    const ArchiveBlock* next = block != kArchiveNoBlock ? &m_BlocksInfo.blocks[block] : nullptr;
    if (entry.streamState != nullptr && entry.block != kArchiveNoBlock)
    {
        const ArchiveBlock& held = m_BlocksInfo.blocks[entry.block];
        if (next == nullptr || !next->IsStreamed() || ArchiveBlockKind(*next) != ArchiveBlockKind(held))
        {
            if (IDecompressor* decompressor = GetDecompressor(ArchiveBlockKind(held)))
                decompressor->ReleaseStreamState(entry.streamState);
            entry.streamState = nullptr;
        }
    }
    entry.block = block;
    entry.windowStart = 0;
    entry.decoded.resize_uninitialized(0);
    entry.input.resize_uninitialized(0);
    entry.inputConsumed = 0;
    entry.inputTotal = 0;
    entry.age = NextAge();
    if (next != nullptr && next->IsStreamed() && ArchiveBlockKind(*next) != kCompressionNone)
    {
        if (IDecompressor* decompressor = GetDecompressor(ArchiveBlockKind(*next)))
        {
            if (decompressor->ResetStreamState(entry.streamState) && entry.streamState != nullptr)
                entry.streamState->outputLimit = next->uncompressedSize;
        }
    }
}

int ArchiveStorageReader::DecodeWholeBlock(ArchiveBlockCacheEntry& entry)
{
    const ArchiveBlock& info = m_BlocksInfo.blocks[entry.block];
    const int32_t kind = ArchiveBlockKind(info);
    IDecompressor* decompressor = GetDecompressor(kind);
    if (kind != kCompressionNone && decompressor == nullptr)
        return -1;
    entry.decoded.resize_uninitialized(info.uncompressedSize);
    entry.windowStart = 0;
    const uint64_t position = m_CompressedOffsets[entry.block];
    if (decompressor == nullptr || info.uncompressedSize == info.compressedSize)
        return ReadStoredBytes(position, info.uncompressedSize, entry.decoded.data());
    entry.input.resize_uninitialized(info.compressedSize);
    const int code = ReadStoredBytes(position, info.compressedSize, entry.input.data());
    if (code != 0)
        return code;
    uint64_t source = info.compressedSize;
    uint64_t produced = info.uncompressedSize;
    if (!decompressor->Decompress(entry.input.data(), &source, entry.decoded.data(), &produced) || produced != info.uncompressedSize)
        return -1;
    return 0;
}

int ArchiveStorageReader::DecodeStreamWindow(ArchiveBlockCacheEntry& entry, uint32_t limit)
{
    const ArchiveBlock& info = m_BlocksInfo.blocks[entry.block];
    IDecompressor* decompressor = GetDecompressor(ArchiveBlockKind(info));
    if (decompressor == nullptr || entry.streamState == nullptr)
        return -1;
    const uint64_t start = uint64_t(entry.windowStart) + entry.decoded.size();
    const uint64_t length = std::min<uint64_t>(limit, info.uncompressedSize - std::min<uint64_t>(start, info.uncompressedSize));
    entry.windowStart = static_cast<uint32_t>(start);
    entry.decoded.resize_uninitialized(static_cast<size_t>(length));
    const bool windowEndsBlock = start + length == info.uncompressedSize;

    uint64_t produced = 0;
    int code = 0;
    bool flushed = false;
    while (produced < length)
    {
        if (entry.inputConsumed == entry.input.size() && entry.inputTotal < info.compressedSize)
        {
            const uint64_t next = std::min<uint64_t>(limit, info.compressedSize - entry.inputTotal);
            entry.input.resize_uninitialized(static_cast<size_t>(next));
            uint64_t got = 0;
            if (!ReadRaw(m_CompressedOffsets[entry.block] + entry.inputTotal, next, entry.input.data(), got))
            {
                code = -2;
                break;
            }
            entry.input.resize_uninitialized(static_cast<size_t>(got));
            entry.inputConsumed = 0;
            entry.inputTotal += static_cast<uint32_t>(got);
            if (got == 0)
            {
                code = 1;
                break;
            }
        }
        const uint64_t available = entry.input.size() - entry.inputConsumed;
        const bool final = entry.inputTotal == info.compressedSize && windowEndsBlock;
        if (available == 0 && (!final || flushed))
        {
            code = 1;
            break;
        }
        flushed = available == 0;
        uint64_t in = available;
        uint64_t out = length - produced;
        if (!decompressor->DecompressStream(entry.streamState, entry.input.data() + entry.inputConsumed, &in,
                                            entry.decoded.data() + produced, &out, final))
        {
            code = -1;
            break;
        }
        entry.inputConsumed += static_cast<uint32_t>(in);
        produced += out;
        if (in == 0 && out == 0)
        {
            code = 1;
            break;
        }
    }
    entry.decoded.resize_uninitialized(static_cast<size_t>(produced));
    return code;
}

// ---- the directory of "NuvexWeb" archives

void ArchiveStorageReader::LearnDirectoryFromData(uint64_t offset, const void* bytes, uint64_t size)
{
    if (!m_Header.HasSignature(kArchiveSignatureWeb))
        return;
    Mutex::AutoLock lock(m_DirectoryMutex);
    if (IsDirectoryKnown())
        return;
    ArchiveNodeList nodes(m_Label);
    if (offset == 0 && m_DirectoryFile == nullptr)
    {
        FileEntryData view = MakeMemoryFileEntry(m_Label, kFileOpenRead, const_cast<void*>(bytes), size, false);
        FileAccessor parser;
        if (parser.Open(view, kFileOpenRead) && ReadLegacyDirectory(parser, nodes) == kArchiveReadOk
            && NodesLieInsideTheData(nodes))
        {
            m_Nodes = nodes;
            m_DirectoryKnown.store(true, std::memory_order_release);
            return;
        }
    }
    if (m_DirectoryFile == nullptr)
        m_DirectoryFile = NUVEX_NEW(MultiBlocksMemoryFileData, m_Label)(m_Label, MultiBlocksMemoryFileData::kDefaultBlockSize);
    // Only bytes that continue what was collected count: a gap would read as
    // zeros and parse as an empty directory.
    if (offset != m_DirectoryFile->GetLength())
        return;
    m_DirectoryFile->Write(offset, size, bytes);
    MemoryFile* file = NUVEX_NEW(MemoryFile, m_Label)(m_Label, m_DirectoryFile, kFileOpenRead);
    FileEntryData collected = MakeAdapterEntry(m_Label, file, true);
    FileAccessor parser;
    if (parser.Open(collected, kFileOpenRead) && ReadLegacyDirectory(parser, nodes) == kArchiveReadOk)
    {
        parser.Close();
        if (!NodesLieInsideTheData(nodes))
            return;
        m_Nodes = nodes;
        m_DirectoryKnown.store(true, std::memory_order_release);
        m_DirectoryFile->Release();
        m_DirectoryFile = nullptr;
    }
}

bool ArchiveStorageReader::GetNativeFileRange(const ArchiveNode& node, core::string& path, uint64_t& offset, uint64_t& size)
{
    uint32_t first = 0;
    uint32_t last = 0;
    if (!FindBlock(node.offset, first) || !FindBlock(node.offset + (node.size != 0 ? node.size - 1 : 0), last))
        return false;
    for (uint32_t block = first; block <= last; ++block)
    {
        if (ArchiveBlockKind(m_BlocksInfo.blocks[block]) != kCompressionNone)
            return false;
    }
    FileSystemHandler* handler = m_ArchiveFile.GetFileSystemHandler();
    FileEntryData entry(m_ArchiveFile);
    uint64_t nativeOffset = 0;
    uint64_t nativeSize = 0;
    if (handler == nullptr || !handler->GetNativeFileRange(entry, path, nativeOffset, nativeSize))
        return false;
    offset = nativeOffset + m_DataStart + node.offset + (m_CompressedOffsets[first] - m_UncompressedOffsets[first]);
    size = node.size;
    return true;
}
