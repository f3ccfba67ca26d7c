#pragma once

#include <cstdint>

namespace loadcoil {

// Arithmetic failure numbers, as the error stop prints them.
namespace failure {
inline constexpr std::uint16_t kNone = 0;
inline constexpr std::uint16_t kInvalid = 5;
inline constexpr std::uint16_t kOverflow = 6;
inline constexpr std::uint16_t kDivisionByZero = 11;
}  // namespace failure

// The one failure record of a run: the first failure wins.
struct FailureRecord {
  std::uint16_t number = failure::kNone;

  void record(std::uint16_t failureNumber) {
    if (number == failure::kNone) number = failureNumber;
  }
};

}  // namespace loadcoil
