#pragma once
// A test fixture that gives each test a fresh engine: no objects, time at zero, a known seed, and a watch on
// the log so that any error the test did not expect fails it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `count` frames of the fixed step.
    void frames(int count = 1);
    // Declares that an error containing `text` is expected; it is then not a failure.
    void expectError(std::string text);
    const std::vector<std::string>& errors() const { return errors_; }

  private:
    std::vector<std::string> errors_;
    std::vector<std::string> expected_;
};

}  // namespace qm::test
