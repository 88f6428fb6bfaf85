#include <gtest/gtest.h>
#include <functional>
#include "ScriptApi/Core/CoreTestSupport.h"
#include "ScriptApi/Core/ManagedStreamHelpers.h"

using NuvexEngine::ManagedStreamHelpers;
using ScriptApiTestSupport::RaisedBy;

namespace ManagedStreamTest
{
// A memory stream that can be made unreadable or unseekable and counts
// how often it was asked anything.
class ConfigurableStream : public ScriptingMemoryStream
{
public:
    bool m_Unreadable;
    bool m_Unseekable;
    int32_t m_Questions;

    bool get_CanRead() override { ++m_Questions; return !m_Unreadable; }
    bool get_CanSeek() override { ++m_Questions; return !m_Unseekable; }
};
}  // namespace ManagedStreamTest

NUVEX_SCRIPT_CLASS(ManagedStreamTest::ConfigurableStream, ScriptingMemoryStream, "Assembly-CSharp.dll", "ManagedStreamTest", "ConfigurableStream");

namespace
{
using ManagedStreamTest::ConfigurableStream;

ConfigurableStream* ManagedStreamOver(int32_t length)
{
    auto* bytes = ScriptNewArray<uint8_t>(length);
    for (int32_t i = 0; i < length; ++i)
        (*bytes)[i] = static_cast<uint8_t>(i + 1);
    auto* stream = static_cast<ConfigurableStream*>(ScriptingObjectNew(ScriptingClassOf<ConfigurableStream>()));
    stream->Construct(bytes);
    return stream;
}
}  // namespace

TEST(ManagedStreamHelpers, TheCallbacksStoreTheStreamsAnswersAtTheResultAddress)
{
    ConfigurableStream* stream = ManagedStreamOver(10);
    auto* buffer = ScriptNewArray<uint8_t>(8);
    int64_t result64 = -1;
    ManagedStreamHelpers::ManagedStreamLength(stream, &result64);
    EXPECT_EQ(result64, 10);
    ManagedStreamHelpers::ManagedStreamSeek(-4, 2, stream, &result64);  // from the end
    EXPECT_EQ(result64, 6);
    int32_t result32 = -1;
    ManagedStreamHelpers::ManagedStreamRead(buffer, 2, 6, stream, &result32);
    EXPECT_EQ(result32, 4);
    EXPECT_EQ((*buffer)[2], 7);
    EXPECT_EQ((*buffer)[5], 10);
}

TEST(ManagedStreamHelpers, TheResultAddressIsCheckedBeforeTheStream)
{
    ConfigurableStream* unreadable = ManagedStreamOver(4);
    unreadable->m_Unreadable = true;
    auto* buffer = ScriptNewArray<uint8_t>(4);
    const std::string zeroAddress = std::string("ArgumentException: ") + ManagedStreamHelpers::kResultAddressMessage + " (returnValueAddress)";
    const std::function<void(ScriptingStream*)> calls[] = {
        [&](ScriptingStream* s) { ManagedStreamHelpers::ManagedStreamRead(buffer, 0, 4, s, nullptr); },
        [&](ScriptingStream* s) { ManagedStreamHelpers::ManagedStreamSeek(0, 0, s, nullptr); },
        [&](ScriptingStream* s) { ManagedStreamHelpers::ManagedStreamLength(s, nullptr); },
    };
    for (const auto& call : calls)
    {
        EXPECT_EQ(RaisedBy([&] { call(nullptr); }), zeroAddress);
        EXPECT_EQ(RaisedBy([&] { call(unreadable); }), zeroAddress);
    }
    EXPECT_EQ(unreadable->m_Questions, 0);
}

TEST(ManagedStreamHelpers, AStreamMustBeThereReadableAndSeekable)
{
    ConfigurableStream* unreadable = ManagedStreamOver(4);
    unreadable->m_Unreadable = true;
    ConfigurableStream* unseekable = ManagedStreamOver(4);
    unseekable->m_Unseekable = true;
    int64_t result = 99;
    const struct
    {
        ScriptingStream* stream;
        std::string expected;
    } cases[] = {
        {nullptr, std::string("ArgumentNullException: ") + ManagedStreamHelpers::kStreamNullMessage + " (stream)"},
        {unreadable, std::string("ArgumentException: ") + ManagedStreamHelpers::kStreamNotReadableMessage + " (stream)"},
        {unseekable, std::string("ArgumentException: ") + ManagedStreamHelpers::kStreamNotSeekableMessage + " (stream)"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(RaisedBy([&] { ManagedStreamHelpers::ManagedStreamLength(c.stream, &result); }), c.expected);
        EXPECT_EQ(RaisedBy([&] { ManagedStreamHelpers::ValidateLoadFromStream(c.stream); }), c.expected);
    }
    EXPECT_EQ(result, 99);
}

TEST(ManagedStreamHelpers, TheEngineFindsTheCallbacksByName)
{
    ScriptingClassPtr klass = ScriptingClassOf<ManagedStreamHelpers>();
    for (const char* name : {"ManagedStreamRead", "ManagedStreamSeek", "ManagedStreamLength"})
        EXPECT_NE(ScriptingFindMethodByName(klass, name), nullptr) << name;
    ConfigurableStream* stream = ManagedStreamOver(3);
    int64_t length = 0;
    void* address = &length;
    void* args[] = {stream, &address};
    ScriptingExceptionPtr exception = nullptr;
    ScriptingInvokeMethod(ScriptingFindMethodByName(klass, "ManagedStreamLength"), nullptr, args, &exception);
    EXPECT_EQ(exception, nullptr);
    EXPECT_EQ(length, 3);
}
