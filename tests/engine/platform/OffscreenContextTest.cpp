/*
 * Checks that an OpenGL ES 3 context can be had with no display.
 */
#include "engine/platform/desktop/OffscreenContext.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(OffscreenContext, GivesOpenGLES3WithoutADisplay) {
    EXPECT_THAT(OffscreenContext::Get().name(), testing::StartsWith("OpenGL ES 3"));
}

} // namespace
} // namespace Engine
