#include <gmock/gmock.h>

#include "engine/core/per_run.h"
#include "tests/robot/process.h"

namespace {

// A test that used a facade without a rig must not leave its state to the next one.
class StateCleaner : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::detail::DisposeStates(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new StateCleaner);
  const auto application = GTEST_FLAG_GET(list_tests) ? nullptr : robot::MakeApplication(argc, argv);
  return RUN_ALL_TESTS();
}
