// The test program's entry. Weak, so that a shared entry in the test support takes its place when there is one.
#include <gtest/gtest.h>

__attribute__((weak)) int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
