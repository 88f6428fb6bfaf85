#pragma once
// Several handlers answering for one root, as the player's data is served
// by the local files and the data archive together. Members are consulted
// from the newest to the oldest; the chain does not own them.
//
// Entries bind to the chain itself; once a member opens an entry, the entry
// points to that member, so content calls never reach the chain.
#include "Runtime/File/FileSystemHandler.h"

class HandlerChain final : public FileSystemHandler
{
public:
    explicit HandlerChain(MemLabelId label = kMemFile);

    // Appends a member (consulted before every earlier one).
    void Add(FileSystemHandler* handler);
    size_t GetMemberCount() const { return m_Members.size(); }

    // Content operations: a member's Open answers; the rest answer 0 or false
    // (Close answers true).
    bool Open(FileEntryData& entry, FileOpenMode mode, uint32_t options) override;
    bool ReadAt(FileEntryData& entry, uint64_t position, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool Read(FileEntryData& entry, uint64_t size, void* buffer, uint64_t& bytesRead) override;
    bool WriteAt(FileEntryData& entry, uint64_t position, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Write(FileEntryData& entry, uint64_t size, const void* data, uint64_t& bytesWritten) override;
    bool Close(FileEntryData& entry) override;
    bool Seek(FileEntryData& entry, int64_t offset, FileSeekOrigin origin) override;
    int64_t GetPosition(FileEntryData& entry) override;
    bool SetLength(FileEntryData& entry, uint64_t length) override;
    // The first member whose Exists is true answers.
    uint64_t GetSize(FileEntryData& entry) override;

    bool HandlesPath(const char* path) override;
    // The first member answer that differs from the input; else a copy.
    core::string ToAbsolutePath(const char* path) override;
    bool IsAbsolutePath(const char* path) override;
    void AttachEntry(FileEntryData& entry) override;
    void DetachEntry(FileEntryData& entry) override;
    const char* GetName() const override { return "Chain"; }
    bool GetParentDirectory(const char* path, core::string& parent) override;
    const char* GetFileName(const char* path) override;
    // Owner answers: IsDirectory, TestFileFlag4, IsSymbolicLink and
    // GetModificationTime go to the first member whose Exists is true.
    bool IsDirectory(FileEntryData& entry) override;
    bool TestFileFlag4(FileEntryData& entry) override;
    bool IsSymbolicLink(FileEntryData& entry) override;
    int64_t GetModificationTime(FileEntryData& entry) override;
    // First yes: the operations below answer true at the first member that
    // does, false when none does.
    bool IsLocked(FileEntryData& entry) override;
    bool ReservedPathQuery(FileEntryData& entry, uint32_t word) override;
    bool SetFileFlags(FileEntryData& entry, uint32_t mask, uint32_t values) override;
    bool CreateEmptyFile(FileEntryData& entry) override;
    bool CreateDirectory(FileEntryData& entry) override;
    bool Delete(FileEntryData& entry, bool recursive) override;
    bool DeleteRecursive(FileEntryData& entry) override;
    bool ResolveRealPath(FileEntryData& entry, FileEntryData& resolved) override;
    bool Lock(FileEntryData& entry, FileLockMode mode) override;
    bool Copy(FileEntryData& from, FileEntryData& to) override;
    bool Move(FileEntryData& from, FileEntryData& to) override;
    FileReservedPair ReservedPairQuery(const char* path) override;
    bool ExistsUnlessSkipped(FileEntryData& entry, uint32_t skip) override;
    bool GetNativeFileRange(FileEntryData& entry, core::string& nativePath, uint64_t& offset, uint64_t& size) override;
    // Every member lists into the same list; true when any succeeded.
    bool Enumerate(FileEntryData& entry, FileEntryList& list, bool recursive, uint64_t& byteTotal, uint32_t filter) override;
    // Answers false without asking the members.
    bool TouchModificationTime(FileEntryData& entry) override;
    bool Exists(FileEntryData& entry) override;

private:
    // The newest member whose Exists is true for the entry, or null.
    FileSystemHandler* FindOwner(FileEntryData& entry);

    dynamic_array<FileSystemHandler*> m_Members;
};
