#include "Runtime/File/FileAccessor.h"
#include "Runtime/File/FileSystemForTests.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(FileAccessor, DestroyedWithoutAnOpenAttemptCallsNoClose)
{
    std::vector<std::string> calls;
    ScriptedFileSystemHandler handler("H");
    handler.calls = &calls;
    {
        FileAccessor accessor;
        EXPECT_TRUE(accessor.Close()) << "nothing was opened";
        EXPECT_FALSE(accessor.IsOpenAttempted());
    }
    EXPECT_TRUE(calls.empty());
}

TEST(FileAccessor, AFailedOpenStillClosesWhenTheAccessorEnds)
{
    std::vector<std::string> calls;
    ScriptedFileSystemHandler handler("H");
    handler.calls = &calls;
    FileEntryData entry;
    handler.AttachEntry(entry);
    {
        FileAccessor accessor;
        EXPECT_FALSE(accessor.Open(entry, kFileOpenRead));
        EXPECT_TRUE(accessor.IsOpenAttempted());
    }
    EXPECT_EQ((std::vector<std::string>{"H Open", "H Close"}), calls);
}

TEST(FileAccessor, EveryContentOperationAnswersNothingWithoutAHandler)
{
    FileAccessor accessor;
    FileEntryData unbound;
    EXPECT_FALSE(accessor.Open(unbound, kFileOpenRead));
    char buffer[4];
    uint64_t count = 99;
    EXPECT_FALSE(accessor.Read(4, buffer, count));
    EXPECT_EQ(0u, count);
    count = 99;
    EXPECT_FALSE(accessor.ReadAt(0, 4, buffer, count));
    EXPECT_EQ(0u, count);
    EXPECT_FALSE(accessor.Write(4, buffer, count));
    EXPECT_FALSE(accessor.WriteAt(0, 4, buffer, count));
    EXPECT_FALSE(accessor.Seek(0, kFileSeekBegin));
    EXPECT_FALSE(accessor.SetLength(0));
    EXPECT_EQ(0, accessor.GetPosition());
    EXPECT_EQ(0u, accessor.GetSize());
    EXPECT_TRUE(accessor.Close());
    EXPECT_FALSE(FileAccessor::Lock(unbound, kFileLockExclusive));
}

TEST(FileAccessor, OpenTakesACopyOfTheEntryWithNoOpenState)
{
    ScriptedFileSystemHandler handler("H");
    handler.files["/a"] = 5;
    FileEntryData entry;
    entry.SetPath("/a");
    handler.AttachEntry(entry);
    entry.SetOpenState(&entry); // left over; not the accessor's

    FileAccessor accessor;
    ASSERT_TRUE(accessor.Open(entry, kFileOpenRead));
    EXPECT_STREQ(accessor.GetEntry().GetPath(), "/a");
    EXPECT_EQ(accessor.GetEntry().GetOpenState(), &handler);
    EXPECT_EQ(entry.GetOpenState(), &entry) << "the caller's entry is not changed";
    EXPECT_EQ(5u, accessor.GetSize());
}

TEST(FileAccessor, ASuccessfulLockHandsTheOpenEntryToTheAccessor)
{
    std::vector<std::string> calls;
    ScriptedFileSystemHandler handler("H");
    handler.calls = &calls;
    FileEntryData entry;
    handler.AttachEntry(entry);
    int openFile = 0;
    entry.SetOpenState(&openFile);

    handler.answerYes = false;
    FileAccessor refused;
    EXPECT_FALSE(FileAccessor::Lock(entry, kFileLockExclusive, &refused));
    EXPECT_FALSE(refused.IsOpenAttempted());

    handler.answerYes = true;
    {
        FileAccessor holder;
        EXPECT_TRUE(FileAccessor::Lock(entry, kFileLockExclusive, &holder));
        EXPECT_TRUE(holder.IsOpenAttempted());
        EXPECT_EQ(holder.GetEntry().GetOpenState(), &openFile);
        EXPECT_EQ(entry.GetOpenState(), nullptr) << "only the accessor closes the file now";
        calls.clear();
    }
    EXPECT_EQ((std::vector<std::string>{"H Close"}), calls);
}
