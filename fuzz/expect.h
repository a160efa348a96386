#pragma once
// A property a fuzz target checks: when it fails the input is a finding, and the reason is
// printed for the replay (the fuzzing run itself closes stderr).
#include <cstdio>
#include <cstdlib>

inline void Expect(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
