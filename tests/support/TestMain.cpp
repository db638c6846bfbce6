#include <gmock/gmock.h>

#include <cstdlib>

#include "support/TemporaryDirectory.hpp"

// Every test binary gets its own sandbox root, so no test reads or writes the user's real data.
int main(int argc, char** argv) {
    vyn::test::TemporaryDirectory sandbox;
    setenv("VYN_HOME", sandbox.path().c_str(), 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
