#pragma once
// How the user types the data: a pair at a time (A, then B of the same row)
// or one group after the other. The choice is kept in the state file
// "SYS_F/NYUURYOKU": record 1 of 256 bytes begins with a 20-byte field
// holding "0" (pairs) or "1" (groups), left-aligned and blank-padded.

#include <filesystem>

#include "ui/text/sjis.hpp"

namespace morvane::parvia {

using text::Sjis;

enum class InputMode { Pair, Group };

inline constexpr const char* inputModeFile = "SYS_F/NYUURYOKU";

// The mode a stored field stands for. An empty field (an empty or new file)
// means pairs, as does any field that reads as the number 0; a positive,
// negative or non-numeric field means groups.
InputMode inputModeOf(const Sjis& field);
// The field's text for the mode: "0" or "1".
Sjis inputModeText(InputMode mode);

// Reads the mode, creating the file empty when it is missing. A file that
// cannot be made or read raises its run-time error.
InputMode readInputMode(const std::filesystem::path& file = inputModeFile);
void writeInputMode(InputMode mode, const std::filesystem::path& file = inputModeFile);

}  // namespace morvane::parvia
