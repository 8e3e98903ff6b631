/*
 * Tests typing values into EDIT5 for group A and EDIT6 for group B, and correcting a selected list
 * row. New values go to the row after the group's last value and are stored only on Enter, with
 * EDIT2 naming that row; selecting a row turns the next Enter into a correction that rewrites both
 * cells, compacts the list and calls SAKUZU. Refused text shows one "bad data" message or a beep
 * and changes nothing but the box. Checks cover list cells, DataSet counts and arrays,
 * modifiedCount, the canvas and the host calls.
 */
#include "twosample/tests/host_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace texts = morvane::twosample::texts;

using ValueEntry = HostTest;

// Trace: "1" with Enter goes to row 1, "  abc " is stored as "0" in row 2 and "2.5" in row 3,
// after which EDIT2 names row 4. Appending leaves stagingA empty, draws nothing and calls no host
// step, but each value counts one modification.
TEST_F(ValueEntry, TypedValuesTakeTheRowAfterTheGroupsLastValue) {
  canvas().setRecording(true);
  box("EDIT5").setFocus();
  box("EDIT5").userType("1");
  EXPECT_EQ(list().count(), 0);  // no Enter yet
  box("EDIT5").userType("\r\n");
  enter("EDIT5", "  abc ");
  enter("EDIT5", "2.5");
  EXPECT_EQ(cells(), (Cells{{"1", ""}, {"0", ""}, {"2.5", ""}}));
  EXPECT_EQ(data().countA, 3);
  EXPECT_EQ(data().valuesA[3], "2.5");
  EXPECT_TRUE(data().stagingA[3].empty());
  EXPECT_EQ(box("EDIT2").text(), "4");
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_TRUE(box("EDIT5").hasFocus());
  EXPECT_EQ(data().modifiedCount.value(), 3);
  EXPECT_TRUE(canvas().ops().empty());  // the results stay as they were
  EXPECT_TRUE(calls().empty());

  // B's first value goes to row 1; the list keeps one empty row after A's last.
  enter("EDIT6", "9");
  // EDIT2 now names row 2, the row after B's one value.
  EXPECT_EQ(cells(), (Cells{{"1", "9"}, {"0", ""}, {"2.5", ""}, {"", ""}}));
  EXPECT_EQ(box("EDIT2").text(), "2");
}

TEST_F(ValueEntry, AGroupWithoutValuesStartsAtRowOneBesideTheOtherGroup) {
  fill({{"", "1"}, {"", "2"}, {"", "3"}, {"", "4"}, {"", "5"}});
  // The stale countA is not used for placement: A has no value in the list, so 7 goes to row 1,
  // and the list gains a trailing empty row.
  data().countA = 4;  // whatever an earlier command left
  enter("EDIT5", "7");
  EXPECT_EQ(cells(), (Cells{{"7", "1"}, {"", "2"}, {"", "3"}, {"", "4"}, {"", "5"}, {"", ""}}));
}

TEST_F(ValueEntry, ARefusedValueChangesNothingButTheBox) {
  struct Case {
    std::string typed;
    const char* message;  // none: a beep
  };
  // Out-of-range numbers, a comma, a tab or too many decimals each bring one "bad data" message,
  // while spaces alone only beep. In every case the list, countA and modifiedCount stay, the box
  // is emptied and EDIT2 still names row 2.
  const Case cases[] = {
      {"12345678901", texts::outOfRange}, {"1000000000", texts::outOfRange}, {"1.23456", texts::tooManyDecimals},
      {"1,5", texts::outOfRange},         {"3\t4", texts::outOfRange},       {"   ", nullptr},
  };
  fill({{"1", "10"}});
  const auto before = list().rows();
  for (const auto& c : cases) {
    fakes.messages.shown.clear();
    fakes.bell.beeps = 0;
    enter("EDIT5", c.typed);
    if (c.message) {
      ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.typed;
      EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(c.message)) << c.typed;
      EXPECT_EQ(fakes.messages.shown[0].caption, "bad data") << c.typed;
    } else {
      EXPECT_TRUE(fakes.messages.shown.empty());
      EXPECT_EQ(fakes.bell.beeps, 1);
    }
    EXPECT_EQ(list().rows(), before) << c.typed;
    EXPECT_EQ(data().countA, 1) << c.typed;
    EXPECT_EQ(data().modifiedCount.value(), 0) << c.typed;
    EXPECT_TRUE(box("EDIT5").text().empty()) << c.typed;
    EXPECT_EQ(box("EDIT2").text(), "2") << c.typed;
  }
}

