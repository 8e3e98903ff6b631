/*
 * Tests the workbench's clipboard paste commands: BUTTON6_ON pastes two tab-separated columns into
 * both groups, and BUTTON4_ON and BUTTON5_ON each paste one column into group A or group B. Each
 * test sets the fixture's fakes (clipboard text, message answers, Z key state), fires the command
 * on the form, then checks the messages shown, the list rows and the DataSet counts and arrays.
 * Refused, malformed or cancelled pastes are checked against a Snapshot taken before the command,
 * which must match afterwards.
 */
#include "twosample/file_texts.hpp"
#include "twosample/tests/host_fixture.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace texts = morvane::twosample::texts;

using Paste = HostTest;

// Trace: the three lines give rows (1.5, 2), (3, empty) and (empty, 4). A's last value is on row 2
// and B's on row 3, so the counts are 2 and 3 although each column has an empty cell. valuesB and
// stagingA are read by 1-based row, and valuesA[4], past the pasted rows, is empty.
TEST_F(Paste, TwoColumnsReplaceTheDataSet) {
  giveNamedDataSet();
  // EDIT7 is emptied here but left as given in the next test, and only that next test expects the
  // replace question before the paste.
  box("EDIT7").setText("");
  canvas().setRecording(true);
  fakes.clipboard.text = "1.5\t2\n3\t\n\t4\n";
  form().fire("BUTTON6_ON");

  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis(texts::pasteTwoColumnsCaption));
  EXPECT_EQ(list().rows(), listOf({{"1.5", "2"}, {"3", ""}, {"", "4"}}));
  EXPECT_EQ(data().countA, 2);
  EXPECT_EQ(data().countB, 3);
  EXPECT_EQ(data().valuesB[3], "4");
  EXPECT_EQ(data().stagingA[2], "3");
  EXPECT_EQ(data().valuesA[4], "");
  // The whole paste counts as one modification, while the title and description boxes and baseName
  // end up empty.
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_EQ(box("EDIT10").text(), "");
  EXPECT_EQ(box("EDIT8").text(), "");
  EXPECT_EQ(box("EDIT3").text(), "  A group");
  EXPECT_EQ(data().baseName, "");
  // With recording on, the last drawing op is the completion line.
  EXPECT_EQ(canvas().ops().back().text, " *** Complete ***");
}

TEST_F(Paste, TheReplaceQuestionGuardsACurrentFile) {
  giveNamedDataSet();
  const Snapshot before = snapshot();
  fakes.clipboard.text = "1\t2\n";
  // No to the replace question must end the command before anything is pasted, so the snapshot
  // taken before must still match.
  fakes.messages.answers = {ui::Answer::No};
  form().fire("BUTTON6_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis(texts::pasteReplaceCaption));
  EXPECT_EQ(snapshot(), before);
}

TEST_F(Paste, OneColumnReplacesOneGroupAndKeepsTheOther) {
  give({{"", "10"}, {"", "20"}, {"", "30"}, {"", "40"}, {"", "50"}});
  box("EDIT10").setText("題"_sj);
  // The heading line and the blank line give no values: only 3, 1.25 and 0 land in A's rows 1 to
  // 3, B's five values stay, and the title in EDIT10 is kept, unlike after the two-column paste.
  fakes.clipboard.text = "見出し\r\n\r\n3\r\n1.25\r\n0\r\n";
  form().fire("BUTTON4_ON");
  EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis(texts::pasteColumnACaption));
  EXPECT_EQ(list().rows(), listOf({{"3", "10"}, {"1.25", "20"}, {"0", "30"}, {"", "40"}, {"", "50"}}));
  EXPECT_EQ(data().countA, 3);
  EXPECT_EQ(data().countB, 5);
  EXPECT_EQ(data().stagingA[2], "1.25");
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_EQ(box("EDIT10").text(), "題"_sj);

  // Without a trailing newline the last line still counts. B shrinks to two values and the list to
  // three rows, the length of A's column.
  fakes.clipboard.text = "7\n8";
  form().fire("BUTTON5_ON");
  EXPECT_EQ(list().rows(), listOf({{"3", "7"}, {"1.25", "8"}, {"0", ""}}));
  EXPECT_EQ(data().countB, 2);
}

