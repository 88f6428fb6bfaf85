#pragma once
// Turns an archive that arrives piece by piece (a bundle being received)
// into an archive file that reads at random, while it arrives: the bytes are
// copied unchanged when the source already has the wanted block compression,
// otherwise the source is decoded through an ArchiveStorageReader and
// re-encoded by an ArchiveStorageWriter (blocks information at the end).
//
// Threaded, the work runs on a worker thread fed through a bounded, blocking
// ring buffer: the caller's AddData only appends (and waits while the ring is
// full) and the listener is called on the worker. Otherwise AddData does the
// work on the caller's thread.
#include <atomic>
#include <cstdint>
#include "Runtime/Archive/ArchiveFormat.h"
#include "Runtime/Threads/Thread.h"
#include "Runtime/Utilities/DynamicArray.h"

class ArchiveStorageConverter;
class ArchiveStorageReader;
class ArchiveStorageWriter;
class ArchiveConverterInputFile;
class FileAccessor;
class RingBufferMemoryFileData;

class IArchiveStorageConverterListener
{
public:
    virtual ~IArchiveStorageConverterListener() = default;
    // The source header is known; the owner begins the output here
    // (BeginConversion). False stops the conversion with failure.
    virtual bool OnHeaderRead(ArchiveStorageConverter& converter, ArchiveStorageReader& source) = 0;
    // The source directory is known. False stops the conversion with failure.
    virtual bool OnDirectoryRead(ArchiveStorageConverter& converter, ArchiveStorageReader& source) = 0;
};

class ArchiveStorageConverter
{
public:
    static constexpr uint64_t kCopyBufferSize = 65536;

    ArchiveStorageConverter(IArchiveStorageConverterListener* listener, bool threaded);
    // Unblocks the ring, stops the worker, closes and frees the output and
    // the source reader.
    ~ArchiveStorageConverter();
    ArchiveStorageConverter(const ArchiveStorageConverter&) = delete;
    ArchiveStorageConverter& operator=(const ArchiveStorageConverter&) = delete;

    // 0 or 1 on the way (done for now / waiting for input), -1 on failure.
    int32_t AddData(const void* bytes, uint64_t count);
    // Once the source header is read (usually from OnHeaderRead). `kind`
    // None writes one streamed raw block; other kinds chunks of `chunkSize`.
    bool BeginConversion(const char* outputPath, int32_t kind, uint32_t chunkSize);
    // Ends the input and completes the output. False when the input ended
    // before everything arrived or the conversion failed. `checkValue` (may
    // be null) gets the writer's check value (0 for a copy).
    bool Finish(uint32_t* checkValue);

    // Some source block is streamed and compressed, or of another kind than
    // `kind` (an LZ4 request accepts LZ4 high-compression blocks).
    bool NeedsRecompression(int32_t kind) const;
    float GetProgress() const;
    // Bytes the recompressed output will take (0 before the header).
    uint64_t GetExpectedSize() const;
    // The source archive's total size (0 before the header).
    uint64_t GetSourceSize() const;
    // The source's nodes once its directory is known, else null.
    const ArchiveNodeList* GetSourceNodes() const;
    void SetWorkerPriority(ThreadPriority priority) { m_Worker.SetPriority(priority); }

    bool IsHeaderRead() const { return m_HeaderRead; }
    bool IsThreaded() const { return m_Threaded; }
    // The ring's block limit (tests).
    uint32_t GetInputBlockLimit() const { return m_InputBlockLimit; }

private:
    int32_t Process();
    int32_t ReadSourceHeader();
    int32_t ProcessCopy();
    int32_t ProcessRecompression();
    bool SourceBytesAvailable(uint64_t dataEnd);
    static void* ConverterWorker(void* self);

    IArchiveStorageConverterListener* m_Listener;
    RingBufferMemoryFileData* m_Input;
    ArchiveConverterInputFile* m_InputFile;
    uint64_t m_InputPosition = 0;
    uint64_t m_BytesNeeded = 0;
    ArchiveStorageReader* m_Source = nullptr;
    bool m_HeaderRead = false;
    bool m_DirectoryReported = false;
    uint64_t m_Processed = 0;
    uint64_t m_Total = 0;
    FileAccessor* m_CopyOutput = nullptr;
    ArchiveStorageWriter* m_Writer = nullptr;
    uint32_t m_ChunkSize = 0;
    uint32_t m_InputBlockLimit = 4;
    dynamic_array<uint8_t> m_TransferBuffer;
    Thread m_Worker;
    bool m_Threaded;
    bool m_WorkerStarted = false;
    std::atomic<bool> m_Error{false};
};
