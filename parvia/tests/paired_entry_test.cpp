#include "parvia/tests/parvia_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::parvia;
using namespace morvane::parvia::testing;
namespace texts = morvane::twosample::texts;

namespace {
using Row = std::pair<std::string, std::string>;
}

class PairMode : public ParviaTest {
 protected:
  void SetUp() override {
    ParviaTest::SetUp();
    startInMode("0");
  }
};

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
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(box("EDIT5").text(), "3");
  EXPECT_TRUE(box("EDIT6").hasFocus());
  EXPECT_EQ(box("EDIT2").text(), "1");
  EXPECT_EQ(data().valuesA[1], "3");
  EXPECT_EQ(data().modifiedCount.value(), 0);

  enter("EDIT6", "5");
  EXPECT_EQ(cells(), (Cells{{"3", "5"}}));
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_TRUE(box("EDIT6").text().empty());
  EXPECT_TRUE(box("EDIT5").hasFocus());
  EXPECT_EQ(box("EDIT2").text(), "2");
  EXPECT_EQ(data().modifiedCount.value(), 1);

  // B first works the same way round.
  enter("EDIT6", "8");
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

TEST_F(PairMode, AWaitingHalfSurvivesTheEmptyingOfItsBox) {
  for (const char* how : {"window click", "deselect button"}) {
    enter("EDIT5", "3");
    if (std::string(how) == "window click") {
      form().userClick();
    } else {
      form().button("BUTTON2").userClick();
    }
    EXPECT_TRUE(box("EDIT5").text().empty()) << how;
    enter("EDIT6", "5");
    EXPECT_EQ(cells().back(), (Row{"3", "5"})) << how;
  }
  EXPECT_EQ(list().count(), 2);
}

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
  enter("EDIT5", "   ");
  EXPECT_EQ(fakes.bell.beeps, 1);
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
  enter("EDIT5", "5");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"5", "21"}, {"3", "30"}}));
  EXPECT_EQ(list().selectedRow(), -1);
  EXPECT_EQ(box("EDIT2").text(), "  No.");
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_TRUE(parvia->canvas().ops().empty());

  // Above the range also as a correction, in either box.
  select(0);
  enter("EDIT6", "1000000000");
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(texts::outOfRange));
  EXPECT_EQ(cells()[0], (Row{"1", "10"}));
  select(0);
  box("EDIT5").setText("1.23456");  // typed without Enter
  enter("EDIT6", "11");
  EXPECT_EQ(fakes.messages.shown.at(1).text, text::toSjis(texts::tooManyDecimals));
  EXPECT_EQ(cells()[0], (Row{"1", "10"}));
  EXPECT_EQ(data().modifiedCount.value(), 1);
}

TEST_F(PairMode, DeletingTheOnlyRowStartsAgainAtRowOne) {
  enter("EDIT5", "3");
  enter("EDIT6", "5");
  list().userDoubleClick(0);
  EXPECT_EQ(fakes.messages.shown.at(0).caption, "delete");
  EXPECT_EQ(list().count(), 0);
  enter("EDIT5", "7");
  enter("EDIT6", "9");
  EXPECT_EQ(cells(), (Cells{{"7", "9"}}));
}

TEST_F(PairMode, AWaitingHalfMovesUpWithTheRowsAfterADeletion) {
  fill({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  enter("EDIT6", "40");  // waits for its A value
  list().userDoubleClick(0);
  EXPECT_EQ(cells(), (Cells{{"2", "20"}, {"3", "30"}}));
  EXPECT_EQ(data().valuesB[3], "40");
  EXPECT_TRUE(data().valuesB[4].empty());
  enter("EDIT5", "4");
  EXPECT_EQ(cells(), (Cells{{"2", "20"}, {"3", "30"}, {"4", "40"}}));
  // Nothing left over completes the next row by itself.
  enter("EDIT5", "5");
  EXPECT_EQ(list().count(), 3);
}

TEST_F(PairMode, AFullListRefusesEveryValue) {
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
  box("EDIT6").setFocus();
  EXPECT_TRUE(box("EDIT5").text().empty());
  EXPECT_EQ(box("EDIT2").text(), "2");
  // A list longer than the group keeps its rows.
  enter("EDIT6", "20");
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"2", "20"}, {"3", ""}}));
}
