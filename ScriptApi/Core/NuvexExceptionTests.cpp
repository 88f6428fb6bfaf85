#include "ScriptApi/Core/NuvexException.h"
#include <gtest/gtest.h>
#include <string>
#include "ScriptApi/Core/EngineObjectTestFixture.h"

namespace
{
class NuvexExceptionClass : public engineobjecttests::EngineObjectFixture
{
};
}  // namespace

TEST_F(NuvexExceptionClass, ConstructorsSetTheMessageAndResultCode)
{
    NuvexEngine::NuvexException* plain = ScriptNew<NuvexEngine::NuvexException>();
    EXPECT_EQ(ScriptingExceptionGetMessage(plain), NuvexEngine::NuvexException::kDefaultMessage);
    EXPECT_EQ(plain->m_HResult, -2147467261);
    EXPECT_TRUE(ScriptingClassHasParent(ScriptingObjectGetClass(plain), ScriptingClassFromName("mscorlib.dll", "System", "Exception")));

    NuvexEngine::NuvexException* told = ScriptNew<NuvexEngine::NuvexException>();
    told->Construct(ScriptingStringNew("out of bounds"));
    EXPECT_EQ(ScriptingExceptionGetMessage(told), "out of bounds");
    EXPECT_EQ(told->m_HResult, -2147467261);
}

TEST_F(NuvexExceptionClass, TheEngineRaisesItWithACutMessageThatStaysValidText)
{
    ScriptingExceptionPtr raised = ScriptingCreateNuvexException("code %d", 7);
    EXPECT_EQ(ScriptingObjectGetClass(raised), ScriptingClassOf<NuvexEngine::NuvexException>());
    EXPECT_EQ(static_cast<ScriptingExceptionObject*>(raised)->m_HResult, -2147467261);

    // 5119 bytes fit; a three-byte character straddling the end is dropped
    // whole, never cut inside.
    for (size_t prefix : {5116u, 5117u, 5118u})
    {
        std::string text(prefix, 'a');
        for (int i = 0; i < 10; ++i)
            text += "\xE2\x82\xAC";  // the euro sign
        const std::string message = ScriptingExceptionGetMessage(ScriptingCreateNuvexException("%s", text.c_str()));
        const size_t kept = prefix + ((5119 - prefix) / 3) * 3;
        EXPECT_EQ(message.size(), kept) << prefix;
        EXPECT_EQ(message, text.substr(0, kept)) << prefix;
    }
}
