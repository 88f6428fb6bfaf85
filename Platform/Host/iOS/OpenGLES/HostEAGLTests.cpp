#include "Platform/Host/iOS/OpenGLES/HostEAGL.h"

#include <gtest/gtest.h>

namespace
{
TEST(HostEAGL, ContextsShareTheirGroupAndAPI)
{
    EAGLContext* selection = EAGLContext::Create(3, nullptr);
    if (selection == nullptr)
        GTEST_SKIP() << "no surfaceless EGL on this host";
    EAGLContext* display = EAGLContext::Create(selection->API(), selection->sharegroup());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->sharegroup(), selection->sharegroup());
    EXPECT_EQ(display->API(), 3);
    EXPECT_NE(display->NativeContext(), selection->NativeContext());

    EXPECT_TRUE(EAGLContext::SetCurrentContext(display));
    EXPECT_EQ(EAGLContext::CurrentContext(), display);
    // The first context of the group may go first; the group lives on.
    selection->Release();
    display->Release();
    EXPECT_EQ(EAGLContext::CurrentContext(), display) << "current holds its own reference";
    EXPECT_TRUE(EAGLContext::SetCurrentContext(nullptr));
    EXPECT_EQ(EAGLContext::CurrentContext(), nullptr);
}

TEST(HostEAGL, OnlyOpenGLES2And3AreMade)
{
    EXPECT_EQ(EAGLContext::Create(1, nullptr), nullptr);
    EXPECT_EQ(EAGLContext::Create(4, nullptr), nullptr);
    EAGLContext* es2 = EAGLContext::Create(2, nullptr);
    if (es2 == nullptr)
        GTEST_SKIP() << "no surfaceless EGL on this host";
    EXPECT_EQ(es2->API(), 2);
    es2->Release();
}
} // namespace
