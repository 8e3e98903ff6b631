/*
 * Applies the entry rules in a fixed order and returns the first decision reached: store, beep or
 * refuse. groupFull is tested before the empty check, so a full group refuses even an empty text.
 * noRoomForValue comes after it, so an empty correction can still erase a cell.
 */
#include "twosample/entry_decision.hpp"

#include "twosample/entry_value_rules.hpp"
#include "twosample/workbench_texts.hpp"

namespace morvane::twosample {

namespace {
// A refusal carries only its message. The value stays empty.
EntryDecision refuse(const char* caption, const char* text) {
  EntryDecision decision;
  decision.action = EntryDecision::Action::Refuse;
  decision.refusal = {caption, text};
  return decision;
}
EntryDecision dataFull() { return refuse(texts::dataFullCaption, texts::dataFull); }
EntryDecision badData(const char* text) { return refuse(texts::badDataCaption, text); }
}  // namespace

EntryDecision EntryValueRules(const Sjis& typed, EntryKind kind, bool groupFull, bool noRoomForValue) {
  if (groupFull) return dataFull();
  if (typed.empty()) {
    EntryDecision decision;
    decision.action = kind == EntryKind::NewValue ? EntryDecision::Action::Beep : EntryDecision::Action::Store;
    return decision;
  }
  if (noRoomForValue) return dataFull();
  if (holdsSeparator(typed)) return badData(texts::outOfRange);
  // The value is normalized before the limits are checked, so "0.00000" becomes "0" and passes the
  // decimals check.
  Sjis value = zeroNormalized(typed);
  switch (checkValueLimits(value)) {
    case ValueLimit::TooLong:
    case ValueLimit::TooLarge:
      return badData(texts::outOfRange);
    case ValueLimit::TooManyDecimals:
      return badData(texts::tooManyDecimals);
    case ValueLimit::Ok:
      break;
  }
  EntryDecision decision;
  decision.value = std::move(value);
  return decision;
}

}  // namespace morvane::twosample
