/*
 * Drives the entry boxes EDIT5 (group A) and EDIT6 (group B) in the two input modes. It checks the
 * list rows, the box texts, the focus, the next-row box EDIT2, the counts and the modification
 * count. In pair mode a lone value waits in its box until a value of the other group completes a
 * row, and several tests check which actions give up such a waiting half. In group mode each box
 * fills its own column from the top. Refused values, corrections of a selected row, deletions and
 * a full list of 40000 rows are covered as well.
 */
#include <functional>

#include "parvia/tests/parvia_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace texts = morvane::twosample::texts;

namespace {
using Row = std::pair<std::string, std::string>;
}

// Starts the program with mode "0", which these tests treat as pair mode.
class PairMode : public ParviaTest {
 protected:
  void SetUp() override {
    ParviaTest::SetUp();
    startInMode("0");
  }
};

// Starts the program with mode "1", group mode.
class GroupMode : public ParviaTest {
 protected:
  void SetUp() override {
    ParviaTest::SetUp();
    startInMode("1");
  }
};

TEST_F(PairMode, TheFirstHalfWaitsInItsBoxUntilItsPartnerCompletesTheRow) {
  parvia->canvas().setRecording(true);
  enter("EDIT5", "3");
  // The first half adds no row; focus moves to B's box and EDIT2 still shows row 1.
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(box("EDIT5").text(), "3");
  EXPECT_TRUE(box("EDIT6").hasFocus());
  EXPECT_EQ(box("EDIT2").text(), "1");
  // Not yet data: the workbench's commands read no half pair.
  EXPECT_TRUE(data().valuesA[1].empty());
  EXPECT_EQ(data().modifiedCount.value(), 0);

  // The partner completes row 1. Both boxes empty, focus returns to A, EDIT2 moves to 2, and the
  // modification count rises once per row rather than once per value.
  enter("EDIT6", "5");
  EXPECT_EQ(cells(), (Cells{{"3", "5"}}));
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_TRUE(box("EDIT6").text().empty());
  EXPECT_TRUE(box("EDIT5").hasFocus());
  EXPECT_EQ(box("EDIT2").text(), "2");
  EXPECT_EQ(data().modifiedCount.value(), 1);

  // B first works the same way round.
  enter("EDIT6", "8");
  // A B value typed first also waits: no row is added and focus moves to A.
  EXPECT_EQ(list().count(), 1);
  EXPECT_TRUE(box("EDIT5").hasFocus());
  enter("EDIT5", "6");
  EXPECT_EQ(cells(), (Cells{{"3", "5"}, {"6", "8"}}));
  EXPECT_EQ(box("EDIT2").text(), "3");
  EXPECT_EQ(data().countA, 2);
  EXPECT_EQ(data().countB, 2);
  EXPECT_EQ(data().modifiedCount.value(), 2);
  // Entry leaves the results as they are.
  EXPECT_TRUE(parvia->canvas().ops().empty());
}

// Whatever empties the box of a waiting half gives it up: the next value
// of the other group waits in its turn and no row is made of the old half.
TEST_F(PairMode, AWaitingHalfIsGivenUpWithItsBox) {
  struct Case {
    const char* name;
    std::function<void()> act;
    Cells after;  // the list after the act
  };
  // Each act must make the waiting A value 3 unusable, so that a later B value does not pair with
  // it.
  const Case cases[] = {
      {"window click", [&] { form().userClick(); }, {{"1", "10"}}},
      {"deselect button", [&] { form().button("BUTTON2").userClick(); }, {{"1", "10"}}},
      {"box emptied by the user", [&] { box("EDIT5").setText(""); }, {{"1", "10"}}},
      {"calculate button", [&] { form().button("BUTTON3").userClick(); }, {{"1", "10"}}},
      {"correction of a row",
       [&] {
         select(0);
         enter("EDIT5", "2");
       },
       {{"2", "10"}}},
      {"one-column paste of B",
       [&] {
         // Pasting 20, 30 and 40 as B overwrites row 1's B and adds two rows with empty A.
         fakes.clipboard.text = "20\r\n30\r\n40\r\n";
         form().button("BUTTON5").userClick();
       },
       {{"1", "20"}, {"", "30"}, {"", "40"}}},
  };
  // For each act: restart in pair mode with one full row, leave A = 3 waiting, apply the act, then
  // check that B = 5 waits in its turn and the next A of 6 forms the row {6, 5}.
  for (const auto& c : cases) {
    restart();
    startInMode("0");
    fill({{"1", "10"}});
    enter("EDIT5", "3");  // waits for its B value
    c.act();
    EXPECT_EQ(cells(), c.after) << c.name;
    enter("EDIT6", "5");  // waits in its turn
    EXPECT_EQ(cells(), c.after) << c.name;
    enter("EDIT5", "6");
    Cells expected = c.after;
    expected.emplace_back("6", "5");
    EXPECT_EQ(cells(), expected) << c.name;
    // The storage slots just past the list stay empty, so no value of the given-up half was
    // stored.
    EXPECT_EQ(data().valuesA[list().count() + 1], "") << c.name;
    EXPECT_EQ(data().valuesB[list().count() + 1], "") << c.name;
  }
}