TEST_F(ValueEntry, EnterJoinsTheTextAroundTheCaret) {
  box("EDIT5").setFocus();
  // Setting the text leaves the caret before "345", so the typed "12" goes in front and Enter
  // stores "12345".
  box("EDIT5").setText("345");  // the caret stays in front of it
  box("EDIT5").userType("12");
  box("EDIT5").userType("\r\n");
  EXPECT_EQ(cells(), (Cells{{"12345", ""}}));
}

// Cells copied from a spreadsheet and pasted into a value box never run
// together into one number: the box takes the first line and waits for
// Enter.
TEST_F(ValueEntry, APastedColumnGivesTheBoxItsFirstLine) {
  for (const char* name : {"EDIT5", "EDIT6"}) {
    give({}, 0);
    box(name).userClick();
    box(name).userPaste("12\r\n34\r\n56\r\n");
    EXPECT_EQ(box(name).text(), "12") << name;
    EXPECT_EQ(list().count(), 0) << name;
    // Only Enter stores the value, in row 1 of the box's group, as one modification.
    box(name).userType("\r\n");
    EXPECT_EQ(cells(), name == std::string("EDIT5") ? (Cells{{"12", ""}}) : (Cells{{"", "12"}})) << name;
    EXPECT_EQ(data().modifiedCount.value(), 1) << name;
  }
}

TEST_F(ValueEntry, AGroupTakesFortyThousandValues) {
  // 39,999 A values plus one typed make 40,000, the most a group takes; the next A value brings
  // "data full" and the list stays at 40,000 rows.
  Cells rows(39999, {"1", ""});
  fill(rows);
  enter("EDIT5", "2");
  EXPECT_EQ(data().countA, 40000);
  enter("EDIT5", "3");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "data full");
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::dataFull));
  EXPECT_EQ(list().count(), 40000);

  // B is not affected; its value leaves an empty row 40,001 after A's last.
  enter("EDIT6", "4");
  EXPECT_EQ(list().count(), 40001);
  EXPECT_EQ(cells()[0], (std::pair<std::string, std::string>{"1", "4"}));

  // A correction of one of A's values passes; a 40,001st A value does not.
  list().userSelect(5);
  enter("EDIT5", "8");
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  // userSelect takes a 0-based row, so selecting 5 corrects A's value in 1-based row 6; the
  // correction compacts the list, which drops the trailing empty row and returns to 40,000.
  EXPECT_EQ(data().valuesA[6], "8");
  EXPECT_EQ(list().count(), 40000);
  // With 40,000 A values and countB forced to 40,000, a B entry again adds empty row 40,001; an A
  // value typed with that row selected is refused as data full, and the cell stays empty and the
  // row selected.
  fill(Cells(40000, {"1", ""}));
  data().countB = 40000;
  enter("EDIT6", "4");  // the list ends with the empty row 40,001 again
  list().userSelect(40000);
  enter("EDIT5", "9");
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  EXPECT_EQ(fakes.messages.shown[1].caption, "data full");
  EXPECT_EQ(twosample::cellA(list().rowText(40000)), "");
  EXPECT_EQ(list().selectedRow(), 40000);
}

