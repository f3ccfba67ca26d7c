#pragma once

#include <string>

#include "console/arithmetic/field.h"

namespace loadcoil {

// Every quantity of a run, in the order a first pass writes them. All start at
// +0.0 and none is ever reset: each pass overwrites only what it computes.
struct CalcValues {
  Field antennaLength;     // m
  Field wireDiameter;      // mm
  Field wireCrossSection;  // mm^2, asked only for a diameter of 0
  Field frequency;         // MHz
  Field cableImpedance;    // ohm
  Field wavelength;        // m
  Field electricalLength;  // degrees
  Field slenderness;       // antenna length over wire diameter
  Field antennaImpedance;  // ohm
  Field loadingReactance;  // ohm
  Field inductance;        // uH
  Field permeability;      // H/m
  Field coilLength;        // cm as typed, m after conversion
  Field coilDiameter;      // cm, as typed
  Field coilRadius;        // m
  Field turns;
  Field tapTurns;
  std::string menuKey;
};

}  // namespace loadcoil