TEST_F(Paste, RefusalsAndCancelsChangeNothing) {
  struct Case {
    const char* button;
    std::optional<std::string> clipboard;
    bool zKey;
    const char* caption;
    Sjis message;
  };
  // The refusal text for the two-column paste embeds the column count found on the first line,
  // here 3; the one-column text below embeds 2.
  const Sjis threeColumns = text::toSjis(texts::notTwoColumnsFirstLine) + "3" + text::toSjis(texts::columnCountEnd);
  const Sjis twoColumns = text::toSjis(texts::notOneColumnFirstLine) + "2" + text::toSjis(texts::columnCountEnd);
  // Cases cover a missing clipboard, whitespace-only text, a wrong column count on the first or a
  // later line, a value out of range, too many decimals, lines without any number, and the Z key
  // held down to cancel.
  const Case cases[] = {
      {"BUTTON6_ON", std::nullopt, false, texts::noClipboardCaption, text::toSjis(texts::noClipboardText)},
      {"BUTTON6_ON", " \n", false, texts::noClipboardCaption, text::toSjis(texts::emptyClipboardText)},
      {"BUTTON6_ON", "1\t2\t3\n4\t5\t6\n", false, texts::cannotPasteCaption, threeColumns},
      {"BUTTON6_ON", "1\t2\n3\n", false, texts::cannotPasteCaption, text::toSjis(texts::notTwoColumns)},
      {"BUTTON6_ON", "1\t2\n3\t12345678901\n", false, texts::badDataCapsCaption, text::toSjis(texts::pasteOutOfRange)},
      {"BUTTON6_ON", "1\t0.00001\n", false, texts::badDataCapsCaption, text::toSjis(texts::pasteTooManyDecimals)},
      {"BUTTON6_ON", "見出し\t項目\n", false, texts::badDataCapsCaption, text::toSjis(texts::pasteNoNumbers)},
      {"BUTTON6_ON", "1\t2\n", true, texts::cancelCaption, text::toSjis(texts::pasteCancelled)},
      {"BUTTON4_ON", "1\t2\n", false, texts::cannotPasteCaption, twoColumns},
      {"BUTTON4_ON", "1\n2 3\n", false, texts::cannotPasteCaption, text::toSjis(texts::notOneColumn)},
      {"BUTTON5_ON", "abc\n", false, texts::badDataCapsCaption, text::toSjis(texts::pasteNoNumbers)},
      {"BUTTON5_ON", "1\n", true, texts::cancelCaption, text::toSjis(texts::pasteCancelled)},
  };
  // Each case restarts from the same named data set and clears the message record, so
  // lastMessage() is this command's final message and the snapshot check sees only this case.
  for (const auto& c : cases) {
    giveNamedDataSet();
    box("EDIT7").setText("");
    const Snapshot before = snapshot();
    fakes.clipboard.text = c.clipboard;
    fakes.keys.zDown = c.zKey;
    fakes.messages.shown.clear();
    form().fire(c.button);
    ASSERT_FALSE(fakes.messages.shown.empty()) << c.message;
    EXPECT_EQ(lastMessage().caption, text::toSjis(c.caption)) << c.button << " " << text::toUtf8(c.message);
    EXPECT_EQ(lastMessage().text, c.message);
    EXPECT_EQ(snapshot(), before) << c.button << " " << text::toUtf8(c.message);
    EXPECT_FALSE(ended());
  }
}

// Wherever the Z key stops a paste, the data set is either as it was or
// wholly pasted.
TEST_F(Paste, ACancelAtAnyPointLeavesNothingHalfDone) {
  // Thirty lines for the one-column paste into B and thirty two-column lines for the block paste.
  std::string column, block;
  for (int i = 1; i <= 30; ++i) {
    column += std::to_string(i) + "\n";
    block += std::to_string(i) + "\t" + std::to_string(i * 2) + "\n";
  }
  for (const char* button : {"BUTTON6_ON", "BUTTON5_ON"}) {
    bool completed = false;
    // zDownFromTest makes the Z key read as down from that test onward, so raising it one step per
    // run stops the paste at each later point in turn, until a run ends without the cancel
    // caption; every stopped run must leave the snapshot as before.
    for (int test = 1; !completed && test < 500; ++test) {
      giveNamedDataSet();
      box("EDIT7").setText("");
      const Snapshot before = snapshot();
      fakes.clipboard.text = button == std::string("BUTTON6_ON") ? block : column;
      fakes.keys.tests = 0;
      fakes.keys.zDownFromTest = test;
      fakes.messages.shown.clear();
      form().fire(button);
      completed = lastMessage().caption != text::toSjis(texts::cancelCaption);
      if (!completed) {
        EXPECT_EQ(snapshot(), before) << button << " stopped at test " << test;
      }
    }
    // A completing run must come within 499 tries, and that run pastes all 30 rows.
    EXPECT_TRUE(completed) << button;
    EXPECT_EQ(list().count(), 30);
  }
}

TEST_F(Paste, TakesTheFirstFortyThousandLines) {
  std::string block;
  // 40,001 lines whose first values stay below 997; only the first 40,000 are taken, and a caution
  // message is the second one shown.
  for (int i = 1; i <= 40001; ++i) block += std::to_string(i % 997) + "\t1\r\n";
  fakes.clipboard.text = block;
  form().fire("BUTTON6_ON");
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[1].caption, text::toSjis(texts::cautionCaption));
  EXPECT_EQ(list().count(), 40000);
  EXPECT_EQ(data().countB, 40000);
}

// A large block copied from a binary file: characters that code page 932
// lacks become "?", and the paste refuses the block as before, at once.
// Held from the start, the Z key stops a long paste at its first test.
TEST_F(Paste, ALargeBinaryOrCancelledPasteEndsAtOnceAndChangesNothing) {
  std::string binary;
  // About two million bytes of alternating lines, some with tabs and characters outside code page
  // 932, so the block is refused with the cannot-paste caption.
  for (int i = 0; binary.size() < 2000000; ++i) binary += i % 3 == 0 ? "\u00E9\u00FF\t\u0080" : "\u00A0x y\n";
  std::string block;
  for (int i = 1; i <= 40000; ++i) block += std::to_string(i) + "\t1\r\n";
  struct Case {
    const std::string* clipboard;
    bool zKey;
    const char* caption;
  };
  const Case cases[] = {
      {&binary, false, texts::cannotPasteCaption},
      {&binary, true, texts::cannotPasteCaption},
      {&block, true, texts::cancelCaption},
  };
  for (const auto& c : cases) {
    giveNamedDataSet();
    box("EDIT7").setText("");
    const Snapshot before = snapshot();
    fakes.clipboard.text = *c.clipboard;
    fakes.keys.zDown = c.zKey;
    fakes.keys.tests = 0;
    fakes.messages.shown.clear();
    form().fire("BUTTON6_ON");
    EXPECT_EQ(lastMessage().caption, text::toSjis(c.caption));
    // At most one Z key test per run: the refusal or the cancel comes before any long pass over
    // the text.
    EXPECT_LE(fakes.keys.tests, 1);
    EXPECT_EQ(snapshot(), before);
  }
}
