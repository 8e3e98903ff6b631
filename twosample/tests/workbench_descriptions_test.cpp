/*
 * Tests the title and description boxes. Enter trims the text and moves the focus from EDIT10 to
 * EDIT8 to EDIT9 and back to EDIT10, and each description becomes its column's header. The input
 * method is on only in these text boxes, not in the value box EDIT5 or on the form itself.
 */
#include "twosample/tests/host_fixture.hpp"

using namespace morvane;
using namespace morvane::twosample::testing;

using Descriptions = HostTest;

TEST_F(Descriptions, EnterLeadsAroundTheBoxesAndTheDescriptionsHeadTheColumns) {
  box("EDIT10").setFocus();
  box("EDIT10").setText("DEF ");  // the caret stays in front of it
  box("EDIT10").userType(" ABC");
  box("EDIT10").userType("\r\n");
  EXPECT_EQ(box("EDIT10").text(), "ABCDEF");
  EXPECT_TRUE(box("EDIT8").hasFocus());
  EXPECT_TRUE(form().inputMethod());

  box("EDIT8").userType(" 薬Ａ "_sj);
  box("EDIT8").userType("\r\n");
  EXPECT_EQ(box("EDIT8").text(), "薬Ａ"_sj);
  EXPECT_EQ(box("EDIT3").text(), "薬Ａ"_sj);
  EXPECT_TRUE(box("EDIT9").hasFocus());

  box("EDIT9").userType("\r\n");
  EXPECT_EQ(box("EDIT4").text(), "  B group");
  EXPECT_TRUE(box("EDIT10").hasFocus());
  // Three Enters make three modifications.
  EXPECT_EQ(data().modifiedCount.value(), 3);

  // Emptied, the description gives its column the default header again.
  box("EDIT8").setText("   ");
  // The blanks are trimmed away, so this Enter leaves an empty description.
  enter("EDIT8", "");
  EXPECT_EQ(box("EDIT3").text(), "  A group");
  EXPECT_EQ(data().modifiedCount.value(), 4);
}

TEST_F(Descriptions, TheInputMethodComposesOnlyInTheTextBoxes) {
  box("EDIT8").setFocus();
  EXPECT_TRUE(form().inputMethod());
  box("EDIT5").setFocus();
  EXPECT_FALSE(form().inputMethod());
  box("EDIT10").setFocus();
  EXPECT_TRUE(form().inputMethod());
  form().userClick();
  EXPECT_FALSE(form().inputMethod());
}
