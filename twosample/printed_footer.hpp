#pragma once
// The footer of a printed results page: the data set's title and group
// descriptions, and the data file's name when there is one.

#include "ui/print_device.hpp"

namespace morvane::twosample {

// The texts as they stand in their boxes; trimmed here.
void PrintResultsFooter(ui::PrintDevice& printer, const text::Sjis& title, const text::Sjis& descriptionA,
                        const text::Sjis& descriptionB, const text::Sjis& baseName);

}  // namespace morvane::twosample
