#pragma once

#include <cstdio>
#include <exception>
#include <new>
#include <string>

namespace vantro {

// Runs a program's main body so that nothing thrown ends it with an abort and a core dump: the
// user gets one line on standard error and exit status 1.
template <typename Body>
int runGuarded(const char* program, Body&& body) noexcept {
  std::string reason;
  try {
    return body();
  } catch (const std::bad_alloc&) {
    reason = "out of memory";
  } catch (const std::exception& e) {
    reason = e.what();
  } catch (...) {
    reason = "unexpected failure";
  }
  std::fprintf(stderr, "%s: %s\n", program, reason.c_str());
  return 1;
}

}  // namespace vantro
