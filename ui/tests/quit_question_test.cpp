/*
 * Checks that askQuit shows one Yes/No question with a question icon, a fixed text, and a caption
 * made of a fixed prefix and the program name, and that it returns the scripted answers in order.
 */
#include "ui/quit_question.hpp"

#include <gtest/gtest.h>

#include "ui/testing/fake_services.hpp"

using namespace morvane::ui;

TEST(QuitQuestion, AsksYesNoWithTheProgramInTheCaption) {
  fake::FakeServices fakes;
  // The fake hands out these answers in order, one for each box shown.
  fakes.messages.answers = {Answer::No, Answer::Yes};
  EXPECT_EQ(askQuit("２×２分割表の検定"_sj), Answer::No);
  EXPECT_EQ(askQuit("The Morvane ver.1.06"), Answer::Yes);
  ASSERT_EQ(fakes.messages.shown.size(), 2u);
  const auto& asked = fakes.messages.shown[0];
  EXPECT_EQ(asked.caption, "終了 ･･････ ２×２分割表の検定"_sj);
  EXPECT_EQ(asked.text, "  プログラムを終了します。　よろしいですか？  　　　     "_sj);
  EXPECT_EQ(asked.buttons, Buttons::YesNo);
  EXPECT_EQ(asked.icon, Icon::Question);
  // The half-width dots are one byte each in code page 932.
  EXPECT_EQ(fakes.messages.shown[1].caption, "\x8f\x49\x97\xb9 \xa5\xa5\xa5\xa5\xa5\xa5 The Morvane ver.1.06");
}
