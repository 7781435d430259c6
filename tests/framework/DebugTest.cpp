/*
 * Runs the same set of log calls under different values of DEVELOPMENT_BUILD and compares what
 * reaches stdout and stderr. One helper makes all the calls and joins both streams into one
 * string, which must be empty in a released build and hold the text lines in a development build.
 * The first test relies on the setting being absent when it starts.
 */
#include "framework/Debug.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/core/Ref.h"
#include "platform/io/Settings.h"

namespace {

struct Thing : Object {};

// Runs every operation of the log front, with and without a context, and returns what reached stdout and stderr.
std::string EverythingWritten() {
    Thing context;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Debug::Log("【TARNIX】x");
    Debug::Log({});
    Debug::Log("with context", &context);
    Debug::LogWarning("w");
    Debug::LogWarning("w", &context);
    Debug::LogError("e");
    Debug::LogError("e", &context);
    Debug::LogException(std::runtime_error("boom"));
    Debug::LogException(std::runtime_error("boom"), &context);
    Debug::DrawLine({0, 0, 0}, {1, 1, 0}, Color::Rgb(0xFF0000));
    // Reading a capture also ends it, and GoogleTest allows one capture per stream at a time, so
    // both must be read here before the next call can begin.
    return testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
}

TEST(DebugTest, AReleasedBuildWritesNothingOfAnyKind) {
    EXPECT_FALSE(Debug::isDebugBuild());
    EXPECT_EQ(EverythingWritten(), "");
    // An explicit false must act just like the absent setting checked above.
    Settings::Set("DEVELOPMENT_BUILD", false);
    EXPECT_FALSE(Debug::isDebugBuild());
    EXPECT_EQ(EverythingWritten(), "");
}

TEST(DebugTest, ADevelopmentBuildWritesItsLinesButDrawsNoLine) {
    Settings::Set("DEVELOPMENT_BUILD", true);
    EXPECT_TRUE(Debug::isDebugBuild());
    const std::string written = EverythingWritten();
    EXPECT_NE(written.find("【TARNIX】x\n"), std::string::npos);
    EXPECT_NE(written.find("with context\n"), std::string::npos);
    EXPECT_NE(written.find("error: e\n"), std::string::npos);
    EXPECT_NE(written.find("exception: boom\n"), std::string::npos);

    // Captured on its own, because in the helper's joined output a drawn line could not be told
    // from the text around it.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Debug::DrawLine({0, 0, 2}, {1, 1, 2}, Color::White());
    EXPECT_EQ(testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr(), "");
}

}  // namespace
