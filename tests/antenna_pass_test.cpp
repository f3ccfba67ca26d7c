/*
 * Checks the antenna questions from typed keys to the screen and the stored values. Each table
 * case runs in a Dialogue of its own until its keys are used up. The screen must then show the
 * banner, a blank row and the case's rows, and the listed fields of the same run must hold the
 * expected numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_value.h"
#include "support/dialogue.h"

namespace loadcoil::testing {
namespace {

// A field's value after the run, within a tolerance (0: exactly).
struct FieldIs {
  const char* name;
  // A pointer to member, so that one table can name different fields; it is applied to the values
  // only after the run.
  Field CalcValues::*field;
  float expected;
  // An absolute bound: floats near 83.3 lie about 7.6e-6 apart, so 1e-5 lets a wavelength be off
  // by one step at most.
  float tolerance;
};

struct AntennaCase {
  const char* name;
  // The keys stop before the dialogue is over, so the last expected row is the question or menu
  // still waiting for an answer.
  const char* keys;
  // The rows below the banner and its blank row, up to where the keys ran out.
  std::vector<std::string> dialogue;
  // May be empty; the case then checks the screen alone.
  std::vector<FieldIs> fields;
};

// The first case worked by hand: 300 / 3.6 = 83.33 m, 360 * 10 / 83.33 = 43.2 degrees, 10 m / 2 mm
// = 5000, 60 * ln(1.15 * 5000) = 519.4 ohms, divided by tan(43.2 degrees) = 553.1 ohms, and over 2
// * pi * 3.6 that is 24.45 uH, shown as 24. Beyond 90 degrees the antenna is refused: 20 m on 7
// MHz gives 168. A cross-section of 1.5 becomes the diameter 2 * sqrt(1.5 / pi) = 1.382.
const AntennaCase kCases[] = {
    {"a 10 m whip of 2 mm wire on 3.6 MHz",
     "10\r2\r3.6\r50\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 50", "", "Induktivität L =        24  uH", "",
      "Länge der Spule (cm)   ?"},
     {{"wavelength", &CalcValues::wavelength, 83.33334f, 1e-5f},
      {"electricalLength", &CalcValues::electricalLength, 43.2f, 1e-5f},
      {"slenderness", &CalcValues::slenderness, 5000.0f, 1e-3f},
      {"antennaImpedance", &CalcValues::antennaImpedance, 519.4173f, 1e-4f},
      {"loadingReactance", &CalcValues::loadingReactance, 553.1214f, 1e-4f},
      {"inductance", &CalcValues::inductance, 24.45328f, 1e-5f}}},
    {"a 5 m whip of 1.5 mm wire on 7.05 MHz",
     "5\r1.5\r7.05\r50\r",
     {"Antennenlänge (m)     ? 5", "Drahtdurchmesser (mm) ? 1.5", "Frequenz (MHz)        ? 7.05",
      "Impedanz Kabel (Ω)    ? 50", "", "Induktivität L =        12  uH", "",
      "Länge der Spule (cm)   ?"},
     {{"wavelength", &CalcValues::wavelength, 42.55319f, 1e-5f},
      {"electricalLength", &CalcValues::electricalLength, 42.3f, 1e-5f},
      {"slenderness", &CalcValues::slenderness, 3333.333f, 1e-3f},
      {"antennaImpedance", &CalcValues::antennaImpedance, 495.0894f, 1e-4f},
      {"loadingReactance", &CalcValues::loadingReactance, 544.0943f, 1e-4f},
      {"inductance", &CalcValues::inductance, 12.28299f, 1e-5f}}},
    {"a 20 m wire on 7 MHz is refused and asked again below",
     "20\r2\r7\r50\r",
     {"Antennenlänge (m)     ? 20", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 7",
      "Impedanz Kabel (Ω)    ? 50", "", "             zu lang!!!", "", "Antennenlänge (m)     ?"},
     {{"electricalLength", &CalcValues::electricalLength, 168.0f, 0}}},
    {"a wire diameter of 0 asks the cross-section once, without a blank before the question mark",
     "10\r0\r1.5\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 0", "Drahtquerschnitt(mm^2)? 1.5",
      "Frequenz (MHz)        ?"},
     {{"wireDiameter", &CalcValues::wireDiameter, 1.381975f, 1e-6f}}},
    {"an empty wire diameter counts as 0",
     "10\r\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ?", "Drahtquerschnitt(mm^2)?"},
     {}},
    {"a negative wire diameter is used as typed",
     "10\r-2\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? -2", "Frequenz (MHz)        ?"},
     {}},
    {"a 2.5 m whip on 30 MHz is exactly a quarter wave and passes with 0 uH",
     "2.5\r2\r30\r50\r",
     {"Antennenlänge (m)     ? 2.5", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 30",
      "Impedanz Kabel (Ω)    ? 50", "", "Induktivität L =        0  uH", "",
      "Länge der Spule (cm)   ?"},
     {{"wavelength", &CalcValues::wavelength, 10.0f, 0},
      {"electricalLength", &CalcValues::electricalLength, 90.0f, 0},
      {"loadingReactance", &CalcValues::loadingReactance, -0.001579f, 1e-6f},
      {"inductance", &CalcValues::inductance, -8.378e-6f, 1e-9f}}},
    {"a cable impedance of 1E-50 is stored as 0 without a message",
     "10\r2\r3.6\r1E-50\r10\r5\r",
     {"Antennenlänge (m)     ? 10", "Drahtdurchmesser (mm) ? 2", "Frequenz (MHz)        ? 3.6",
      "Impedanz Kabel (Ω)    ? 1E-50", "", "Induktivität L =        24  uH", "",
      "Länge der Spule (cm)   ? 10", "Durchmesser (cm)       ? 5", "", "Windungen               35",
      "Abgriff für Kabel       0", "",
      "Noch eine Berechnung? (a=Antenne, s=Spule, b=Bild, n=nein)"},
     {{"cableImpedance", &CalcValues::cableImpedance, 0.0f, 0},
      {"tapTurns", &CalcValues::tapTurns, 0.0f, 0},
      {"turns", &CalcValues::turns, 35.0f, 0}}},
};

TEST(AntennaPassTest, ScreensAndFieldsOfTheAntennaQuestions) {
  for (const AntennaCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Dialogue dialogue(c.keys);
    dialogue.run();
    // A copy, so that appending this case's rows leaves the shared banner unchanged for the next
    // one.
    std::vector<std::string> expected = kBannerRows;
    expected.push_back("");
    expected.insert(expected.end(), c.dialogue.begin(), c.dialogue.end());
    EXPECT_EQ(dialogue.platform.text(), screen(expected));
    for (const FieldIs& f : c.fields) {
      // Field does not convert to float by itself, hence asFloat.
      EXPECT_NEAR(asFloat(dialogue.values.*f.field), f.expected, f.tolerance) << f.name;
    }
  }
}

}  // namespace
}  // namespace loadcoil::testing
