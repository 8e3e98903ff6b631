/*
 * Tests how the host program's list loses rows. A double click on a row deletes it after a yes-no
 * question, BUTTON10 and BUTTON9 clear group B's and group A's cells, and BUTTON1 starts a new
 * data set after its own question. Each test fills the list through the fixture and queues answers
 * for the faked message boxes. It then checks the list, the value and staging arrays, the counts,
 * the modified counter and the focus together.
 */
#include "twosample/entry_value_rules.hpp"
#include "twosample/tests/host_fixture.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;
namespace texts = morvane::twosample::texts;

using Clearing = HostTest;

TEST_F(Clearing, DeletingARowMovesTheRowsBelowUp) {
  fill({{"1", "10"}, {"2", "20"}, {"3", "30"}});
  // Staging entries are set apart from the values to show that a deletion shifts the staging
  // arrays too: stagingB[3] ends up in stagingB[2].
  data().stagingA[2] = "2";
  data().stagingB[3] = "30";
  canvas().setRecording(true);
  // This deletes the second row; with no answer queued, the question lets the deletion go ahead.
  list().userDoubleClick(1);
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, "delete");
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::deleteQuestion));
  EXPECT_EQ(fakes.messages.shown[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(list().rows(),
            (std::vector<text::Sjis>{twosample::DataListLine(1, "1", "10"), twosample::DataListLine(2, "3", "30")}));
  // countA follows the rows closing up, from 3 to 2, while countB keeps its 3 although only two
  // rows remain.
  EXPECT_EQ(data().countA, 2);
  EXPECT_EQ(data().countB, 3);  // not a deletion's business
  EXPECT_EQ(data().stagingB[2], "30");
  // The slot that was last, index 3, is emptied in all four arrays after the shift.
  for (const auto* array : {&data().valuesA, &data().valuesB, &data().stagingA, &data().stagingB}) {
    EXPECT_TRUE((*array)[3].empty());
  }
  EXPECT_EQ(data().modifiedCount.value(), 1);
  EXPECT_TRUE(box("EDIT5").hasFocus());
  // The deletion changes the list and the arrays but draws nothing on the canvas.
  EXPECT_TRUE(canvas().ops().empty());
}

TEST_F(Clearing, ADeletionAnsweredNoOrWithoutASelectedRowKeepsTheRows) {
  fill({{"1", "10"}, {"2", "20"}});
  // countA is zeroed here, yet it is 2 again by the end, although neither attempt deletes a row.
  data().countA = 0;
  list().userSelect(0);
  fakes.messages.answers = {ui::Answer::No};
  list().userDoubleClick(0);
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"2", "20"}}));
  // Answering No also drops the selection and leaves the B box empty.
  EXPECT_EQ(list().selectedRow(), -1);
  EXPECT_TRUE(box("EDIT6").text().empty());

  form().fire("LIST1_DBLCLICK");  // nothing selected
  // The count of messages is still one, because a double click with no selected row asks nothing.
  EXPECT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(data().countA, 2);
  EXPECT_EQ(data().modifiedCount.value(), 0);
}

TEST_F(Clearing, DeletingTheOnlyRowLeavesNothingBehind) {
  fill({{"1", "10"}});
  list().userDoubleClick(0);
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(data().countA, 0);
  // Unlike the deletion of a middle row above, deleting the only row leaves the modified counter
  // at 0.
  EXPECT_EQ(data().modifiedCount.value(), 0);
  // A value typed afterwards starts a fresh row 1 with an empty B cell, and group B has no last
  // filled row.
  enter("EDIT5", "4");
  ASSERT_GE(list().count(), 1);
  EXPECT_EQ(cells()[0], (std::pair<std::string, std::string>{"4", ""}));
  EXPECT_FALSE(twosample::LastFilledRow(list(), twosample::Group::B).has_value());
}

