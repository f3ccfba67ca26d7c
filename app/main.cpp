#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <system_error>

#include "calculator/calculator.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "platform/platform_factory.h"

namespace {

// Exit status when the program cannot start or its input or output fails;
// 0 and 1 come from the run, 128 + n from the shell after signal n.
constexpr int kExitTrouble = 2;

constexpr char kUsage[] =
    "Usage: loadcoil [OPTION]...\n"
    "Designs the loading coil of a vertical antenna shorter than a quarter wave:\n"
    "a German dialogue on an 80x25 screen asks for the antenna and the coil former\n"
    "and gives the inductance, the turns and the tap for the feed cable.\n"
    "\n"
    "With standard input a terminal, the dialogue runs full screen (on /dev/tty when\n"
    "standard output is redirected, which then receives the final screen). Otherwise\n"
    "the keys are read from standard input and the final screen is written to\n"
    "standard output, e.g.  printf '10\\n2\\n3.6\\n50\\n10\\n5\\nn' | loadcoil\n"
    "\n"
    "  -u, --utf8     draw UTF-8 even when the locale does not say so\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "Exit status: 0 normal end, 1 after an error stop, 2 when it cannot start or\n"
    "its input or output fails, 128+n after signal n.\n"
    "The manual: man loadcoil\n";

// Room given back when an allocation fails, so that the exception, the
// unwinding that restores the terminal and the message still find memory.
// Taken with malloc: a failing nothrow new would throw and catch inside.
constexpr std::size_t kMemoryReserve = std::size_t{64} * 1024;
void* memoryReserve = nullptr;

void onAllocationFailure() {
  std::free(memoryReserve);
  memoryReserve = nullptr;
  throw std::bad_alloc();
}

void complain(const char* message) {
  std::fprintf(stderr, "loadcoil: %s\n", message);
}

// The options, or the exit status when the program ends with them.
struct CommandLine {
  loadcoil::PlatformOptions platform;
  int exitNow = -1;
};

CommandLine parseCommandLine(int argc, char** argv) {
  static const option kOptions[] = {
      {"utf8", no_argument, nullptr, 'u'},
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {nullptr, 0, nullptr, 0},
  };
  CommandLine line;
  int option;
  while ((option = getopt_long(argc, argv, "uhV", kOptions, nullptr)) != -1) {
    switch (option) {
      case 'u':
        line.platform.forceUtf8 = true;
        break;
      case 'h':
        std::fputs(kUsage, stdout);
        line.exitNow = 0;
        return line;
      case 'V':
        std::puts("loadcoil " LOADCOIL_VERSION);
        line.exitNow = 0;
        return line;
      default:  // getopt_long has named the option on standard error
        line.exitNow = kExitTrouble;
        return line;
    }
  }
  if (optind < argc) {
    std::fprintf(stderr, "loadcoil: unexpected argument '%s'\n", argv[optind]);
    line.exitNow = kExitTrouble;
  }
  return line;
}

int run(const loadcoil::PlatformOptions& options) {
  std::unique_ptr<loadcoil::Platform> platform = loadcoil::openPlatform(options);
  if (!platform) return kExitTrouble;
  return loadcoil::runSession(*platform, [](loadcoil::Console& c) {
    loadcoil::CalcValues values;
    loadcoil::runCalculator(c, values);
  });
}

}  // namespace

int main(int argc, char** argv) {
  // The messages name the program "loadcoil" whatever path started it.
  argv[0] = const_cast<char*>("loadcoil");
  memoryReserve = std::malloc(kMemoryReserve);
  if (memoryReserve == nullptr) {
    complain("out of memory");
    return kExitTrouble;
  }
  std::set_new_handler(onAllocationFailure);
  try {
    const CommandLine line = parseCommandLine(argc, argv);
    if (line.exitNow >= 0) {
      if (std::fflush(stdout) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot write standard output");
      }
      return line.exitNow;
    }
    return run(line.platform);
  } catch (const std::bad_alloc&) {
    complain("out of memory");
  } catch (const std::exception& failure) {
    complain(failure.what());
  }
  return kExitTrouble;
}
