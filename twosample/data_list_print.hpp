#pragma once
// The data list on paper: 240 lines a page in four blocks of 60, each line
// the index and the values of both groups side by side, under a header with
// the program's title, the data set's title and descriptions, the page
// number and the column heads, and above a footer with the file name and the
// date and time of printing.

#include <functional>

#include "twosample/data_set.hpp"
#include "ui/print_device.hpp"

namespace morvane::twosample {

// Lines on a page, lines in a block.
inline constexpr int dataListPageLines = 240;
inline constexpr int dataListBlockLines = 60;

// What the header and footer of every page show; the texts trimmed.
struct DataListHeader {
  Sjis testTitle;
  double testTitleX = 0;  // the program's title is set at (testTitleX, 1)
  Sjis columnHeads;
  Sjis title, descriptionA, descriptionB, baseName;
};

// One value line: a blank, the index right-aligned in 5 places, two blanks,
// then each group's value right-aligned in 10 places after a blank. A value
// of 10 bytes, the most a value may hold, is printed whole.
Sjis DataListPrintLine(int index, const Sjis& valueA, const Sjis& valueB);

// The local date and time as "YYYY/MM/DD(hh:mm:ss)".
Sjis localDateAndTime();

// The pages of the first max(countA, countB) lines, on a job whose first
// page is started; the last page is left for the caller to end.
// `dateAndTime` is asked anew for every page.
void DrawDataListPages(ui::PrintDevice& printer, const DataListHeader& header, const DataSet& data,
                       const std::function<Sjis()>& dateAndTime = localDateAndTime);

}  // namespace morvane::twosample
