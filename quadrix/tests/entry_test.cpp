/*
 * Drives the Quadrix window through the shared QuadrixTest fixture: each test calls start(), then
 * clicks, types, pastes and presses buttons, and checks box texts, focus, selection, the input
 * method, the shown messages and the file's modifiedCount. A CR LF typed into a box acts as Enter,
 * which confirms the box and moves the focus along a ring of boxes; text without it changes only
 * the box. fakes.messages records every message box shown and answers questions from its queued
 * answers in order.
 */
#include "quadrix/tests/quadrix_fixture.hpp"

using namespace morvane;
using namespace morvane::quadrix::testing;
using ui::Answer;

namespace {

// Adds nothing to QuadrixTest; it only groups these tests.
class Entry : public QuadrixTest {};

}  // namespace

TEST_F(Entry, AnAcceptedCountEmptiesTotalsAndResultAndMovesToTheNextCount) {
  start();
  // Filled beforehand so the test can see an accepted count empty it.
  box("EDIT21").setText("99"_sj);
  box("EDIT11").userClick();
  // The blanks around 12 are dropped from the box, and one accepted count raises modifiedCount to
  // exactly 1.
  box("EDIT11").userType(" 12 \r\n"_sj);
  EXPECT_EQ(box("EDIT11").text(), "12"_sj);
  EXPECT_TRUE(box("EDIT21").text().empty());
  EXPECT_TRUE(box("EDIT12").hasFocus());
  EXPECT_EQ(quadrix->state().file.modifiedCount.value(), 1);
  EXPECT_TRUE(fakes.messages.shown.empty());

  // The ring of counts closes at a.
  box("EDIT14").userClick();
  box("EDIT14").userType("4\r\n"_sj);
  EXPECT_TRUE(box("EDIT11").hasFocus());
}

TEST_F(Entry, ARefusedCountIsEmptiedWithItsMessageAndKeepsTheFocus) {
  struct Case {
    const char* typed;
    std::string message;
  };
  // The first five are refused as no positive whole number, the comma and TAB texts among them;
  // the last two are out of range, one by value and one by its eleven bytes holding the value 1.
  const Case cases[] = {
      {"12.0", "入力できるデータは正の整数のみです。   　    "},
      {"-3", "入力できるデータは正の整数のみです。   　    "},
      // Shown as one number and counted as another, or saved longer than typed.
      {"1,234", "入力できるデータは正の整数のみです。   　    "},
      {"123456789,", "入力できるデータは正の整数のみです。   　    "},
      {"5\t6", "入力できるデータは正の整数のみです。   　    "},
      {"1000000000", "本プログラムで扱える範囲を超えています。         "},
      {"00000000001", "本プログラムで扱える範囲を超えています。         "},
  };
  start();
  // Every refused count still raises modifiedCount by one, so after the n-th case it equals n.
  int changes = 0;
  for (const auto& c : cases) {
    // Cleared for each case so that exactly one message per refusal is checked.
    fakes.messages.shown.clear();
    box("EDIT12").userClick();
    // The typed text goes through text::toSjis into the box's encoding, and the CR LF makes it an
    // Enter.
    box("EDIT12").userType(text::toSjis(c.typed) + "\r\n");
    ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(fakes.messages.shown[0].caption, "bad data"_sj);
    EXPECT_EQ(fakes.messages.shown[0].text, text::toSjis(c.message));
    EXPECT_TRUE(box("EDIT12").text().empty());
    EXPECT_TRUE(box("EDIT12").hasFocus());
    EXPECT_EQ(quadrix->state().file.modifiedCount.value(), ++changes);
  }
}

// Cells copied from a spreadsheet and pasted into a count box never run
// together into one number: the box takes the first line, which Enter
// confirms and the calculation counts as shown.
TEST_F(Entry, APastedColumnGivesACountBoxItsFirstLine) {
  start();
  for (const char* b : {"EDIT11", "EDIT12", "EDIT13", "EDIT14"}) {
    box(b).userClick();
    // Three lines pasted at once: the box keeps only the first, so the cells never join into
    // 123456.
    box(b).userPaste("12\r\n34\r\n56\r\n");
    EXPECT_EQ(box(b).text(), "12") << b;
    // Enter confirms the pasted 12 unchanged, and no message is shown for any of the four boxes.
    box(b).userType("\r\n");
    EXPECT_EQ(box(b).text(), "12") << b;
  }
  EXPECT_TRUE(fakes.messages.shown.empty());
  press("BUTTON3");
  // All four counts are 12, so a plus b is 12 + 12 = 24.
  EXPECT_EQ(box("EDIT19").text(), "24");  // the row total of a and b
  EXPECT_EQ(quadrix->state().lastCalculation, quadrix::CalculationEnd::Completed);
}

TEST_F(Entry, TypingWithoutEnterChangesNothingButTheBox) {
  start();
  box("EDIT2").userClick();
  // With no Enter, the label EDIT7 keeps its default and nothing counts as modified.
  box("EDIT2").userType("男性"_sj);
  EXPECT_EQ(box("EDIT7").text(), "    A group"_sj);
  EXPECT_EQ(quadrix->state().file.modifiedCount.value(), 0);
}

