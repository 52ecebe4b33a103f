#pragma once

#include <gtest/gtest.h>

#include "core/app/view/window_presenter.h"
#include "ui/fake/fake_front_end.h"

namespace vantro::test_support {

// A window presenter showing its views on a fake front end, with the records its reads are made
// of and the options it follows.
class PresenterFixture : public ::testing::Test {
 protected:
  SnapshotRecords records_;
  ScreenPoint published_ = NO_POINT;  // where the answer shown as a hint points
  Options options_;
  FakeClock clock_{0};
  FakeFrontEnd window_{clock_};
  WindowPresenter presenter_{window_, options_};
};

}  // namespace vantro::test_support