// A half pair that completed a row is gone with it: the next value waits
// for its own partner.
TEST_F(PairMode, AHalfCompletesOneRowOnly) {
  // Pasting through BUTTON4 gives three rows that hold only A.
  fakes.clipboard.text = "1\r\n2\r\n3\r\n";
  form().button("BUTTON4").userClick();
  enter("EDIT5", "7");  // waits past the third row
  enter("EDIT6", "9");  // completes the third row, the one lacking B
  // The B value goes into the last row lacking B, and the waiting A replaces that row's A: 3
  // becomes 7.
  EXPECT_EQ(cells(), (Cells{{"1", ""}, {"2", ""}, {"7", "9"}}));
  // The waiting 7 was used up, so this B finds no partner and waits in its box.
  enter("EDIT6", "11");
  EXPECT_EQ(cells(), (Cells{{"1", ""}, {"2", ""}, {"7", "9"}}));
  EXPECT_EQ(box("EDIT6").text(), "11");
  enter("EDIT5", "12");
  EXPECT_EQ(cells(), (Cells{{"1", ""}, {"2", ""}, {"7", "9"}, {"12", "11"}}));
}

// With no waiting half, a B value fills the last row whose B is empty instead of starting a new
// row.
TEST_F(PairMode, ABValueCompletesTheLastRowThatLacksOne) {
  fill({{"1", "10"}, {"2", ""}});
  enter("EDIT6", "20");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"2", "20"}}));
}

TEST_F(PairMode, ValuesPassTheEntryRules) {
  struct Case {
    std::string typed;
    const char* message;  // none: stored
  };
  // Eleven digits and 1000000000 are both out of range; 1.23456 has five decimals, one more than
  // allowed.
  const Case cases[] = {
      {"12345678901", texts::outOfRange},
      {"1000000000", texts::outOfRange},
      {"1.23456", texts::tooManyDecimals},
  };
  for (const auto& c : cases) {
    fakes.messages.shown.clear();
    enter("EDIT5", c.typed);
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(c.message)) << c.typed;
    EXPECT_EQ(fakes.messages.shown[0].caption, "bad data") << c.typed;
    EXPECT_TRUE(box("EDIT5").text().empty()) << c.typed;
    EXPECT_TRUE(data().valuesA[1].empty()) << c.typed;
  }
  // Blank input is refused with a beep only.
  enter("EDIT5", "   ");
  EXPECT_EQ(fakes.bell.beeps, 1);
  // Text that is not a number is stored as 0, as the row {0, 2} shows.
  enter("EDIT5", "abc");
  enter("EDIT6", "2");
  EXPECT_EQ(cells(), (Cells{{"0", "2"}}));
}