TEST_F(ValueEntry, ACorrectionRewritesTheRowCompactsTheListAndRedrawsTheResults) {
  fill({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  // Selecting the 0-based row 1 loads its two cells into the boxes and names row 2 in EDIT2.
  list().userSelect(1);
  EXPECT_EQ(box("EDIT5").text(), "2");
  EXPECT_EQ(box("EDIT6").text(), "20");
  EXPECT_EQ(box("EDIT2").text(), "2");

  canvas().setRecording(true);
  // A correction writes both cells of the row to stagingA and stagingB, calls SAKUZU, draws on the
  // canvas and returns the form to rest with the focus off EDIT5.
  enter("EDIT5", "5");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"5", "20"}, {"3", "30"}}));
  EXPECT_EQ(data().stagingA[2], "5");
  EXPECT_EQ(data().stagingB[2], "20");
  EXPECT_EQ(calls(), std::vector<std::string>{"SAKUZU"});
  EXPECT_FALSE(canvas().ops().empty());
  EXPECT_TRUE(atRest());
  EXPECT_FALSE(box("EDIT5").hasFocus());
  EXPECT_EQ(data().modifiedCount.value(), 1);

  // An empty text erases the cell and the compaction closes the gap.
  list().userSelect(0);
  // Trace: erasing A's value in row 1 moves 5 and 3 up a row while B stays in place, so countA
  // drops to 2 and countB stays 3.
  enter("EDIT5", "");
  EXPECT_EQ(cells(), (Cells{{"5", "10"}, {"3", "20"}, {"", "30"}}));
  EXPECT_EQ(data().countA, 2);
  EXPECT_EQ(data().countB, 3);
  EXPECT_EQ(data().modifiedCount.value(), 2);
}

TEST_F(ValueEntry, ACorrectionChecksTheOtherCellBeforeStoringEither) {
  fill({{"1", "10"}, {"2", "20"}});
  const auto before = list().rows();
  // Each of these texts in EDIT6 is refused, so neither cell is stored: the row stays selected,
  // EDIT5 keeps 7, and EDIT6 is emptied and takes the focus.
  for (const char* other : {"123456789012", "1,5", "2.123456"}) {
    fakes.messages.shown.clear();
    list().userSelect(1);
    box("EDIT6").setText(other);  // typed without Enter
    enter("EDIT5", "7");
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << other;
    EXPECT_EQ(fakes.messages.shown[0].caption, "bad data") << other;
    EXPECT_EQ(list().rows(), before) << other;
    EXPECT_EQ(data().valuesA[2], "2") << other;
    EXPECT_EQ(list().selectedRow(), 1) << other;
    EXPECT_EQ(box("EDIT5").text(), "7") << other;
    EXPECT_TRUE(box("EDIT6").text().empty()) << other;
    EXPECT_TRUE(box("EDIT6").hasFocus()) << other;
  }
  // Enter in the emptied box then stores both cells.
  enter("EDIT6", "");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"7", ""}}));
}

TEST_F(ValueEntry, ARefusedCorrectionKeepsTheRowSelectedForTheNextEnter) {
  fill({{"1", "10"}, {"2", "20"}});
  list().userSelect(0);
  // The refused correction keeps row 0 selected but empties EDIT5, so the next Enter with empty
  // text erases A's value in row 1 and compaction moves 2 up.
  enter("EDIT5", "1.23456");
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(texts::tooManyDecimals));
  EXPECT_EQ(list().selectedRow(), 0);
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_EQ(data().modifiedCount.value(), 0);
  enter("EDIT5", "");
  EXPECT_EQ(cells(), (Cells{{"2", "10"}, {"", "20"}}));
}

TEST_F(ValueEntry, FocusShowsTheNextRowAndClicksReturnToRest) {
  fill({{"1", "10"}, {"2", ""}});
  // Focusing EDIT5 names row 3, after A's two values, empties the other box and turns the input
  // method off; focusing EDIT6 names row 2, after B's one value.
  box("EDIT6").setText("x");
  form().setInputMethod(true);
  box("EDIT5").setFocus();
  EXPECT_EQ(box("EDIT2").text(), "3");
  EXPECT_TRUE(box("EDIT6").text().empty());
  EXPECT_FALSE(form().inputMethod());
  box("EDIT6").setFocus();
  EXPECT_EQ(box("EDIT2").text(), "2");

  // A click on the window and a click on BUTTON2 after a selection must each return the form to
  // rest.
  for (const char* how : {"window", "deselect"}) {
    list().userSelect(1);
    EXPECT_EQ(box("EDIT5").text(), "2");
    if (std::string(how) == "window") {
      form().userClick();
    } else {
      form().button("BUTTON2").userClick();
    }
    EXPECT_TRUE(atRest()) << how;
  }
}
