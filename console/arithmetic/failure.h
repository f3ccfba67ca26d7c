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

// The fixed number of a step of the calculator that can stop the run: the
// counter that the error stop prints after "pgm-ctr:". 0 stands for none.
using Position = std::uint16_t;

// The one failure record of a run: the first failure wins, together with
// the position of the sqrt or power that stopped there (0 for none).
struct FailureRecord {
  std::uint16_t number = failure::kNone;
  Position stopPosition = 0;

  void record(std::uint16_t failureNumber, Position stop = 0) {
    if (number != failure::kNone) return;
    number = failureNumber;
    stopPosition = failureNumber == failure::kNone ? 0 : stop;
  }
};

}  // namespace loadcoil