TEST_F(PairMode, EnterOnASelectedRowRewritesBothCellsFromTheBoxes) {
  fill({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  select(1);
  EXPECT_EQ(box("EDIT5").text(), "2");
  EXPECT_EQ(box("EDIT6").text(), "20");
  EXPECT_EQ(box("EDIT2").text(), "2");
  box("EDIT6").setText("21");  // typed without Enter
  parvia->canvas().setRecording(true);
  // With a row selected, Enter rewrites both cells of that row from both boxes, including text
  // typed in the other box without Enter. It then clears the selection and sets EDIT2 to "  No.".
  enter("EDIT5", "5");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"5", "21"}, {"3", "30"}}));
  EXPECT_EQ(list().selectedRow(), -1);
  EXPECT_EQ(box("EDIT2").text(), "  No.");
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_TRUE(parvia->canvas().ops().empty());

  // Above the range also as a correction, in either box.
  select(0);
  // A refused value in either box of a correction leaves the selected row and the modification
  // count unchanged.
  enter("EDIT6", "1000000000");
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(texts::outOfRange));
  EXPECT_EQ(cells()[0], (Row{"1", "10"}));
  select(0);
  // The bad value sits in the box that gets no Enter, yet the correction is still refused.
  box("EDIT5").setText("1.23456");  // typed without Enter
  enter("EDIT6", "11");
  EXPECT_EQ(fakes.messages.shown.at(1).text, text::toSjis(texts::tooManyDecimals));
  EXPECT_EQ(cells()[0], (Row{"1", "10"}));
  EXPECT_EQ(data().modifiedCount.value(), 1);
}

TEST_F(PairMode, DeletingTheOnlyRowStartsAgainAtRowOne) {
  enter("EDIT5", "3");
  enter("EDIT6", "5");
  // A double click deletes the row after a message captioned "delete". With the list empty, the
  // next pair goes into row 1.
  list().userDoubleClick(0);
  EXPECT_EQ(fakes.messages.shown.at(0).caption, "delete");
  EXPECT_EQ(list().count(), 0);
  enter("EDIT5", "7");
  enter("EDIT6", "9");
  EXPECT_EQ(cells(), (Cells{{"7", "9"}}));
}

TEST_F(PairMode, ADeletionGivesUpAWaitingHalf) {
  fill({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  enter("EDIT6", "40");  // waits for its A value
  // The deletion drops the waiting B of 40, so the next A waits for a new B.
  list().userDoubleClick(0);
  EXPECT_EQ(cells(), (Cells{{"2", "20"}, {"3", "30"}}));
  enter("EDIT5", "4");  // waits for its B value
  EXPECT_EQ(list().count(), 2);
  enter("EDIT6", "41");
  EXPECT_EQ(cells(), (Cells{{"2", "20"}, {"3", "30"}, {"4", "41"}}));
}

TEST_F(PairMode, AModeSwitchGivesUpAWaitingHalf) {
  enter("EDIT5", "3");  // waits for its B value
  // Switching to group mode and back drops the waiting A of 3, so B = 5 waits and later pairs with
  // 6.
  form().checkBox("CHECK2").userClick();
  form().checkBox("CHECK1").userClick();
  ASSERT_EQ(parvia->inputMode(), InputMode::Pair);
  enter("EDIT6", "5");
  EXPECT_EQ(list().count(), 0);
  enter("EDIT5", "6");
  EXPECT_EQ(cells(), (Cells{{"6", "5"}}));
}

TEST_F(PairMode, AfterTheOnlyRowWentAndTheModeChangedNoHalfComesBack) {
  enter("EDIT5", "3");
  enter("EDIT6", "5");
  enter("EDIT5", "1");  // waits for its B value
  list().userDoubleClick(0);
  ASSERT_EQ(list().count(), 0);
  // Neither the deletion nor the switch to group mode brings back the waiting A of 1: in group
  // mode, 8 fills row 1's A.
  form().checkBox("CHECK2").userClick();
  ASSERT_EQ(parvia->inputMode(), InputMode::Group);
  enter("EDIT5", "8");
  EXPECT_EQ(cells(), (Cells{{"8", ""}}));
}

TEST_F(PairMode, AFullListRefusesEveryValue) {
  // A list of 40000 rows refuses every new value, and also a correction of a selected row, with
  // "data full", and keeps the list as it was.
  fill(Cells(40000, {"1", "2"}));
  for (const char* name : {"EDIT5", "EDIT6"}) {
    fakes.messages.shown.clear();
    enter(name, "3");
    ASSERT_FALSE(fakes.messages.shown.empty()) << name;
    EXPECT_EQ(fakes.messages.shown[0].caption, "data full") << name;
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::dataFull)) << name;
    EXPECT_EQ(list().count(), 40000) << name;
  }
  select(3);
  fakes.messages.shown.clear();
  enter("EDIT5", "3");
  EXPECT_EQ(fakes.messages.shown.at(0).caption, "data full");
  EXPECT_EQ(cells()[3], (Row{"1", "2"}));
}

