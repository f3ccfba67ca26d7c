/*
 * Starts the program as a child process with chosen standard descriptors and collects its output,
 * errors and exit status. runProgram opens the pipes and the pseudo-terminal, picks the child's
 * ends and forks; startChild puts them on descriptors 0 to 2 and executes the program. The parent
 * then closes its copies of those ends, sends late keys if asked, reads both pipes to their end
 * and only then waits for the child.
 */
#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

extern char** environ;

namespace loadcoil::testing {
namespace {

// The message is built from errno, so the call being checked has to be the last one that can set
// it.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

struct Pipe {
  int readEnd = -1;
  int writeEnd = -1;
  Pipe() {
    int ends[2];
    // With close-on-exec the program inherits none of these ends. A copy of the keys' write end
    // left open in it would keep its input from ever ending.
    check(pipe2(ends, O_CLOEXEC) == 0, "pipe");
    readEnd = ends[0];
    writeEnd = ends[1];
  }
};

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  // The -1 marks the descriptor as closed, so a later call for the same end does nothing.
  fd = -1;
}

// A pseudo-terminal's two sides; the program gets the subsidiary side.
struct PseudoTerminal {
  int main = -1;
  int subsidiary = -1;
  PseudoTerminal() {
    main = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // grantpt and unlockpt have to succeed before the subsidiary side can be opened.
    check(main >= 0 && grantpt(main) == 0 && unlockpt(main) == 0, "pseudo-terminal");
    subsidiary = open(ptsname(main), O_RDWR | O_NOCTTY | O_CLOEXEC);
    check(subsidiary >= 0, "pseudo-terminal subsidiary");
  }
};

std::vector<std::string> environmentFor(const ProgramSetup& setup) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string variable(*entry);
    // Names are compared whole, up to the first "=": "TERM=xterm" gives "TERM" and does not match
    // "TERMINFO".
    const std::string name = variable.substr(0, variable.find('='));
    bool drop = false;
    for (const std::string& other : setup.unset) drop = drop || other == name;
    for (const std::string& other : setup.environment) {
      // An inherited variable that the setup also sets is left out, so that the program does not
      // find the name twice.
      drop = drop || other.substr(0, other.find('=')) == name;
    }
    if (!drop) result.push_back(variable);
  }
  result.insert(result.end(), setup.environment.begin(), setup.environment.end());
  return result;
}

std::string readToEnd(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t count;
  while ((count = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, count);
  // The read returns 0 only when no process holds the write end any more; an error ends the loop
  // too and keeps what was read.
  return text;
}

// The keys fit in a pipe's buffer, so the write never waits for the program.
// A program that has ended already gives EPIPE here, not a SIGPIPE.
void writeKeys(int fd, const std::string& keys) {
  struct sigaction ignore {
  }, before{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &before);
  const ssize_t written = write(fd, keys.data(), keys.size());
  sigaction(SIGPIPE, &before, nullptr);
  check(written == static_cast<ssize_t>(keys.size()) || errno == EPIPE, "writing the keys");
}

[[noreturn]] void startChild(const ProgramSetup& setup, int input, int output, int errors) {
  setsid();  // no controlling terminal: /dev/tty cannot be opened
  // A pending alarm survives execve, so the limit of 10 s holds for the program itself.
  alarm(10);
  // An ignored signal stays ignored across execve.
  if (setup.ignoreSigpipe) signal(SIGPIPE, SIG_IGN);
  // Each wanted descriptor is first moved above 2, so that no dup2 overwrites another.
  const int in = input >= 0 ? fcntl(input, F_DUPFD_CLOEXEC, 10) : -1;
  const int out = output >= 0 ? fcntl(output, F_DUPFD_CLOEXEC, 10) : -1;
  const int err = fcntl(errors, F_DUPFD_CLOEXEC, 10);
  // dup2 clears close-on-exec on the copy: descriptors 0 to 2 stay open in the program, while the
  // ones from 10 up vanish at execve. A source of -1 leaves its descriptor closed.
  for (const auto& [from, to] : {std::pair{in, 0}, std::pair{out, 1}, std::pair{err, 2}}) {
    if (from >= 0) {
      dup2(from, to);
    } else {
      close(to);
    }
  }
  std::vector<std::string> arguments{LOADCOIL_PROGRAM};
  arguments.insert(arguments.end(), setup.arguments.begin(), setup.arguments.end());
  std::vector<char*> argv;
  // The pointers are taken once the vector is complete, since growing it could move the strings
  // they point to.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = environmentFor(setup);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  envp.push_back(nullptr);
  execve(argv[0], argv.data(), envp.data());
  // Reached only if execve fails. _exit skips the exit handlers and stream buffers copied from the
  // test process.
  _exit(127);
}

}  // namespace

ProgramRun runProgram(const ProgramSetup& setup) {
  Pipe keys;
  Pipe output;
  Pipe errors;
  PseudoTerminal terminal;

  int childInput = keys.readEnd;
  if (setup.input == Input::kLateNonBlocking) {
    // The flag belongs to the open pipe end, so the child's duplicate shares it; the write end
    // stays blocking.
    check(fcntl(keys.readEnd, F_SETFL, O_NONBLOCK) == 0, "non-blocking input");
  }
  const int directory = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (setup.input == Input::kDirectory) childInput = directory;
  if (setup.input == Input::kClosed) childInput = -1;
  if (setup.input == Input::kTerminal) childInput = terminal.subsidiary;

  int childOutput = output.writeEnd;
  const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (setup.output == Output::kFull) childOutput = full;
  if (setup.output == Output::kClosed) childOutput = -1;
  if (setup.output == Output::kHungUpTerminal || setup.output == Output::kTerminal) {
    childOutput = terminal.subsidiary;
  }
  // Closed before the fork, so the program finds the terminal hung up from its first write.
  if (setup.output == Output::kHungUpTerminal) closeIfOpen(terminal.main);
  if (setup.output == Output::kReaderGone) closeIfOpen(output.readEnd);

  // Late keys are written while the program waits; the others before it starts.
  if (setup.input != Input::kLateNonBlocking) writeKeys(keys.writeEnd, setup.keys);

  const pid_t child = fork();
  check(child >= 0, "fork");
  if (child == 0) startChild(setup, childInput, childOutput, errors.writeEnd);

  // While the parent holds a write end, readToEnd cannot reach the end of that pipe.
  closeIfOpen(keys.readEnd);
  closeIfOpen(output.writeEnd);
  closeIfOpen(errors.writeEnd);
  closeIfOpen(terminal.subsidiary);
  close(directory);
  close(full);

  if (setup.input == Input::kLateNonBlocking) {
    usleep(200'000);
    writeKeys(keys.writeEnd, setup.keys);
  }
  // This is the end of input for a program reading the pipe.
  closeIfOpen(keys.writeEnd);

  ProgramRun run;
  // With the reader gone there is nothing to read. When output goes elsewhere than the pipe, it
  // has no writer left and the text is empty.
  if (output.readEnd >= 0) run.output = readToEnd(output.readEnd);
  run.errors = readToEnd(errors.readEnd);
  closeIfOpen(output.readEnd);
  closeIfOpen(errors.readEnd);
  closeIfOpen(terminal.main);

  int status = 0;
  check(waitpid(child, &status, 0) == child, "waitpid");
  // A run ended by SIGALRM, signal 14 on Linux, gives 128 + 14 = 142.
  run.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  return run;
}

}  // namespace loadcoil::testing
