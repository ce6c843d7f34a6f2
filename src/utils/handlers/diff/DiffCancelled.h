#pragma once

#include <stdexcept>

// Thrown out of a comparison whose cancel flag was raised; the comparison has no result.
class DiffCancelled : public std::runtime_error {
public:
    DiffCancelled() : std::runtime_error("Comparison cancelled") {}
};
