/*
 * Turns a test label into the verdict words: verdictText gives the short result text,
 * isSignificant tells whether the label is one of the three levels, and verdictLines uses
 * isSignificant to choose between the significant and not-significant sentence lines.
 */
#include "quadrix/verdicts.hpp"

#include "quadrix/texts.hpp"

namespace morvane::quadrix {

using stats::TestLabel;

Sjis verdictText(TestLabel label) {
  switch (label) {
    case TestLabel::P05:
      return texts::verdict05;
    case TestLabel::P01:
      return texts::verdict01;
    case TestLabel::P001:
      return texts::verdict001;
    case TestLabel::NotSignificant:
    // Untestable is given the not-significant text, as is any value that falls out of the switch.
    case TestLabel::Untestable:
      break;
  }
  return texts::notSignificant;
}

bool isSignificant(TestLabel label) {
  return label == TestLabel::P05 || label == TestLabel::P01 || label == TestLabel::P001;
}

std::array<Sjis, 3> verdictLines(TestLabel label) {
  if (!isSignificant(label)) {
    return {text::toSjis(texts::notSignificantLines[0]), text::toSjis(texts::notSignificantLines[1]),
            text::toSjis(texts::notSignificantLines[2])};
  }
  // Any significant label other than P05 and P01 is P001 here, since isSignificant has already
  // excluded the rest.
  const char* level = label == TestLabel::P05   ? texts::level05
                      : label == TestLabel::P01 ? texts::level01
                                                : texts::level001;
  return {text::toSjis(level) + text::toSjis(texts::significantSentence), text::toSjis(texts::significantLines[0]),
          text::toSjis(texts::significantLines[1])};
}

}  // namespace morvane::quadrix
