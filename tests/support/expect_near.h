#pragma once
// Closeness of vectors in tests: each axis within the tolerance, and a failure says which axis and what for.

#include <gtest/gtest.h>

#include <string>

#include "platform/math.h"

namespace engine::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f,
                       const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x " << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y " << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z " << what;
}

}  // namespace engine::testing
