#pragma once

#include <string>

#include "console/arithmetic/working_format.h"

namespace loadcoil {

// Every quantity of a run, in the order a first pass writes them. All start at
// +0.0 and none is ever reset: each pass overwrites only what it computes.
struct CalcValues {
  Field antennaLength = 0;     // m
  Field wireDiameter = 0;      // mm
  Field wireCrossSection = 0;  // mm^2, asked only for a diameter of 0
  Field frequency = 0;         // MHz
  Field cableImpedance = 0;    // ohm
  Field wavelength = 0;        // m
  Field electricalLength = 0;  // degrees
  Field slenderness = 0;       // antenna length over wire diameter
  Field antennaImpedance = 0;  // ohm
  Field loadingReactance = 0;  // ohm
  Field inductance = 0;        // uH
  Field permeability = 0;      // H/m
  Field coilLength = 0;        // cm as typed, m after conversion
  Field coilDiameter = 0;      // cm, as typed
  Field coilRadius = 0;        // m
  Field turns = 0;
  Field tapTurns = 0;
  std::string menuKey;
};

}  // namespace loadcoil
