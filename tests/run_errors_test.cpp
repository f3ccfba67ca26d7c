/*
 * Runs the whole calculator on a virtual platform with answers that make it fail, and compares the
 * final screen, the cursor, the exit status and the keys left over. A table holds the keys of a
 * case and the rows they leave below the banner. Cases that fail only after the coil questions can
 * take the rows of a good antenna part from a helper. The test puts banner, blank row and dialogue
 * together, and the length of that list also tells on which line the message must stand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/session/run.h"
#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

// What the answers 10, 2, 3.6 and 50 leave on the screen, from the first question to the blank row
// above the coil questions. A case using these rows must start its keys with the same four
// answers.
constexpr const char* kExampleOneAntenna[] = {"Antennenlänge (m)     ? 10",
                                              "Drahtdurchmesser (mm) ? 2",
                                              "Frequenz (MHz)        ? 3.6",
                                              "Impedanz Kabel (Ω)    ? 50",
                                              "",
                                              "Induktivität L =        24  uH",
                                              ""};

// Puts the antenna rows in front of a case's own. The parameter is a copy, so it can be extended
// and returned without touching the caller's list.
std::vector<std::string> afterExampleOneAntenna(std::vector<std::string> rows) {
  rows.insert(rows.begin(), std::begin(kExampleOneAntenna), std::end(kExampleOneAntenna));
  return rows;
}

// One failing run. The keys hold only the answers up to the failure, each ended by a carriage
// return; the test adds the menu key itself.
struct ErrorCase {
  const char* name;
  const char* keys;
  // The rows below the banner and its blank row; the last one is the message.
  std::vector<std::string> dialogue;
};

// An answer of 1E39 exceeds the largest float, about 3.4E38, and stops before the next question. A
// frequency of 0 is accepted and fails only in the calculation, after the impedance has been
// asked. A wire diameter of 0 brings up the extra question for the cross-section, which has stops
// of its own. At 30 MHz the wavelength is about 10 m, so 2.5 m is the quarter wave: its inductance
// is 0, and the run stops only after both coil questions.
const ErrorCase kCases[] = {
    {"an antenna length beyond the float range",
     "1E39\r",
     {"Antennenlänge (m)     ? 1E39", "", "Error 6 at pgm-ctr: 150"}},
    {"a wire diameter beyond the float range",
     "10\r-1E39\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? -1E39", "",
      "Error 6 at pgm-ctr: 172"}},
    {"a frequency beyond the float range stops before the impedance question",
     "10\r2\r1E39\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 1E39", "",
      "Error 6 at pgm-ctr: 216"}},
    {"a cable impedance beyond the float range",
     "10\r2\r3.6\r1E39\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 1E39", "", "Error 6 at pgm-ctr: 238"}},
    {"a frequency of 0 divides by zero in the wavelength",
     "10\r2\r0\r50\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 0",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 11 at pgm-ctr: 256"}},
    {"a huge antenna on a very high frequency overflows the electrical length",
     "3E38\r2\r3E7\r50\r",
     {"Antennenlänge (m)     ? 3E38", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3E7",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 6 at pgm-ctr: 282"}},
    {"a tiny antenna overflows the loading reactance through its tiny tangent",
     "1E-45\r2\r3.6\r50\r",
     {"Antennenlänge (m)     ? 1E-45", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 6 at pgm-ctr: 404"}},
    {"a huge antenna on a tiny frequency overflows the inductance",
     "1E30\r2\r1E-36\r50\r",
     {"Antennenlänge (m)     ? 1E30", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 1E-36",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 6 at pgm-ctr: 446"}},
    {"an antenna length of 0 has no logarithm",
     "0\r2\r3.6\r50\r",
     {"Antennenlänge (m)     ? 0", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 5 at pgm-ctr: 372"}},
    {"antenna and wire of opposite signs have no logarithm",
     "10\r-2\r3.6\r50\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? -2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 50", "", "Error 5 at pgm-ctr: 372"}},
    {"a wire of no diameter and no cross-section divides by zero",
     "10\r0\r0\r3.6\r50\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 0", "Drahtquerschnitt(mm^2)? 0",
      "Frequenz (MHz)        ? 3.6", "Impedanz Kabel (Ω)    ? 50", "", "Error 11 at pgm-ctr: 345"}},
    {"zero over zero in the slenderness is a division failure too",
     "0\r0\r0\r3.6\r50\r",
     {"Antennenlänge (m)     ? 0", "Drahtdurchmesser (mm) ? 0", "Drahtquerschnitt(mm^2)? 0",
      "Frequenz (MHz)        ? 3.6", "Impedanz Kabel (Ω)    ? 50", "", "Error 11 at pgm-ctr: 345"}},
    {"a cross-section beyond the float range",
     "10\r0\r1E39\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 0", "Drahtquerschnitt(mm^2)? 1E39", "",
      "Error 6 at pgm-ctr: 977"}},
    {"a negative cross-section stops in its square root",
     "10\r0\r-1\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 0", "Drahtquerschnitt(mm^2)? -1", "",
      "Error 5 at pgm-ctr: 996"}},
    {"a coil length beyond the float range", "10\r2\r3.6\r50\r1E39\r",
     afterExampleOneAntenna({"Länge der Spule (cm)   ? 1E39", "", "Error 6 at pgm-ctr: 537"})},
    {"a coil diameter beyond the float range", "10\r2\r3.6\r50\r10\r1E39\r",
     afterExampleOneAntenna({"Länge der Spule (cm)   ? 10", "Durchmesser (cm)       ? 1E39", "",
                             "Error 6 at pgm-ctr: 559"})},
    {"a coil diameter of 0 divides by zero before the square root of the turns",
     "10\r2\r3.6\r50\r10\r0\r",
     afterExampleOneAntenna({"Länge der Spule (cm)   ? 10", "Durchmesser (cm)       ? 0", "",
                             "Error 11 at pgm-ctr: 683"})},
    {"the exact quarter wave stops right after the second coil question",
     "2.5\r2\r30\r50\r10\r5\r",
     {"Antennenlänge (m)     ? 2.5", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 30",
      "Impedanz Kabel (Ω)    ? 50", "", "Induktivität L =        0  uH", "",
      "Länge der Spule (cm)   ? 10", "Durchmesser (cm)       ? 5", "", "Error 5 at pgm-ctr: 675"}},
    {"a negative cable impedance stops in the square root of the tap",
     "10\r2\r3.6\r-50\r10\r5\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? -50", "", "Induktivität L =        24  uH", "",
      "Länge der Spule (cm)   ? 10", "Durchmesser (cm)       ? 5", "", "Error 5 at pgm-ctr: 719"}},
};

// Each failing input ends the run with its failure number and the counter of
// the step that found it, one empty line below the dialogue, the cursor shown
// behind the message; the run ends with the error stop's exit status before the menu.
TEST(RunErrorsTest, FailuresStopTheRunWithTheirNumberAndCounter) {
  // A new Dialogue for each case, so that no screen contents, keys or values carry over from the
  // one before.
  for (const ErrorCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The added n would answer the menu if the run wrongly got that far; it must still be unread
    // at the end.
    Dialogue dialogue(std::string(c.keys) + "n");
    dialogue.run();
    // A copy of the banner, extended row by row to the complete screen. The longest case comes to
    // 20 rows, so nothing scrolls; a case long enough to scroll would lose banner rows and need
    // another comparison.
    std::vector<std::string> expected = kBannerRows;
    expected.push_back("");
    expected.insert(expected.end(), c.dialogue.begin(), c.dialogue.end());
    // Comparing the whole screen also catches output that appears anywhere besides the listed
    // rows, such as a question asked after the stop.
    EXPECT_EQ(dialogue.platform.text(), screen(expected));
    const int messageLine = static_cast<int>(expected.size());
    // size() counts bytes, which equals columns here only because the message is plain ASCII; a
    // question row with an umlaut would come out too long. "Error 6 at pgm-ctr: 150" has 23
    // characters, so the cursor stands in column 24.
    const int afterMessage = static_cast<int>(c.dialogue.back().size()) + 1;
    EXPECT_EQ(dialogue.platform.cursor(), (CursorView{messageLine, afterMessage, true, 0x0607}));
    // An error stop must still finish the platform, just as a normal end does.
    EXPECT_TRUE(dialogue.platform.finished());
    EXPECT_TRUE(dialogue.platform.keysLeft());  // stopped before the menu took the "n"
    EXPECT_EQ(dialogue.status, kExitErrorStop);
  }
}

}  // namespace
}  // namespace loadcoil::testing
