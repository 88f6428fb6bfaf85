#pragma once
// Test support for the persistent manager (included by tests only): the
// object model with the stored test classes, a started manager, files
// written by the container writer into a temporary folder, and a stored
// class that refers to other objects.
#include <gtest/gtest.h>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>
#include "Runtime/AsyncRead/AsyncReadManager.h"
#include "Runtime/BaseClasses/ObjectTransfer.h"
#include "Runtime/File/FileSystemForTests.h"
#include "Runtime/Serialize/PersistentManager.h"
#include "Runtime/Serialize/SerializedFileTestHelpers.h"
#include "Runtime/Serialize/TransferEntries.h"
#include "Runtime/Utilities/PlatformShellForTests.h"

namespace persistenttests
{
using namespace serializedfiletests;

inline constexpr int32_t kTestLinkClassID = 15210;

// A stored object with a value and two references to other objects: one
// kept as an instance ID (resolved when used), one as a pointer (resolved
// while reading). Written with raw (file ID, path ID) pairs so that tests
// lay out references between files freely. While `s_DereferenceWhileReading`
// is set, reading dereferences the ID reference at once (which a loader
// must refuse).
class TestLink : public EditorExtension
{
public:
    TestLink(MemLabelId label, ObjectCreationMode mode) : EditorExtension(label, mode) {}
    const NativeTypeRecord* GetType() const override;
    void PostLoadSetup(int32_t mode) override
    {
        m_PostLoadModes.push_back(mode);
        s_PostLoadOrder.push_back(GetInstanceID());
    }
    void PostLoadSetupThreaded() override { ++m_ThreadedSetups; }

    template<typename TransferFunction>
    void Transfer(TransferFunction& transfer)
    {
        transfer.Transfer(m_Value, "m_Value");
        if (transfer.IsWriting() && !transfer.IsRemapPPtrTransfer())
        {
            SerializedPPtrFields id{"PPtr<Object>"};
            id.m_FileID = m_WriteIDFile;
            id.m_PathID = m_WriteIDPath;
            transfer.Transfer(id, "m_Reference", 0);
            SerializedPPtrFields pointer{"PPtr<Object>"};
            pointer.m_FileID = m_WritePointerFile;
            pointer.m_PathID = m_WritePointerPath;
            transfer.Transfer(pointer, "m_Pointer", 0);
            return;
        }
        TransferInstanceIDReference(transfer, m_Reference, "m_Reference", "PPtr<Object>", 0);
        if (transfer.IsReading() && s_DereferenceWhileReading)
            m_Dereferenced = ResolvePPtr(&m_Reference);
        TransferObjectPointer(transfer, m_Pointer, "m_Pointer", "PPtr<Object>", 0, TypeOf<Object>());
    }
    NUVEX_DECLARE_TRANSFER_ENTRIES

    int32_t m_Value = 0;
    int32_t m_Reference = 0;
    Object* m_Pointer = nullptr;
    Object* m_Dereferenced = nullptr;
    int32_t m_WriteIDFile = 0;
    int64_t m_WriteIDPath = 0;
    int32_t m_WritePointerFile = 0;
    int64_t m_WritePointerPath = 0;
    std::vector<int32_t> m_PostLoadModes;
    int32_t m_ThreadedSetups = 0;
    static inline bool s_DereferenceWhileReading = false;
    static inline std::vector<int32_t> s_PostLoadOrder;
};

// One object of a written file.
struct LinkRecord
{
    int64_t pathID;
    int32_t value;
    int32_t idFile = 0;
    int64_t idPath = 0;
    int32_t pointerFile = 0;
    int64_t pointerPath = 0;
};

// Every console line, kept.
struct PersistentConsoleCapture
{
    static inline std::vector<std::string> s_Lines;
    static bool Record(int, const char* format, va_list args)
    {
        char buffer[512];
        vsnprintf(buffer, sizeof(buffer), format, args);
        s_Lines.push_back(buffer);
        return false;
    }
};

class PersistentManagerTest : public SerializedFileTest
{
protected:
    void RegisterTypes() override;
    void SetUp() override
    {
        SerializedFileTest::SetUp();
        CreateAsyncReadManager();
        InitPersistentManager();
        m_Manager = GetPersistentManagerIfCreated();
        TestLink::s_DereferenceWhileReading = false;
        TestLink::s_PostLoadOrder.clear();
        PersistentConsoleCapture::s_Lines.clear();
        SetLogConsoleCallback(&PersistentConsoleCapture::Record);
    }
    void TearDown() override
    {
        DestroyEverything();
        CleanupPersistentManager();
        ReleaseAsyncReadManager();
        SerializedFileTest::TearDown();
    }

    // A version-17 file of links (and externals) written to the folder;
    // answers its path.
    std::string WriteLinkFile(const std::string& name, const std::vector<LinkRecord>& links,
                              const std::vector<std::string>& externals = {});
    std::string WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        return m_Folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
    }
    TestLink* Loaded(int32_t instanceID) { return static_cast<TestLink*>(GetLoadedObjectByInstanceID(instanceID)); }

    ScopedFileSystem m_FileSystem;
    shelltest::ScopedTemporaryFolder m_Folder;
    PersistentManager* m_Manager = nullptr;
};
} // namespace persistenttests
