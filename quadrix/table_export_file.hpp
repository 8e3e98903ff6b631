#pragma once
// The export of a 2x2 table for a spreadsheet: eleven lines of code page 932
// text ended by CR LF, cells joined by commas, F the filler cell of six
// blanks:
//   lines 1-4, 8, 9: F,F,F,F,F
//   line 5: F,F,factor alpha,factor beta,F
//   line 6: F,group A,a,b,F
//   line 7: F,group B,c,d,F
//   line 10: F,title
//   line 11: F,F,(test title)
// Every text goes through the suite's spreadsheet-cell rule. Plain C++.

#include "quadrix/table_data_file.hpp"

namespace morvane::quadrix {

// The fields as the table holds them (trimmed); empty names take their
// default names here.
Sjis writeTableExportFile(const TableFields& fields);

}  // namespace morvane::quadrix
