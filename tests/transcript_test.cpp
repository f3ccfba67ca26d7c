/*
 * Tests the transcript platform through real pipes: keys go in as bytes, and the text written at
 * the end is compared with the expected rows. runDialogue writes the whole input, closes it, runs
 * the session in the same thread and reads the output afterwards. The last test reads keys
 * directly from the platform to check how bytes are joined into keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "calculator/calculator.h"
#include "console/keyboard/keys.h"
#include "console/session/console.h"
#include "console/session/run.h"
#include "platform/fd_io.h"
#include "platform/transcript_platform.h"
#include "support/dialogue.h"

namespace loadcoil {
namespace {

using testing::firstPassRows;
using testing::kTenMetreWhip;

struct Pipe {
  int readEnd = -1;
  int writeEnd = -1;
  Pipe() {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    readEnd = ends[0];
    writeEnd = ends[1];
  }
  ~Pipe() {
    closeReadEnd();
    closeWriteEnd();
  }
  void closeReadEnd() {
    if (readEnd >= 0) close(readEnd);
    readEnd = -1;
  }
  void closeWriteEnd() {
    if (writeEnd >= 0) close(writeEnd);
    writeEnd = -1;
  }
  std::string readAll() {
    // Our own write end has to be closed first, or the read would wait for more text forever.
    closeWriteEnd();
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = read(readEnd, buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }
};

struct Transcript {
  int status;
  std::string output;
};

// Runs the whole dialogue with `input` as standard input, as `loadcoil < file` would.
Transcript runDialogue(std::string_view input) {
  Pipe in;
  Pipe out;
  EXPECT_TRUE(writeAll(in.writeEnd, input));
  // Nothing is written after this, so the session meets the end of input once the keys are used
  // up.
  in.closeWriteEnd();
  TranscriptPlatform platform(in.readEnd, out.writeEnd);
  Console console(platform);
  const int status = runSession(console, [](Console& c) {
    CalcValues values;
    runCalculator(c, values);
  });
  // The output is read only after the session, so all of it has to fit in the pipe's buffer.
  return {status, out.readAll()};
}

// Rows first to last (counted from 1) as the final screen writes them, each ended by "\n".
std::string linesOf(const std::vector<std::string>& rows, std::size_t first, std::size_t last) {
  std::string text;
  // Rows count from 1 and the vector from 0: first 3 and last 23 take the elements 2 to 22, which
  // are 21 lines.
  for (std::size_t row = first; row <= last; ++row) text += rows[row - 1] + "\n";
  return text;
}

std::string keysWithEnterAs(const testing::FirstPass& pass, std::string_view enter) {
  std::string keys;
  for (char c : testing::keysOf(pass)) {
    // keysOf ends each answer with "\r"; only that byte is replaced, so the same answers can be
    // sent with each form of line end.
    if (c == '\r') {
      keys += enter;
    } else {
      keys += c;
    }
  }
  return keys;
}

TEST(TranscriptTest, ATenMetreWhipThroughAPipeWritesTheFinishedDialogue) {
  // The goodbye scrolls the window twice: the banner's first two rows go.
  const std::string expected = linesOf(firstPassRows(kTenMetreWhip), 3, 23) + "\nund tschüß\n";
  for (std::string_view enter : {"\n", "\r\n", "\r"}) {
    // The "n" answers the menu and needs no Enter after it.
    const Transcript transcript = runDialogue(keysWithEnterAs(kTenMetreWhip, enter) + "n");
    EXPECT_EQ(transcript.status, 0);
    EXPECT_EQ(transcript.output, expected) << "Enter as " << ::testing::PrintToString(enter);
  }
}

TEST(TranscriptTest, EndOfInputInTheMiddleOfALineEndsTheRunWithWhatStands) {
  const Transcript transcript = runDialogue("10\n2\n3.");
  EXPECT_EQ(transcript.status, 0);
  // Two answers are complete, so rows 1 to 11 stand as in a full first pass; the third question
  // keeps the unfinished "3." as typed.
  EXPECT_EQ(transcript.output,
            linesOf(firstPassRows(kTenMetreWhip), 1, 11) + "Frequenz (MHz)        ? 3.\n");
}

TEST(TranscriptTest, EndOfInputAtTheMenuEndsTheRun) {
  const Transcript transcript = runDialogue(keysWithEnterAs(kTenMetreWhip, "\n"));
  EXPECT_EQ(transcript.status, 0);
  // Without an answer to the menu there is no goodbye and no scrolling, so the banner's first rows
  // are still there.
  EXPECT_EQ(transcript.output, linesOf(firstPassRows(kTenMetreWhip), 1, 23));
}

TEST(TranscriptTest, KeysSplitAcrossReadsComeOutWhole) {
  Pipe in;
  // The test only reads keys and shows nothing, so no output descriptor is needed.
  TranscriptPlatform platform(in.readEnd, -1);
  // Each write is one read for the platform: it only reads when it has no key left.
  const auto typed = [&](std::string_view bytes) { ASSERT_TRUE(writeAll(in.writeEnd, bytes)); };

  typed("1\x1b[");
  // The "1" comes out at once, while the begun escape sequence is held until the "D" completes it
  // as the left arrow.
  EXPECT_EQ(platform.readKey(), key::character('1'));
  typed("D2");
  EXPECT_EQ(platform.readKey(), key::kLeft);
  EXPECT_EQ(platform.readKey(), key::character('2'));

  typed("\xc3");
  typed("\xa4\r");
  // The two UTF-8 bytes C3 A4 make one key, with the character's code in code page 437.
  EXPECT_EQ(platform.readKey(), key::character(0x84));  // ä
  EXPECT_EQ(platform.readKey(), key::kEnter);
  typed("\n5");  // the line feed belongs to the "\r" before it
  EXPECT_EQ(platform.readKey(), key::character('5'));

  typed("\x1b");
  // An escape byte could still begin a sequence; the end of input settles that it is the Esc key.
  // The next poll then finds nothing and ends the run.
  in.closeWriteEnd();
  EXPECT_EQ(platform.pollKey(), key::kEscape);
  EXPECT_THROW(platform.pollKey(), RunEnded);
}

}  // namespace
}  // namespace loadcoil