// Each box keeps its own row position. A fills rows 1 to 5 and grows the list. B then starts again
// at row 1 and adds a row only with its sixth value, so 11 values give a modification count of 11.
TEST_F(GroupMode, EachGroupFillsItsRowsFromTheTopAndTheListGrowsOnlyPastItsEnd) {
  for (const char* v : {"1", "2", "3", "4", "5"}) enter("EDIT5", v);
  EXPECT_EQ(list().count(), 5);
  EXPECT_EQ(data().countA, 5);
  EXPECT_TRUE(box("EDIT5").hasFocus());
  EXPECT_EQ(box("EDIT2").text(), "6");

  enter("EDIT6", "10");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}}));
  EXPECT_EQ(box("EDIT2").text(), "2");
  EXPECT_TRUE(box("EDIT6").hasFocus());
  for (const char* v : {"20", "30", "40", "50"}) enter("EDIT6", v);
  EXPECT_EQ(list().count(), 5);
  enter("EDIT6", "60");
  EXPECT_EQ(cells().back(), (Row{"", "60"}));
  EXPECT_EQ(list().count(), 6);
  EXPECT_EQ(data().countA, 5);
  EXPECT_EQ(data().countB, 6);
  EXPECT_EQ(data().modifiedCount.value(), 11);
}

TEST_F(GroupMode, FocusOnABoxEmptiesTheOtherAndShowsTheGroupsNextRow) {
  fill({{"1", "10"}, {"2", ""}, {"3", ""}});
  box("EDIT5").setText("9");
  // Moving focus to B empties A's text that got no Enter. EDIT2 shows 2, the first row whose B is
  // empty.
  box("EDIT6").setFocus();
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_EQ(box("EDIT2").text(), "2");
  // A list longer than the group keeps its rows.
  enter("EDIT6", "20");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"2", "20"}, {"3", ""}}));
}

// The workbench's commands rebuild the list from the counts: whatever entry
// did last, a clear keeps every value of the other group and adds no row.
TEST_F(GroupMode, ARefusedValueLeavesTheCountsAtTheListsLastValues) {
  for (const char* v : {"1", "2", "3"}) enter("EDIT5", v);
  for (const char* v : {"10", "20", "30"}) enter("EDIT6", v);
  // A correction on row 2 rewrites both cells from the boxes, so the emptied B box clears that
  // row's B.
  select(1);
  box("EDIT6").setText("");  // emptied without Enter
  enter("EDIT5", "2");
  ASSERT_EQ(cells(), (Cells{{"1", "10"}, {"2", ""}, {"3", "30"}}));
  enter("EDIT6", "1.23456");  // refused
  enter("EDIT6", "");         // a beep
  // As the expected cells show, BUTTON9 empties every A cell, while each B value stays in its own
  // row.
  form().button("BUTTON9").userClick();
  EXPECT_EQ(cells(), (Cells{{"", "10"}, {"", ""}, {"", "30"}}));
}

TEST_F(PairMode, ADeletionLeavesTheCountsAtTheListsLastValues) {
  fill({{"1", "10"}, {"2", "20"}});
  // Deleting the first of two rows leaves one row, and both counts go down to 1.
  list().userDoubleClick(0);
  EXPECT_EQ(data().countA, 1);
  EXPECT_EQ(data().countB, 1);
  form().button("BUTTON9").userClick();
  EXPECT_EQ(cells(), (Cells{{"", "20"}}));
}
