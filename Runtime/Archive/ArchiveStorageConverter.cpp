#include "Runtime/Archive/ArchiveStorageConverter.h"
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/Archive/ArchiveStorageReader.h"
#include "Runtime/Archive/ArchiveStorageWriter.h"
#include "Runtime/Archive/MemoryFileData.h"
#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/IFile.h"
#include "Runtime/File/IFileAdapter.h"
#include "Runtime/Logging/LogAssert.h"
#include "Runtime/Utilities/Compression.h"
#include "Runtime/Utilities/StringFormatting.h"
#include <algorithm>
#include <sched.h>

// The converter's view of its input ring: a read-only file whose length is
// the source archive's declared size once that is known (so that the source
// reader accepts tables that point at bytes still to come), else what has
// arrived.
class ArchiveConverterInputFile final : public IFile
{
public:
    explicit ArchiveConverterInputFile(RingBufferMemoryFileData* data) : m_Data(data) { m_Data->Retain(); }
    ~ArchiveConverterInputFile() override { m_Data->Release(); }

    bool IsOpen() override { return true; }
    bool Close() override { return true; }
    bool ReadAt(uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override
    {
        bytesRead = m_Data->Read(position, size, buffer);
        m_Position = position + bytesRead;
        return true;
    }
    bool Read(uint64_t size, void* buffer, uint64_t& bytesRead) override
    {
        return ReadAt(m_Position, size, buffer, bytesRead);
    }
    bool WriteAt(uint64_t, uint64_t, const void*, uint64_t& bytesWritten) override
    {
        bytesWritten = 0;
        return false;
    }
    bool Write(uint64_t, const void*, uint64_t& bytesWritten) override
    {
        bytesWritten = 0;
        return false;
    }
    bool Seek(int64_t offset, FileSeekOrigin origin) override
    {
        const int64_t base = origin == kFileSeekBegin ? 0
            : origin == kFileSeekCurrent              ? static_cast<int64_t>(m_Position)
                                                      : static_cast<int64_t>(GetLength());
        if (base + offset < 0)
            return false;
        m_Position = static_cast<uint64_t>(base + offset);
        return true;
    }
    int64_t GetPosition() override { return static_cast<int64_t>(m_Position); }
    bool SetLength(uint64_t) override { return false; }
    uint64_t GetLength() override { return std::max(m_Data->GetLength(), m_DeclaredSize); }
    bool QueryCapability() override { return true; }

    void SetDeclaredSize(uint64_t size) { m_DeclaredSize = size; }

private:
    RingBufferMemoryFileData* m_Data;
    uint64_t m_Position = 0;
    uint64_t m_DeclaredSize = 0;
};

ArchiveStorageConverter::ArchiveStorageConverter(IArchiveStorageConverterListener* listener, bool threaded)
    : m_Listener(listener)
    , m_Input(NUVEX_NEW(RingBufferMemoryFileData, kMemFile)(kMemFile))
    , m_InputFile(nullptr)
    , m_TransferBuffer(kMemFile)
    , m_Threaded(threaded)
{
    m_Input->SetUnbounded(true);
    m_Input->SetBlocking(threaded);
    m_InputFile = NUVEX_NEW(ArchiveConverterInputFile, kMemFile)(m_Input);
    m_Worker.SetName("ArchiveConverter");
}

ArchiveStorageConverter::~ArchiveStorageConverter()
{
    m_Input->SetBlocking(false);
    if (m_WorkerStarted)
        m_Worker.WaitForExit(true);
    if (m_CopyOutput != nullptr)
    {
        m_CopyOutput->Close();
        NUVEX_DELETE(m_CopyOutput, kMemFile);
    }
    if (m_Writer != nullptr)
        NUVEX_DELETE(m_Writer, kMemFile);
    if (m_Source != nullptr)
    {
        m_Source->CloseFile();
        m_Source->Release();
    }
    NUVEX_DELETE(m_InputFile, kMemFile);
    m_Input->Release();
}

int32_t ArchiveStorageConverter::AddData(const void* bytes, uint64_t count)
{
    if (m_Threaded && m_Error.load(std::memory_order_acquire))
        return -1;
    if (m_Input->Write(0, count, bytes) < count)
        return -1;
    if (!m_Threaded)
        return Process();
    if (m_Error.load(std::memory_order_acquire))
        return -1;
    if (!m_WorkerStarted)
    {
        m_WorkerStarted = true;
        ThreadRun(m_Worker, &ConverterWorker, this);
    }
    return 0;
}

void* ArchiveStorageConverter::ConverterWorker(void* self)
{
    ArchiveStorageConverter& converter = *static_cast<ArchiveStorageConverter*>(self);
    while (!converter.m_Worker.IsQuitSignaled())
    {
        const int32_t result = converter.Process();
        if (result < 0)
        {
            converter.m_Error.store(true, std::memory_order_release);
            // Drop what is buffered so that a writer waiting for room wakes.
            converter.m_Input->Discard(converter.m_Input->GetLength());
            break;
        }
        if (result == 0 && converter.m_HeaderRead && converter.m_Processed >= converter.m_Total)
        {
            // Everything is converted: what still arrives (the tables at the
            // archive's end) is only taken in and dropped, waiting inside the
            // ring's read rather than spinning, until Finish unblocks it.
            uint8_t byte = 0;
            const uint64_t end = converter.m_Input->GetLength();
            if (converter.m_Input->Read(end, 1, &byte) == 0)
                break;
            converter.m_Input->Discard(converter.m_Input->GetLength());
            continue;
        }
        if (converter.m_Input->IsEndOfStream() && result == 1)
            break;
        sched_yield();
    }
    return nullptr;
}

int32_t ArchiveStorageConverter::ReadSourceHeader()
{
    while (m_BytesNeeded == 0)
    {
        if (m_Input->GetLength() <= 12)
            return 1;
        ArchiveHeader header;
        ArchiveBlocksInfo blocksInfo;
        FileEntryData entry = MakeAdapterEntry(kMemFile, m_InputFile, false);
        FileAccessor accessor;
        ArchiveReadResult result = kArchiveReadMalformed;
        if (accessor.Open(entry, kFileOpenRead))
        {
            result = ReadArchiveSignature(accessor, header);
            if (result == kArchiveReadOk)
            {
                if (header.HasSignature(kArchiveSignatureWeb) || header.HasSignature(kArchiveSignatureRaw))
                    result = ReadLegacyStreamHeader(accessor, header, blocksInfo);
                else if (header.HasSignature(kArchiveSignatureFS))
                    result = ReadArchiveHeader(accessor, header);
                else
                    result = kArchiveReadMalformed;
            }
            accessor.Close();
        }
        if (result == kArchiveReadNeedMoreData)
            return m_Input->IsEndOfStream() ? -1 : 1;
        if (result != kArchiveReadOk)
            return -1;
        m_BytesNeeded = header.GetBytesNeededForDirectory();
        m_InputFile->SetDeclaredSize(header.totalSize);
        if (m_BytesNeeded == 0)
        {
            // Blocks information at the end and no total size: only the
            // whole stream tells where it is.
            if (!m_Input->IsEndOfStream())
                return 1;
            m_BytesNeeded = m_Input->GetLength();
        }
    }
    if (m_Input->GetLength() < m_BytesNeeded)
        return m_Input->IsEndOfStream() ? -1 : 1;

    m_Source = NUVEX_NEW(ArchiveStorageReader, kMemFile)(kMemFile);
    FileEntryData entry = MakeAdapterEntry(kMemFile, m_InputFile, false);
    const ArchiveReadResult result = m_Source->ReadHeader(entry, 0, true);
    if (result != kArchiveReadOk)
    {
        m_Source->Release();
        m_Source = nullptr;
        return result == kArchiveReadNeedMoreData && !m_Input->IsEndOfStream() ? 1 : -1;
    }
    m_InputPosition = static_cast<uint64_t>(m_InputFile->GetPosition());
    m_Processed = 0;
    m_Total = m_Source->GetDataSize();
    m_HeaderRead = true;
    return 0;
}

int32_t ArchiveStorageConverter::Process()
{
    if (!m_HeaderRead)
    {
        const int32_t result = ReadSourceHeader();
        if (result != 0)
            return result;
        if (m_Listener != nullptr && !m_Listener->OnHeaderRead(*this, *m_Source))
            return -1;
    }
    if (!m_DirectoryReported && m_Source->IsDirectoryKnown())
    {
        m_DirectoryReported = true;
        if (m_Listener != nullptr && !m_Listener->OnDirectoryRead(*this, *m_Source))
            return -1;
    }
    if (m_CopyOutput != nullptr)
        return ProcessCopy();
    if (m_Writer != nullptr)
        return ProcessRecompression();
    return -1;
}

int32_t ArchiveStorageConverter::ProcessCopy()
{
    if (m_TransferBuffer.size() < kCopyBufferSize)
        m_TransferBuffer.resize_uninitialized(kCopyBufferSize);
    while (m_Processed < m_Total)
    {
        const uint64_t want = std::min<uint64_t>(kCopyBufferSize, m_Total - m_Processed);
        uint64_t read = 0;
        if (!m_InputFile->ReadAt(m_Processed, want, m_TransferBuffer.data(), read))
            return -1;
        if (read == 0)
            return 1;
        uint64_t written = 0;
        if (!m_CopyOutput->Write(read, m_TransferBuffer.data(), written) || written != read)
            return -1;
        m_Processed += read;
        m_InputPosition = m_Processed;
        m_Input->Discard(m_InputPosition);
    }
    return 0;
}

bool ArchiveStorageConverter::SourceBytesAvailable(uint64_t dataEnd)
{
    // The stored bytes of every block the next read touches must have
    // arrived before the reader decodes: without a worker the ring does not
    // wait, and the reader would take a short read for corrupt data; and the
    // source's tables are believed only as far as bytes back them, so a
    // header that claims a huge block gets no buffer for it until its bytes
    // are really there. The threaded ring always holds a whole stored block
    // (see BeginConversion), so waiting for its last byte cannot stall the
    // caller.
    uint32_t block = 0;
    if (!m_Source->FindBlock(dataEnd - 1, block))
        return true;
    const uint64_t storedEnd = m_Source->GetDataStart() + m_Source->GetCompressedOffsets()[block + 1];
    if (m_Input->GetLength() >= storedEnd)
        return true;
    if (!m_Threaded)
        return false;
    uint8_t probe = 0;
    return m_Input->Read(storedEnd - 1, 1, &probe) == 1;
}

int32_t ArchiveStorageConverter::ProcessRecompression()
{
    if (m_TransferBuffer.size() < m_ChunkSize)
        m_TransferBuffer.resize_uninitialized(m_ChunkSize);
    while (m_Processed < m_Total)
    {
        const uint64_t want = std::min<uint64_t>(m_ChunkSize, m_Total - m_Processed);
        if (!SourceBytesAvailable(m_Processed + want))
            return 1;
        uint64_t read = 0;
        if (!m_Source->Read(m_Processed, want, m_TransferBuffer.data(), read))
            return -1;
        if (read == 0)
            return 1;
        if (!m_Writer->AddData(m_TransferBuffer.data(), read))
            return -1;
        m_Processed += read;
        m_InputPosition = static_cast<uint64_t>(m_InputFile->GetPosition());
        m_Input->Discard(m_InputPosition);
    }
    return 0;
}

bool ArchiveStorageConverter::NeedsRecompression(int32_t kind) const
{
    if (m_Source == nullptr)
        return false;
    for (const ArchiveBlock& block : m_Source->GetBlocks())
    {
        const int32_t blockKind = block.GetCompressionKind();
        if (block.IsStreamed() && blockKind != kCompressionNone)
            return true;
        const bool accepted = blockKind == kind || (kind == kCompressionLz4 && blockKind == kCompressionLz4HighCompression);
        if (!accepted)
            return true;
    }
    return false;
}

bool ArchiveStorageConverter::BeginConversion(const char* outputPath, int32_t kind, uint32_t chunkSize)
{
    if (m_CopyOutput != nullptr || m_Writer != nullptr || !m_HeaderRead)
        return false;
    if (NeedsRecompression(kind))
    {
        m_ChunkSize = kind == kCompressionNone ? UINT32_MAX : chunkSize;
        if (m_ChunkSize == 0)
            return false;
        m_Writer = NUVEX_NEW(ArchiveStorageWriter, kMemFile)();
        const bool streamed = kind == kCompressionNone;
        if (!m_Writer->Open(outputPath, false)
            || !m_Writer->BeginBlock(streamed, kind, 1, streamed ? uint64_t(UINT32_MAX) : uint64_t(chunkSize)))
        {
            NUVEX_DELETE(m_Writer, kMemFile);
            m_Writer = nullptr;
            return false;
        }
        // A streamed output takes the source in transfer pieces of this size.
        if (streamed)
            m_ChunkSize = static_cast<uint32_t>(kCopyBufferSize);
        if (m_Threaded)
        {
            // Computed in 64 bits (three times a large block estimate would
            // wrap in 32), and never below the blocks one whole stored source
            // block occupies: the reader waits for a block's last byte while
            // the caller waits for room, and a limit below one block would
            // leave them waiting on each other.
            const uint64_t estimate = std::max<uint64_t>(3ull * m_Source->GetLargestBlockEstimate(), chunkSize);
            uint64_t limit = estimate * 2 / RingBufferMemoryFileData::kBlockSize + 2;
            uint64_t largestStored = 0;
            for (const ArchiveBlock& block : m_Source->GetBlocks())
                largestStored = std::max<uint64_t>(largestStored, block.compressedSize);
            const uint64_t needed = (largestStored + RingBufferMemoryFileData::kBlockSize - 1) / RingBufferMemoryFileData::kBlockSize + 2;
            limit = std::min<uint64_t>(std::max(limit, needed), UINT32_MAX);
            m_InputBlockLimit = static_cast<uint32_t>(limit);
            m_Input->RaiseBlockLimit(m_InputBlockLimit);
            m_Input->SetUnbounded(false);
        }
        return true;
    }

    m_CopyOutput = NUVEX_NEW(FileAccessor, kMemFile)();
    if (!m_CopyOutput->Open(outputPath, kFileOpenWrite))
    {
        ErrorString(FormatString("Unable to open archive file for writing: '%s'", outputPath).c_str());
        NUVEX_DELETE(m_CopyOutput, kMemFile);
        m_CopyOutput = nullptr;
        return false;
    }
    m_Total = m_Source->GetHeader().totalSize;
    m_Processed = 0;
    return true;
}

bool ArchiveStorageConverter::Finish(uint32_t* checkValue)
{
    m_Input->FinishWriting();
    m_Input->SetBlocking(false);
    if (m_WorkerStarted)
    {
        m_Worker.WaitForExit(true);
        m_WorkerStarted = false;
    }
    if (checkValue != nullptr)
        *checkValue = 0;
    if (m_Error.load(std::memory_order_acquire))
        return false;
    const int32_t processed = Process();
    if (processed != 0)
        return false;
    if (m_CopyOutput != nullptr)
    {
        const bool closed = m_CopyOutput->Close();
        NUVEX_DELETE(m_CopyOutput, kMemFile);
        m_CopyOutput = nullptr;
        if (!closed)
        {
            ErrorString("Failed to close archive file after conversion");
            return false;
        }
        return true;
    }
    if (m_Writer != nullptr)
    {
        if (!m_Source->IsDirectoryKnown())
            return false;
        for (const ArchiveNode& node : m_Source->GetNodes())
            if (!m_Writer->AddNode(node.path.c_str(), node.flags, node.offset, node.size))
                return false;
        return m_Writer->Finalize(checkValue);
    }
    return true;
}

float ArchiveStorageConverter::GetProgress() const
{
    if (!m_HeaderRead || m_Total == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(m_Processed) / static_cast<double>(m_Total));
}

uint64_t ArchiveStorageConverter::GetExpectedSize() const
{
    if (!m_HeaderRead)
        return 0;
    uint64_t size = m_Total + m_Source->GetHeader().GetHeaderSize() + 20 + 10 * static_cast<uint64_t>(m_Source->GetBlocks().size()) + 4;
    for (const ArchiveNode& node : m_Source->GetNodes())
        size += node.path.size() + 21;
    return size;
}

uint64_t ArchiveStorageConverter::GetSourceSize() const
{
    return m_HeaderRead ? m_Source->GetHeader().totalSize : 0;
}

const ArchiveNodeList* ArchiveStorageConverter::GetSourceNodes() const
{
    return m_Source != nullptr && m_Source->IsDirectoryKnown() ? &m_Source->GetNodes() : nullptr;
}
