#include "calculator/calculator.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "platform/platform_factory.h"

int main() {
  std::unique_ptr<loadcoil::Platform> platform = loadcoil::openPlatform();
  if (!platform) return 1;
  loadcoil::Console console(*platform);
  return loadcoil::runSession(console, [](loadcoil::Console& c) {
    loadcoil::CalcValues values;
    loadcoil::runCalculator(c, values);
  });
}
