#include <gtest/gtest.h>

#include "svga/tests/SvgaFixture.h"

namespace svga {
namespace {

TEST_F(SvgaFixture, Compiles) { program.Raster640x480Picture(); }

}  // namespace
}  // namespace svga
