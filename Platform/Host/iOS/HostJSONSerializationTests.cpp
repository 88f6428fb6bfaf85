#include "Platform/Host/iOS/HostJSONSerialization.h"

#include "Platform/Host/iOS/HostFoundation.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
NSObject* JSONSerializationTestParse(const std::string& text, NSError** error = nullptr)
{
    return NSJSONSerializationJSONObjectWithData(text.data(), text.size(), error);
}

TEST(HostJSONSerialization, ReadingGivesMutableContainersTextsNumbersAndNull)
{
    NSRef<NSObject> parsed(JSONSerializationTestParse(
        R"({"code":0,"msg":"ok","list":[1,2.5,true,null,"x"],"deep":{"a":{}},"big":18446744073709551615,"code":7})"));
    auto* root = dynamic_cast<NSMutableDictionary*>(parsed.Get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->count(), 5u) << "a repeated member keeps one place";
    EXPECT_EQ(root->keyAt(0), "code");
    EXPECT_EQ(dynamic_cast<NSNumber*>(root->objectForKey("code"))->longLongValue(), 7) << "the last value wins";
    EXPECT_EQ(dynamic_cast<NSString*>(root->objectForKey("msg"))->UTF8String(), "ok");
    auto* list = dynamic_cast<NSMutableArray*>(root->objectForKey("list"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 5u);
    EXPECT_EQ(dynamic_cast<NSNumber*>(list->objectAtIndex(0))->objCType(), 'q');
    EXPECT_EQ(dynamic_cast<NSNumber*>(list->objectAtIndex(1))->doubleValue(), 2.5);
    EXPECT_EQ(dynamic_cast<NSNumber*>(list->objectAtIndex(2))->objCType(), 'c');
    EXPECT_NE(dynamic_cast<NSNull*>(list->objectAtIndex(3)), nullptr);
    EXPECT_NE(dynamic_cast<NSMutableDictionary*>(root->objectForKey("deep")), nullptr);
    EXPECT_EQ(dynamic_cast<NSNumber*>(root->objectForKey("big"))->objCType(), 'd') << "beyond 64 bits: a double";
}

TEST(HostJSONSerialization, AnObjectWithManyMembersKeepsThemAllInOrder)
{
    std::string text = "{";
    for (int i = 0; i < 20000; ++i)
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += ",\"k5\":-5}";
    NSRef<NSObject> parsed(JSONSerializationTestParse(text));
    auto* root = dynamic_cast<NSMutableDictionary*>(parsed.Get());
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->count(), 20000u);
    EXPECT_EQ(root->keyAt(19999), "k19999");
    EXPECT_EQ(root->keyAt(5), "k5");
    EXPECT_EQ(dynamic_cast<NSNumber*>(root->valueAt(5))->longLongValue(), -5) << "the repeated member's last value, first place";
}

TEST(HostJSONSerialization, TextThatIsNotJsonGivesNoObjectAndACocoaError)
{
    const std::string cases[] = {"", "not json", "{\"a\":", "\"fragment\"", "12", "[1,]", std::string(600, '[') + std::string(600, ']')};
    for (const std::string& text : cases)
    {
        NSError* error = nullptr;
        NSRef<NSObject> parsed(JSONSerializationTestParse(text, &error));
        NSRef<NSError> held(error);
        EXPECT_FALSE(parsed) << text.substr(0, 20);
        ASSERT_NE(error, nullptr) << text.substr(0, 20);
        EXPECT_EQ(error->domain(), "NSCocoaErrorDomain");
        EXPECT_EQ(error->code(), kNSJSONErrorReadCorrupt);
        EXPECT_FALSE(error->localizedDescription().empty());
    }
    EXPECT_EQ(NSJSONSerializationJSONObjectWithData(nullptr, 0, nullptr), nullptr) << "no error asked for: fine";
}

TEST(HostJSONSerialization, PrettyWritingPutsEachMemberOnItsLineInTheDictionaryOrder)
{
    NSRef<NSMutableDictionary> root(NSMutableDictionary::dictionary());
    NSRef<NSString> id(NSString::stringWithUTF8String("a/\"b\"\n"));
    NSRef<NSNumber> flag(NSNumber::numberWithBool(true));
    NSRef<NSMutableArray> list(NSMutableArray::array());
    NSRef<NSNumber> one(NSNumber::numberWithInt(1));
    NSRef<NSNumber> half(NSNumber::numberWithDouble(0.5));
    NSRef<NSNull> null(NSNull::null());
    list->addObject(one.Get());
    list->addObject(half.Get());
    list->addObject(null.Get());
    root->setObject(id.Get(), "id");
    root->setObject(flag.Get(), "isLinked");
    root->setObject(list.Get(), "list");
    std::string text;
    ASSERT_TRUE(NSJSONSerializationWrite(root.Get(), true, text, nullptr));
    EXPECT_EQ(text, "{\n  \"id\" : \"a\\/\\\"b\\\"\\n\",\n  \"isLinked\" : true,\n  \"list\" : [\n    1,\n    0.5,\n    null\n  ]\n}");
    ASSERT_TRUE(NSJSONSerializationWrite(root.Get(), false, text, nullptr));
    EXPECT_EQ(text, "{\"id\":\"a\\/\\\"b\\\"\\n\",\"isLinked\":true,\"list\":[1,0.5,null]}");
    NSRef<NSObject> back(JSONSerializationTestParse(text));
    ASSERT_NE(dynamic_cast<NSMutableDictionary*>(back.Get()), nullptr);
    EXPECT_EQ(dynamic_cast<NSString*>(dynamic_cast<NSMutableDictionary*>(back.Get())->objectForKey("id"))->UTF8String(), "a/\"b\"\n");

    NSRef<NSMutableDictionary> empty(NSMutableDictionary::dictionary());
    ASSERT_TRUE(NSJSONSerializationWrite(empty.Get(), true, text, nullptr));
    EXPECT_EQ(text, "{}");
}

TEST(HostJSONSerialization, ObjectsThatAreNotJsonCannotBeWritten)
{
    NSRef<NSMutableDictionary> root(NSMutableDictionary::dictionary());
    NSRef<NSValue> pointer(NSValue::valueWithPointer(nullptr));
    root->setObject(pointer.Get(), "p");
    NSRef<NSNumber> infinite(NSNumber::numberWithDouble(1.0 / 0.0));
    NSRef<NSString> top(NSString::stringWithUTF8String("top"));
    std::string text = "old";
    NSError* error = nullptr;
    EXPECT_FALSE(NSJSONSerializationWrite(root.Get(), true, text, &error));
    NSRef<NSError> held(error);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->code(), kNSJSONErrorWriteInvalid);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(NSJSONSerializationIsValidJSONObject(root.Get()));
    EXPECT_FALSE(NSJSONSerializationIsValidJSONObject(top.Get())) << "the top level is a container";
    root->setObject(infinite.Get(), "p");
    EXPECT_FALSE(NSJSONSerializationIsValidJSONObject(root.Get()));
    root->setObject(top.Get(), "p");
    EXPECT_TRUE(NSJSONSerializationIsValidJSONObject(root.Get()));
}
} // namespace
