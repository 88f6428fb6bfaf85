#include "Platform/PublisherSdk/Sdk/QMUser.h"

#include "Platform/Host/iOS/HostFoundation.h"
#include "Platform/Host/iOS/HostJSONSerialization.h"
#include "Platform/Host/iOS/SystemLog.h"
#include "Platform/PublisherSdk/QMSDK.h"
#include "Platform/PublisherSdk/Sdk/QMLog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace
{
using Members = std::map<std::string, std::string>;

// The JSON text's members by name (the order is not significant).
Members UserTestMembers(const std::string& text)
{
    Members members;
    NSRef<NSObject> parsed(NSJSONSerializationJSONObjectWithData(text.data(), text.size(), nullptr));
    auto* root = dynamic_cast<NSMutableDictionary*>(parsed.Get());
    EXPECT_NE(root, nullptr) << text;
    if (root == nullptr)
        return members;
    for (size_t i = 0; i < root->count(); ++i)
    {
        auto* value = dynamic_cast<NSString*>(root->valueAt(i));
        EXPECT_NE(value, nullptr) << "every member is text: " << root->keyAt(i);
        members[root->keyAt(i)] = value != nullptr ? value->UTF8String() : "";
    }
    return members;
}

// Every text field set to a value of its own name, flags raised.
void UserTestFill(QMUser& user)
{
    user.setUid("uid");
    user.setPlatformUID("platformUID");
    user.setProvider("3");
    user.setGameID("gameID");
    user.setEmail("email");
    user.setName("name");
    user.setPictureURL("pictureURL");
    user.setGender("gender");
    user.setMarket("market");
    user.setAccessToken("accessToken");
    user.setRefreshToken("refreshToken");
    user.setAccessTokenPlatform("accessTokenPlatform");
    user.setRefreshTokenPlatform("refreshTokenPlatform");
    user.setLocale("locale");
    user.setPushToken("pushToken");
    user.setGameToken("gameToken");
    user.setIsLinked(true);
    user.setCachedProvider("cachedProvider");
    user.setCachedPlatformUID("cachedPlatformUID");
    user.setFacebookID("facebookID");
    user.setGooglePlusID("googlePlusID");
    user.setFacebookEmail("facebookEmail");
    user.setGooglePlusEmail("googlePlusEmail");
    user.setPlatformType(0);
    user.setIsAgreedPush(true);
    user.setIsAgreedNightPush(true);
    user.setPaymentKey("paymentKey");
}

TEST(QMUser, ANewRecordHasTheClearedValuesAndFourJsonMembers)
{
    QMUser user;
    const std::pair<const QMUser::Text*, const char*> cleared[] = {
        {&user.uid(), ""}, {&user.platformUID(), ""}, {&user.provider(), "1"}, {&user.email(), ""},
        {&user.name(), ""}, {&user.pictureURL(), ""}, {&user.gender(), ""}, {&user.market(), "apple"},
        {&user.accessToken(), ""}, {&user.refreshToken(), ""}, {&user.locale(), ""}, {&user.gameToken(), ""},
        {&user.facebookID(), ""}, {&user.googlePlusID(), ""}, {&user.facebookEmail(), ""}, {&user.googlePlusEmail(), ""},
    };
    for (const auto& [field, value] : cleared)
        EXPECT_EQ(*field, std::optional<std::string>(value));
    for (const QMUser::Text* untouched : {&user.gameID(), &user.accessTokenPlatform(), &user.refreshTokenPlatform(), &user.pushToken(),
                                          &user.cachedProvider(), &user.cachedPlatformUID(), &user.paymentKey()})
        EXPECT_FALSE(untouched->has_value());
    EXPECT_FALSE(user.isLinked());
    EXPECT_EQ(user.platformType(), -1);
    EXPECT_TRUE(user.isAgreedPush());
    EXPECT_FALSE(user.isAgreedNightPush());
    EXPECT_EQ(UserTestMembers(user.toJSONString()), (Members{{"id", ""}, {"provider", "1"}, {"market", "apple"}, {"isAgreedPush", "1"}}));
}

TEST(QMUser, ClearingLeavesTheSevenKeptFieldsAndResetsTheRest)
{
    QMUser user;
    UserTestFill(user);
    user.clearUserProfile();
    EXPECT_EQ(user.gameID(), "gameID");
    EXPECT_EQ(user.accessTokenPlatform(), "accessTokenPlatform");
    EXPECT_EQ(user.refreshTokenPlatform(), "refreshTokenPlatform");
    EXPECT_EQ(user.pushToken(), "pushToken");
    EXPECT_EQ(user.paymentKey(), "paymentKey");
    EXPECT_EQ(user.cachedPlatformUID(), "cachedPlatformUID");
    EXPECT_EQ(user.cachedProvider(), "cachedProvider");
    EXPECT_EQ(user.uid(), "");
    EXPECT_EQ(user.provider(), "1");
    EXPECT_EQ(user.market(), "apple");
    EXPECT_EQ(user.accessToken(), "");
    EXPECT_EQ(user.platformType(), -1);
    EXPECT_FALSE(user.isLinked());
    EXPECT_TRUE(user.isAgreedPush());
    EXPECT_FALSE(user.isAgreedNightPush());
}

TEST(QMUser, TheJsonHasTheTwentyFourMembersUnderTheirConditions)
{
    QMUser user;
    UserTestFill(user);
    Members full = UserTestMembers(user.toJSONString());
    EXPECT_EQ(full.size(), 24u);
    EXPECT_EQ(full["id"], "uid");
    EXPECT_EQ(full["accessTokenPlatform"], "accessTokenPlatform") << "the game's text carries the real tokens";
    EXPECT_EQ(full["isLinked"], "1");
    EXPECT_EQ(full["isAgreedNightPush"], "1");
    EXPECT_EQ(full.count("platformType") + full.count("cachedProvider") + full.count("cachedPlatformUID"), 0u);

    user.setIsLinked(false);
    user.setIsAgreedPush(false);
    user.setIsAgreedNightPush(false);
    user.setUid(std::nullopt);
    user.setEmail("");
    user.setGender(std::nullopt);
    Members sparse = UserTestMembers(user.toJSONString());
    for (const char* absent : {"isLinked", "isAgreedPush", "isAgreedNightPush", "id", "email", "gender"})
        EXPECT_EQ(sparse.count(absent), 0u) << absent << ": no flag member is ever \"0\", no text member but id empty";
    EXPECT_EQ(sparse.size(), 18u);
    EXPECT_NE(user.toJSONString().find("\n  \""), std::string::npos) << "pretty-printed";
}

TEST(QMUser, TheLogFormMasksTheSixTokenMembers)
{
    QMUser user;
    UserTestFill(user);
    Members logged = UserTestMembers(user.toLogJSONString());
    for (const char* token : {"accessToken", "refreshToken", "accessTokenPlatform", "refreshTokenPlatform", "pushToken", "gameToken"})
        EXPECT_EQ(logged[token], kQMLogTokenMask) << token;
    EXPECT_EQ(logged["id"], "uid");
    EXPECT_EQ(logged["paymentKey"], "paymentKey");
    EXPECT_EQ(UserTestMembers(user.toJSONString())["pushToken"], "pushToken") << "toJSONString keeps them";
}

TEST(QMUser, ACopyCarriesFlagsAndNonEmptyTextsOnly)
{
    QMUser source;
    UserTestFill(source);
    source.setProvider("");
    source.setMarket("");
    source.setEmail("");
    source.setIsAgreedPush(false);
    QMUser made = source.copy();
    EXPECT_EQ(made.provider(), "1") << "an empty provider is not copied";
    EXPECT_EQ(made.market(), "apple");
    EXPECT_EQ(made.email(), "");
    EXPECT_EQ(made.uid(), "uid");
    EXPECT_EQ(made.paymentKey(), "paymentKey");
    EXPECT_EQ(made.accessTokenPlatform(), "accessTokenPlatform");
    EXPECT_TRUE(made.isLinked());
    EXPECT_FALSE(made.isAgreedPush()) << "flags are always copied";
    EXPECT_TRUE(made.isAgreedNightPush());
    EXPECT_FALSE(made.cachedProvider().has_value()) << "never the provider of the last login";
    EXPECT_EQ(made.platformType(), -1) << "whatever the source holds";
    EXPECT_EQ(made.cachedPlatformUID(), "platformUID") << "the source's platformUID, not its cachedPlatformUID";

    source.setCachedPlatformUID("");
    EXPECT_FALSE(source.copy().cachedPlatformUID().has_value()) << "an empty cachedPlatformUID gives none";
    QMUser fresh;
    EXPECT_FALSE(fresh.copy().gameID().has_value());
}

TEST(QMUser, AProfileFillsFourFieldsAndLogsWithTheTokensMasked)
{
    GetQMSDK().setServiceMode(kQMServiceModeBeta);
    QMLog::clearLogs();
    auto previous = SetSystemLogSink([](const char*) {});
    QMUser user;
    user.setGender("old");
    user.setAccessToken("secret-social-token");
    NSRef<NSMutableDictionary> profile(NSMutableDictionary::dictionary());
    NSRef<NSString> id(NSString::stringWithUTF8String("1234"));
    NSRef<NSString> name(NSString::stringWithUTF8String("Kim"));
    NSRef<NSString> email(NSString::stringWithUTF8String("kim@example.com"));
    profile->setObject(id.Get(), "id");
    profile->setObject(name.Get(), "name");
    profile->setObject(email.Get(), "email");
    user.updateMyProfile(profile.Get());
    EXPECT_EQ(user.uid(), "1234");
    EXPECT_EQ(user.name(), "Kim");
    EXPECT_EQ(user.email(), "kim@example.com");
    EXPECT_FALSE(user.gender().has_value()) << "a missing member leaves the field without a value";
    EXPECT_EQ(UserTestMembers(user.toJSONString()).count("gender"), 0u);

    const auto& logs = QMLog::sharedManager().logs();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("[updateMyProfile] profile : "), std::string::npos);
    EXPECT_NE(logs[1].find("[updateMyProfile] user : "), std::string::npos);
    EXPECT_EQ(QMLog::sharedManager().logText().find("secret-social-token"), std::string::npos) << "the token never reaches the log";

    user.updateMyProfile(nullptr);
    EXPECT_EQ(logs.size(), 2u) << "nothing: no change, no log";
    EXPECT_EQ(user.uid(), "1234");
    SetSystemLogSink(previous);
    QMLog::clearLogs();
}
} // namespace
