// The built program as a shell starts it: command line, exit status, and
// what it does with the pipes, files and descriptors it is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/dialogue.h"
#include "support/program_run.h"

namespace loadcoil::testing {
namespace {

// Six answers, each ended by a newline, and then the menu's n, which needs none.
constexpr char kExampleKeys[] = "10\n2\n3.6\n50\n10\n5\nn";
// The doubled backslashes put a literal \n into the message, which the shell's printf then turns
// into line ends. The text starts with a semicolon because it follows directly on an error
// message.
constexpr char kPipeHint[] =
    "; pipe the keys in to run without a terminal, as in: "
    "printf '10\\n2\\n3.6\\n50\\n10\\n5\\nn' | loadcoil\n";

std::string tenMetreWhipTranscript() {
  // The goodbye scrolls the window twice: the banner's first two rows go.
  const std::vector<std::string> rows = firstPassRows(kTenMetreWhip);
  std::string text;
  // Rows are counted from 1 here, so starting at 3 leaves out the two that scrolled away: of the
  // 23 rows of a first pass, 21 remain above the goodbye.
  for (std::size_t row = 3; row <= rows.size(); ++row) text += rows[row - 1] + "\n";
  return text + "\nund tschüß\n";
}

bool endsWith(const std::string& text, const std::string& end) {
  // The size test must come first: with a text shorter than the end, the unsigned subtraction
  // would wrap round and compare would throw out_of_range.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// One start of the program and what it leaves behind. The setup names only the members that differ
// from their defaults, so a plain run needs little more than its keys.
struct Case {
  const char* what;
  ProgramSetup setup;
  int status;
  std::string outputEnd;  // what standard output ends with; empty: nothing at all
  std::string errors;     // all of standard error
};

// Runs one case and checks status, output and errors. Standard output is compared only at its end,
// because help text or a whole screen may stand before it, while standard error must match in
// full. The checks do not abort, so a wrong status still lets the output and errors be reported.
void expectRun(const Case& c) {
  SCOPED_TRACE(c.what);
  const ProgramRun run = runProgram(c.setup);
  EXPECT_EQ(run.status, c.status);
  if (c.outputEnd.empty()) {
    EXPECT_EQ(run.output, "");
  } else {
    // A mismatch prints the whole output, since the end alone would not show how far the program
    // came.
    EXPECT_TRUE(endsWith(run.output, c.outputEnd)) << run.output;
  }
  EXPECT_EQ(run.errors, c.errors);
}

TEST(ProgramTest, CommandLineOptionsAndTheirStatuses) {
  // LOADCOIL_VERSION has to be a string literal, as it is joined to its neighbours at compile
  // time.
  const std::string version = "loadcoil " LOADCOIL_VERSION "\n";
  // Usage errors give status 2 with nothing on standard output. A failed write of the help text
  // gives 2 as well, so a full disk does not pass for success.
  const Case cases[] = {
      {"--help", {.arguments = {"--help"}}, 0, "The manual: man loadcoil\n", ""},
      {"-h", {.arguments = {"-h"}}, 0, "The manual: man loadcoil\n", ""},
      {"--version", {.arguments = {"--version"}}, 0, version, ""},
      {"-V", {.arguments = {"-V"}}, 0, version, ""},
      {"--utf8 in a pipe",
       {.arguments = {"--utf8"}, .keys = kExampleKeys},
       0,
       tenMetreWhipTranscript(),
       ""},
      {"unknown long option",
       {.arguments = {"--bogus"}},
       2,
       "",
       "loadcoil: unrecognized option '--bogus'\n"},
      {"unknown short option", {.arguments = {"-x"}}, 2, "", "loadcoil: invalid option -- 'x'\n"},
      {"argument to an option without one",
       {.arguments = {"--utf8=yes"}},
       2,
       "",
       "loadcoil: option '--utf8' doesn't allow an argument\n"},
      {"an argument", {.arguments = {"10"}}, 2, "", "loadcoil: unexpected argument '10'\n"},
      {"help written to a full disk",
       {.arguments = {"--help"}, .output = Output::kFull},
       2,
       "",
       "loadcoil: cannot write standard output: No space left on device\n"},
  };
  for (const Case& c : cases) expectRun(c);
}

TEST(ProgramTest, TheRunsEndGivesTheExitStatus) {
  // The goodbye and the end of input both give 0, even when the input ends in the middle of an
  // answer: the unfinished "3." stays as the last row. An error stop gives 1, with its message on
  // standard output as part of the final screen and standard error empty.
  const Case cases[] = {
      {"goodbye", {.keys = kExampleKeys}, 0, tenMetreWhipTranscript(), ""},
      {"end of input in a line", {.keys = "10\n2\n3."}, 0, "Frequenz (MHz)        ? 3.\n", ""},
      {"error stop",
       {.keys = "10\n2\n0\n50\n"},
       1,
       "Impedanz Kabel (Ω)    ? 50\n\nError 11 at pgm-ctr: 256\n",
       ""},
      {"error stop in the coil",
       {.keys = "10\n2\n3.6\n50\n10\n0\nn"},
       1,
       "Durchmesser (cm)       ? 0\n\nError 11 at pgm-ctr: 683\n",
       ""},
  };
  for (const Case& c : cases) expectRun(c);
}

TEST(ProgramTest, InputAndOutputFailuresAreReportedWithStatusTwo) {
  // Shared start of the messages for a failed write of the final screen; each case adds the
  // system's text for its error.
  const std::string written = "loadcoil: cannot write the final screen to standard output: ";
  // Late keys on a non-blocking input are no failure, so that case gives 0 and the usual
  // transcript. A closed descriptor has its own message and leaves the output empty, while a
  // directory as input is only noticed after the first question is out. An output pipe without a
  // reader ends the program by SIGPIPE, status 128 plus the signal number and no message; with the
  // signal ignored, the write itself fails and is reported with status 2.
  const Case cases[] = {
      {"keys late on a non-blocking input",
       {.keys = kExampleKeys, .input = Input::kLateNonBlocking},
       0,
       tenMetreWhipTranscript(),
       ""},
      {"output to a full disk",
       {.keys = kExampleKeys, .output = Output::kFull},
       2,
       "",
       written + "No space left on device\n"},
      {"output closed",
       {.keys = kExampleKeys, .output = Output::kClosed},
       2,
       "",
       "loadcoil: standard output is closed: Bad file descriptor\n"},
      {"output to a hung-up terminal",
       {.keys = kExampleKeys, .output = Output::kHungUpTerminal},
       2,
       "",
       written + "Input/output error\n"},
      {"output pipe without reader",
       {.keys = kExampleKeys, .output = Output::kReaderGone},
       128 + SIGPIPE,
       "",
       ""},
      {"output pipe without reader, SIGPIPE ignored",
       {.keys = kExampleKeys, .output = Output::kReaderGone, .ignoreSigpipe = true},
       2,
       "",
       written + "Broken pipe\n"},
      {"input from a directory",
       {.input = Input::kDirectory},
       2,
       "Antennenlänge (m)     ?\n",
       "loadcoil: cannot read the keys from standard input: Is a directory\n"},
      {"input closed",
       {.input = Input::kClosed},
       2,
       "",
       "loadcoil: standard input is closed: Bad file descriptor\n"},
  };
  for (const Case& c : cases) expectRun(c);
}

TEST(ProgramTest, ATerminalThatCannotBeUsedStopsTheStartWithStatusTwo) {
  // Standard input is a terminal throughout. With redirected output the program turns to /dev/tty;
  // with a terminal on both sides it depends on TERM, which is unset, dumb or unknown here.
  // Standard output must stay empty, and the messages end with the hint about piping.
  const Case cases[] = {
      {"output redirected, no /dev/tty",
       {.input = Input::kTerminal},
       2,
       "",
       std::string("loadcoil: cannot open the terminal /dev/tty: No such device or address") +
           kPipeHint},
      {"TERM unset",
       {.input = Input::kTerminal, .output = Output::kTerminal, .unset = {"TERM"}},
       2,
       "",
       std::string("loadcoil: TERM is not set, so the terminal cannot be used") + kPipeHint},
      {"TERM=dumb",
       {.input = Input::kTerminal, .output = Output::kTerminal, .environment = {"TERM=dumb"}},
       2,
       "",
       std::string("loadcoil: no usable terminal description for TERM=dumb") + kPipeHint},
      {"TERM unknown",
       {.input = Input::kTerminal, .output = Output::kTerminal, .environment = {"TERM=no-such"}},
       2,
       "",
       std::string("loadcoil: no usable terminal description for TERM=no-such") + kPipeHint},
  };
  for (const Case& c : cases) expectRun(c);
}

}  // namespace
}  // namespace loadcoil::testing