TEST_F(Clearing, ClearingAGroupKeepsTheOtherGroupsRows) {
  // Each of the four Enters counts as one modification; together with the clear, that makes the 5
  // checked below.
  enter("EDIT5", "1");
  enter("EDIT5", "2");
  enter("EDIT5", "3");
  enter("EDIT6", "10");
  form().button("BUTTON10").userClick();
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].caption, text::toSjis("データの消去"));
  EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(texts::clearQuestionB));
  // The rows stay because group A still has values in them; only the B cells are blanked.
  EXPECT_EQ(cells(), (Cells{{"1", ""}, {"2", ""}, {"3", ""}}));
  EXPECT_EQ(data().countB, 0);
  EXPECT_TRUE(data().valuesB[1].empty());
  EXPECT_EQ(data().modifiedCount.value(), 5);
  EXPECT_TRUE(atRest());

  // Nothing of B is left to clear: a notice, and the list stays.
  form().button("BUTTON10").userClick();
  EXPECT_EQ(fakes.messages.shown.back().text, text::toSjis(texts::clearNoticeB));
  EXPECT_EQ(list().count(), 3);

  // Clearing group A as well leaves no row with a value, so the list empties; the counter goes up
  // once more, to 6.
  form().button("BUTTON9").userClick();
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(data().countA, 0);
  EXPECT_EQ(data().modifiedCount.value(), 6);
}

TEST_F(Clearing, AClearAnsweredNoChangesNothing) {
  fill({{"1", "10"}, {"", "20"}});
  // A No to the clear question leaves the list, the arrays and the counter as they were.
  fakes.messages.answers = {ui::Answer::No};
  form().button("BUTTON9").userClick();
  EXPECT_EQ(cells(), (Cells{{"1", "10"}, {"", "20"}}));
  EXPECT_EQ(data().valuesA[1], "1");
  EXPECT_EQ(data().modifiedCount.value(), 0);
}

TEST_F(Clearing, ANewDataSetStartsFromNothingAfterItsQuestion) {
  // With an empty list only the notice, but the headers go back to default.
  box("EDIT10").setText("Title");
  box("EDIT3").setText("Men");
  form().button("BUTTON1").userClick();
  EXPECT_EQ(fakes.messages.shown.at(0).text, text::toSjis(texts::newDataNotice));
  // The title box keeps its text; only the column header returns to its default.
  EXPECT_EQ(box("EDIT10").text(), "Title");
  EXPECT_EQ(box("EDIT3").text(), "  A group");

  fill({{"1", "10"}});
  box("EDIT3").setText("Men");
  // The counter and file name are set so that the Yes below can be seen to reset them.
  data().modifiedCount.set(4);
  data().baseName = "old";
  fakes.messages.answers = {ui::Answer::No};
  form().button("BUTTON1").userClick();
  EXPECT_EQ(fakes.messages.shown.at(1).text, text::toSjis(texts::newDataQuestion));
  EXPECT_EQ(fakes.messages.shown.at(1).buttons, ui::Buttons::YesNo);
  EXPECT_EQ(list().count(), 1);
  EXPECT_EQ(box("EDIT10").text(), "Title");
  EXPECT_EQ(box("EDIT3").text(), "  A group");

  // Recording starts only for the Yes, so the drawing checked below comes from the reset alone.
  canvas().setRecording(true);
  // With no answer queued, the question lets the new data set go ahead.
  form().button("BUTTON1").userClick();
  EXPECT_EQ(list().count(), 0);
  EXPECT_EQ(data().countA + data().countB, 0);
  EXPECT_TRUE(data().valuesA[1].empty());
  EXPECT_TRUE(data().valuesB[1].empty());
  EXPECT_TRUE(data().baseName.empty());
  EXPECT_TRUE(box("EDIT10").text().empty());
  EXPECT_EQ(data().modifiedCount.value(), 0);
  EXPECT_TRUE(box("EDIT5").hasFocus());
  // The number column's header is reset along with the group headers.
  EXPECT_EQ(box("EDIT2").text(), "  No.");
  // The window is cleared, then the program's template and hints drawn.
  EXPECT_EQ(calls(), (std::vector<std::string>{"SAKUZU", "drawHintPanels"}));
  EXPECT_FALSE(canvas().ops().empty());
}
