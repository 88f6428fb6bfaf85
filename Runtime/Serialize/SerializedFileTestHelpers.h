#pragma once
// Test support for serialized asset files (included by tests only): the
// object model with the stored test classes and the class-ID redirection
// map, files written by the container writer and opened from memory.
#include <gtest/gtest.h>
#include <cstdint>
#include <memory>
#include <vector>
#include "Runtime/Allocator/MemoryMacros.h"
#include "Runtime/BaseClasses/ObjectModelForTests.h"
#include "Runtime/Serialize/ClassIDRedirection.h"
#include "Runtime/Serialize/GenerateTypeTree.h"
#include "Runtime/Serialize/SerializedAssetFile.h"
#include "Runtime/Serialize/TypeTree.h"
#include "Tools/SerializedFileWriter/SerializedFileTestClasses.h"
#include "Tools/SerializedFileWriter/SerializedFileWriter.h"

namespace serializedfiletests
{
using namespace serializedfiletools;

struct SerializedFileReleaser
{
    void operator()(SerializedAssetFile* file) const { file->Release(); }
};
using SerializedFilePtr = std::unique_ptr<SerializedAssetFile, SerializedFileReleaser>;

class SerializedFileTest : public objecttests::ObjectModelTest
{
protected:
    void RegisterTypes() override { RegisterSerializedFileTestClasses(); }
    void SetUp() override
    {
        objecttests::ObjectModelTest::SetUp();
        BuildClassIDRedirectionMap();
    }
    void TearDown() override
    {
        ClearClassIDRedirectionMap();
        objecttests::ObjectModelTest::TearDown();
    }

    // Opens `bytes` from memory; `result` gets Open's answer.
    static SerializedFilePtr OpenBytes(const std::vector<uint8_t>& bytes, int32_t* result = nullptr, uint32_t options = 0,
                                       uint64_t start = 0, int64_t size = -1, size_t blockSize = 256)
    {
        SerializedAssetFile* file = NUVEX_NEW(SerializedAssetFile, kMemSerialization)(kMemFile);
        const int32_t r = file->OpenFromProvider(NewBytesProvider(bytes, kMemFile, blockSize), "memory/test.assets",
                                                 ResourceImageGroup(), options, start, size);
        if (result != nullptr)
            *result = r;
        return SerializedFilePtr(file);
    }
    static int32_t OpenResult(const std::vector<uint8_t>& bytes, uint32_t options = 0)
    {
        int32_t result = 0;
        OpenBytes(bytes, &result, options);
        return result;
    }

    // A record with some content, its stored bytes and tree.
    TestRecord* MakeRecord(const char* name, int32_t value, float speed, std::vector<int32_t> numbers)
    {
        TestRecord* record = Make<TestRecord>();
        record->SetName(name);
        record->m_Value = value;
        record->m_Speed = speed;
        for (int32_t n : numbers)
            record->m_Numbers.push_back(n);
        return record;
    }
    const TypeTree& TreeOf(Object& object)
    {
        m_Trees.push_back(std::make_unique<TypeTree>());
        GenerateTypeTree(object, *m_Trees.back(), 0);
        return *m_Trees.back();
    }

    // A file of version `version` with `count` records (path IDs 1, 2, ...)
    // of the record type and one point (path ID 100, or count + 1 when that
    // is larger).
    SerializedFileDescription RecordFile(int32_t version, uint8_t endianness = 0, int count = 2)
    {
        SerializedFileDescription d;
        d.version = version;
        d.endianness = endianness;
        d.engineVersion = "test engine";
        TestRecord* record = MakeRecord("first", 7, 2.5f, {1, 2, 3});
        TestPoint* point = Make<TestPoint>();
        point->m_X = 11;
        point->m_Y = -4;
        WriterType recordType;
        recordType.classID = kTestRecordClassID;
        recordType.tree = &TreeOf(*record);
        recordType.typeHash[0] = 1;
        WriterType pointType;
        pointType.classID = kTestPointClassID;
        pointType.tree = &TreeOf(*point);
        d.types = {recordType, pointType};
        for (int i = 0; i < count; ++i)
        {
            record->m_Value = 7 + i;
            WriterObject object;
            object.pathID = i + 1;
            object.typeIndex = 0;
            object.bytes = StoreObjectBytes(*record);
            if (endianness != 0)
                object.bytes = SwapStoredBytes(*recordType.tree, object.bytes);
            d.objects.push_back(object);
        }
        WriterObject pointObject;
        pointObject.pathID = count < 100 ? 100 : count + 1;
        pointObject.typeIndex = 1;
        pointObject.bytes = StoreObjectBytes(*point);
        if (endianness != 0)
            pointObject.bytes = SwapStoredBytes(*pointType.tree, pointObject.bytes);
        d.objects.push_back(pointObject);
        DestroyObjectImmediateInternal(record);
        DestroyObjectImmediateInternal(point);
        return d;
    }

    std::vector<std::unique_ptr<TypeTree>> m_Trees;
};
} // namespace serializedfiletests