TEST_F(Entry, ANameFollowsIntoItsLabelOrGivesItsDefaultAndEnterWalksTheRing) {
  start();
  box("EDIT2").userClick();
  // The box keeps both halves as one name, the label follows it, and the focus moves to EDIT3.
  box("EDIT2").userType("男\r\n性"_sj);  // Enter in the middle joins the halves
  EXPECT_EQ(box("EDIT2").text(), "男性"_sj);
  EXPECT_EQ(box("EDIT7").text(), "男性"_sj);
  EXPECT_TRUE(box("EDIT3").hasFocus());

  box("EDIT2").userClick();
  box("EDIT2").setText({});
  // Blanks of either width alone empty the box and put the label back to its default.
  box("EDIT2").userType(" 　 \r\n"_sj);
  EXPECT_TRUE(box("EDIT2").text().empty());
  EXPECT_EQ(box("EDIT7").text(), "    A group"_sj);

  box("EDIT5").userClick();
  box("EDIT5").userType("β\r\n"_sj);
  // Enter in EDIT5 wraps the focus to EDIT1; the three confirmed names leave modifiedCount at 3.
  EXPECT_TRUE(box("EDIT1").hasFocus());
  EXPECT_EQ(box("EDIT10").text(), "β"_sj);
  EXPECT_EQ(quadrix->state().file.modifiedCount.value(), 3);
}

TEST_F(Entry, ANewTableOfEmptyFieldsOnlyStartsTheEntry) {
  start();
  // With every field empty, no question is asked: only an OK message, then the focus goes to the
  // first count box.
  press("BUTTON7");
  ASSERT_EQ(fakes.messages.shown.size(), 1u);
  EXPECT_EQ(fakes.messages.shown[0].text, " \r\nデータ入力を行います。  \r\n "_sj);
  EXPECT_EQ(fakes.messages.shown[0].buttons, ui::Buttons::Ok);
  EXPECT_TRUE(box("EDIT11").hasFocus());
}

TEST_F(Entry, ANewTableIsAskedForWheneverAFieldHoldsTextAndYesClearsEverything) {
  start();
  // A table whose counts add up to 0 still holds a title worth asking about.
  box("EDIT1").setText("調査"_sj);
  setCounts({"0", "0", "0", "0"});
  box("EDIT7").setText("男性"_sj);
  quadrix->state().file.baseName = "DATA"_sj;
  // Set to 4 so that the Yes below can be seen resetting it to 0.
  quadrix->state().file.modifiedCount.set(4);

  // No keeps the table; the question offers Yes and No whether or not it is kept.
  fakes.messages.answers = {Answer::No};
  press("BUTTON7");
  EXPECT_EQ(fakes.messages.shown.back().buttons, ui::Buttons::YesNo);
  EXPECT_EQ(box("EDIT1").text(), "調査"_sj);

  fakes.messages.answers = {Answer::Yes};
  press("BUTTON7");
  // Yes empties the title, the counts, EDIT8 and EDIT32, puts the label back to its default and
  // forgets the base name.
  for (const char* name : {"EDIT1", "EDIT11", "EDIT14", "EDIT8", "EDIT32"}) EXPECT_TRUE(box(name).text().empty());
  EXPECT_EQ(box("EDIT7").text(), "    A group"_sj);
  EXPECT_TRUE(quadrix->state().file.baseName.empty());
  EXPECT_EQ(quadrix->state().file.modifiedCount.value(), 0);
}

TEST_F(Entry, FocusSetsTheInputMethodAndLeavesOnlyTheFocusedBoxSelected) {
  start();
  setCounts({"11", "22", "33", "44"});
  box("EDIT32").setText("remark"_sj);
  box("EDIT11").setFocus();
  // A count box turns the input method off; EDIT32 and the name box EDIT2 turn it on.
  EXPECT_FALSE(form().inputMethod());
  EXPECT_TRUE(box("EDIT11").hasSelection());
  box("EDIT12").setFocus();
  EXPECT_TRUE(box("EDIT12").hasSelection());
  EXPECT_FALSE(box("EDIT11").hasSelection());
  box("EDIT32").setFocus();
  EXPECT_TRUE(form().inputMethod());
  EXPECT_TRUE(box("EDIT32").hasSelection());
  EXPECT_FALSE(box("EDIT12").hasSelection());
  box("EDIT2").setFocus();
  EXPECT_TRUE(form().inputMethod());
  EXPECT_FALSE(box("EDIT32").hasSelection());

  box("EDIT13").setFocus();
  // A click on the background drops the selection of the focused box.
  form().userClick();  // the window's background
  EXPECT_FALSE(box("EDIT13").hasSelection());
  press("BUTTON3");  // every button resets the entry state first
  EXPECT_FALSE(form().inputMethod());
  // After the press, neither the count boxes nor EDIT32 keep the focus.
  for (const char* b : {"EDIT11", "EDIT12", "EDIT13", "EDIT14", "EDIT32"}) EXPECT_FALSE(box(b).hasFocus()) << b;
}
