#pragma once
// The folders of the suite under the working directory, which every program
// makes when they are missing, and the version file that the menu writes and
// the programs read.

#include <string_view>

#include "ui/text/sjis.hpp"

namespace morvane::suite {

// Makes the folder when no folder of that name exists; raises the error of
// its cause when it cannot (a file of that name among them).
void makeFolderWhenMissing(const char* name);

// Every missing folder of the suite, in order; `leftOut` names a folder the
// program does not make ("Dualx_DAT" in Parvia). The first that cannot be
// made raises its error.
void makeSuiteFolders(std::string_view leftOut = {});

// The suite version from the first 50 bytes of the version file, trimmed;
// "1.00" when the file is missing or empty. A file shorter than a record
// still gives the bytes it has, so that start-up always goes on.
text::Sjis readSuiteVersion();

// Record 1 of the version file: the version left-aligned in a 50-byte
// blank-padded field, then zero bytes to the record's end.
text::Sjis versionRecord(const text::Sjis& version);
void writeVersionFile(const text::Sjis& version);

}  // namespace morvane::suite
