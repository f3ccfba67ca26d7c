#pragma once

#include <string>
#include <vector>

namespace loadcoil::testing {

// What standard input of the program is.
enum class Input {
  kPipe,             // a pipe holding the keys, closed after them
  kLateNonBlocking,  // a non-blocking pipe whose keys come 0.2 s after the start
  kDirectory,        // a directory: every read fails with EISDIR
  kClosed,           // no descriptor 0 at all
  kTerminal,         // a pseudo-terminal, the keys unused
};

// What standard output of the program is.
enum class Output {
  kPipe,            // a pipe read to its end
  kFull,            // /dev/full: every write fails with ENOSPC
  kClosed,          // no descriptor 1 at all
  kHungUpTerminal,  // a pseudo-terminal whose other side is gone: EIO
  kReaderGone,      // a pipe nobody reads any more: SIGPIPE or EPIPE
  kTerminal,        // the same pseudo-terminal as a terminal input
};

struct ProgramSetup {
  std::vector<std::string> arguments{};
  std::string keys{};
  Input input = Input::kPipe;
  Output output = Output::kPipe;
  std::vector<std::string> unset{};        // environment variables removed
  std::vector<std::string> environment{};  // NAME=VALUE set
  bool ignoreSigpipe = false;
};

struct ProgramRun {
  int status = -1;  // the exit status, or 128 + n after signal n, as a shell sees it
  std::string output;
  std::string errors;
};

// Runs the built loadcoil in a new session without a controlling terminal,
// with the standard descriptors the setup asks for. A run that takes longer
// than 10 s is ended by SIGALRM.
ProgramRun runProgram(const ProgramSetup& setup);

}  // namespace loadcoil::testing
