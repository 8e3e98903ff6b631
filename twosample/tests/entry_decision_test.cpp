/*
 * Both tests are tables of typed texts run through the entry rules. EntryValueRules takes the
 * text, whether it is a new value or a correction, and two room flags. It returns an action that
 * carries a value to store or a refusal with a text and a caption. EnterCommit yields a value only
 * once the text holds a line break; until then the user is still typing.
 */
#include "twosample/entry_decision.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "twosample/enter_commit.hpp"
#include "twosample/workbench_texts.hpp"

using namespace morvane::twosample;
using Action = EntryDecision::Action;

TEST(EntryValueRules, DecidesEachTypedValueInOrder) {
  struct Case {
    const char* typed;
    EntryKind kind;
    bool full, noRoom;
    Action action;
    const char* stored;   // Store
    const char* message;  // Refuse
  };
  constexpr auto New = EntryKind::NewValue;
  constexpr auto Fix = EntryKind::Correction;
  // Read together, the rows fix the order of the checks. A full list refuses each case here, even
  // an empty correction. A lack of room refuses a correction only when it is not empty. An empty
  // new value beeps. Separators and out-of-range numbers are refused with outOfRange. Text that
  // reads as no number, or as zero, is stored as "0" before its length is weighed. A text such as
  // "1.2.3456" is stored as typed.
  const Case cases[] = {
      {"12.5", New, false, false, Action::Store, "12.5", nullptr},
      {"1234567890", New, false, false, Action::Refuse, nullptr, texts::outOfRange},  // 10 bytes, too large
      {"-999999999", New, false, false, Action::Store, "-999999999", nullptr},
      {"999999999", Fix, false, false, Action::Store, "999999999", nullptr},
      {"12345678901", New, false, false, Action::Refuse, nullptr, texts::outOfRange},
      {"1000000000", Fix, false, false, Action::Refuse, nullptr, texts::outOfRange},
      {"1.2345", New, false, false, Action::Store, "1.2345", nullptr},
      {"1.23456", New, false, false, Action::Refuse, nullptr, texts::tooManyDecimals},
      {"1.2.3456", New, false, false, Action::Store, "1.2.3456", nullptr},
      {"abc", New, false, false, Action::Store, "0", nullptr},
      {"abcdefghijkl", New, false, false, Action::Store, "0", nullptr},  // zero before length
      {"-0.00", Fix, false, false, Action::Store, "0", nullptr},
      {"1,5", New, false, false, Action::Refuse, nullptr, texts::outOfRange},
      {"a,b", Fix, false, false, Action::Refuse, nullptr, texts::outOfRange},
      {"1\t5", New, false, false, Action::Refuse, nullptr, texts::outOfRange},
      {"", New, false, false, Action::Beep, nullptr, nullptr},
      {"", Fix, false, true, Action::Store, "", nullptr},  // erasing needs no room
      {"", New, true, false, Action::Refuse, nullptr, texts::dataFull},
      {"5", New, true, false, Action::Refuse, nullptr, texts::dataFull},
      {"", Fix, true, false, Action::Refuse, nullptr, texts::dataFull},
      {"5", Fix, false, true, Action::Refuse, nullptr, texts::dataFull},
  };
  for (const auto& c : cases) {
    const auto d = EntryValueRules(c.typed, c.kind, c.full, c.noRoom);
    EXPECT_EQ(d.action, c.action) << c.typed;
    if (c.stored) {
      EXPECT_EQ(d.value, c.stored) << c.typed;
    }
    if (c.message) {
      EXPECT_STREQ(d.refusal.text, c.message) << c.typed;
      // The caption follows the refusal text: the data-full text gets "data full", and every other
      // refusal gets "bad data".
      const bool full = std::string_view(c.message) == texts::dataFull;
      EXPECT_STREQ(d.refusal.caption, full ? "data full" : "bad data") << c.typed;
    }
  }
}

TEST(EnterCommit, ActsOnlyOnALineBreakAndJoinsTheTextAroundIt) {
  struct Case {
    const char* text;
    const char* committed;  // none: still typing
  };
  // The blanks trimmed include the double-byte blank "\x81\x40" as well as spaces. Only the first
  // line break is removed, and the text on either side of it is joined.
  const Case cases[] = {
      {"12", nullptr},
      {"12\r\n", "12"},
      {"  12 \r\n", "12"},
      {"\r\n", ""},
      {"\x81\x40"
       "1\x81\x40\r\n",
       "1"},
      // Enter pressed with the caret inside the text.
      {"ABC\r\nDEF", "ABCDEF"},
      {"12\r\n345", "12345"},
      {" 12\r\n34 ", "1234"},
      // A pasted text of several lines: what follows the second break goes.
      {"5\r\n6\r\n", "56"},
      {"1\r\n2\r\n3", "12"},
  };
  for (const auto& c : cases) {
    const auto committed = EnterCommit(c.text);
    // The result has a value exactly when the text contains a line break.
    ASSERT_EQ(committed.has_value(), c.committed != nullptr) << c.text;
    if (c.committed) {
      EXPECT_EQ(*committed, c.committed) << c.text;
    }
  }
}
