#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace vantro::test {

// Whether the tests run under continuous integration (CI=true, as CI services set it).
inline bool underCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && (std::string_view(ci) == "true" || std::string_view(ci) == "1");
}

}  // namespace vantro::test

// Ends the test unless `available`: something it needs (Xvfb, Chromium, ImageMagick, a tool that
// was not built) is missing. On a developer's machine that is a skip with its reason; under CI it
// is a failure, since a skip would pass off an untested build as a tested one. `reason` may
// stream: "no browser: " << why.
#define VANTRO_REQUIRE_PREREQUISITE(available, reason)                           \
  do {                                                                           \
    if (!(available)) {                                                          \
      if (::vantro::test::underCi()) {                                           \
        GTEST_FAIL() << "missing under CI (CI=true), so this fails: " << reason; \
      } else {                                                                   \
        GTEST_SKIP() << reason;                                                  \
      }                                                                          \
    }                                                                            \
  } while (false)
