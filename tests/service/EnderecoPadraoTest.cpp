/*
 * Checks that the built-in endpoint ends in the service path.
 */
#include <gtest/gtest.h>
#include <string>

namespace {

TEST(EnderecoPadrao, ABuiltInEndpointEndsInTheServicePath) {
    EXPECT_TRUE(std::string(SENTINAX_DEFAULT_ENDPOINT).ends_with("/ws/quarixAlerta.php"));
}

} // namespace
