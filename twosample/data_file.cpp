#include "twosample/data_file.hpp"

#include "twosample/value_limits.hpp"

namespace morvane::twosample {
namespace {

// The bytes 0x2C, 0x09, 0x0A and 0x0D are never the second byte of a
// double-byte character, so they can be replaced one by one.
Sjis fieldText(const Sjis& text) {
  Sjis out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == ',') {
      out += "\x81\x43";  // full-width comma
    } else if (c == '\r' || c == '\n' || c == '\t') {
      out += ' ';
    } else {
      out += c;
    }
  }
  return text::trim(out);
}

// A cell keeps its width: the row layout of the file depends on it.
Sjis cellSlice(const Sjis& row, std::size_t start, std::size_t width) {
  Sjis slice = text::fitBytes(text::midBytes(row, start, width), width);
  for (char& c : slice) {
    if (c == ',' || c == '\r' || c == '\n') c = ' ';
  }
  return slice;
}

void appendLine(Sjis& out, const Sjis& field1, const Sjis& field2) {
  out += field1;
  out += ',';
  out += field2;
  out += ", \r\n";
}

// Cuts a text into lines at LF, each without its CR.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  bool next(std::string_view& line) {
    if (position_ >= bytes_.size()) return false;
    const std::size_t end = std::min(bytes_.find('\n', position_), bytes_.size());
    line = bytes_.substr(position_, end - position_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position_ = end + 1;
    return true;
  }
  // True when nothing but blanks and line ends is left.
  bool onlyBlankLinesLeft() {
    std::string_view line;
    while (next(line)) {
      if (!text::trim(line).empty()) return false;
    }
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t position_ = 0;
};

struct Fields {
  bool enough = false;  // at least two fields
  Sjis first, second;   // trimmed
};

Fields firstTwoFields(std::string_view line) {
  const std::size_t comma = line.find(',');
  if (comma == std::string_view::npos) return {};
  const std::size_t secondEnd = std::min(line.find(',', comma + 1), line.size());
  return {true, text::trim(line.substr(0, comma)), text::trim(line.substr(comma + 1, secondEnd - comma - 1))};
}

std::size_t commas(std::string_view line) {
  std::size_t count = 0;
  for (const char c : line) count += c == ',' ? 1 : 0;
  return count;
}

// The tests of one data line, each over both values before the next test.
DataFileOutcome checkValues(Sjis& a, Sjis& b) {
  if (text::hasDoubleByte(a)) a.clear();
  if (text::hasDoubleByte(b)) b.clear();
  if (exceedsLength(a) || exceedsLength(b)) return DataFileOutcome::TooLong;
  if (exceedsSize(a) || exceedsSize(b)) return DataFileOutcome::TooLarge;
  if (exceedsDecimals(a) || exceedsDecimals(b)) return DataFileOutcome::TooManyDecimals;
  return DataFileOutcome::Ok;
}

// The header lines as the save writes the texts back ("title, , " and
// "A,B, "): they fit as well, so that every file that opens can be saved
// and opened again.
bool headerTextsFit(const DataFileContent& content) {
  return content.title.size() + 4 <= maxHeaderLineBytes &&
         content.descriptionA.size() + content.descriptionB.size() + 3 <= maxHeaderLineBytes;
}

DataFileContent refused(DataFileOutcome outcome) {
  DataFileContent content;
  content.outcome = outcome;
  return content;
}

// Lines between two reports of an unchanged square, so a long file is still
// cancelled at once.
constexpr std::size_t linesPerReport = 64;

}  // namespace

Sjis buildDataFile(const Sjis& title, const Sjis& descriptionA, const Sjis& descriptionB,
                   const std::vector<Sjis>& listRows) {
  Sjis out;
  out.reserve(64 + title.size() + descriptionA.size() + descriptionB.size() + listRows.size() * 31);
  appendLine(out, fieldText(title), " ");
  appendLine(out, fieldText(descriptionA), fieldText(descriptionB));
  for (const Sjis& row : listRows) appendLine(out, cellSlice(row, 9, 12), cellSlice(row, 22, 14));
  return out;
}

bool headerLinesFit(std::string_view fileStart) {
  LineReader lines(fileStart.substr(0, headerCheckBytes));
  std::string_view line;
  for (int header = 0; header < 2 && lines.next(line); ++header) {
    if (line.size() > maxHeaderLineBytes) return false;
  }
  return true;
}

DataFileContent readDataFile(std::string_view bytes, const ReadingProgress& progress) {
  // Text tools append an end-of-file byte to what they write: the file ends
  // before it.
  if (!bytes.empty() && bytes.back() == '\x1A') bytes.remove_suffix(1);
  if (!headerLinesFit(bytes)) return refused(DataFileOutcome::CanNotUse);
  LineReader lines(bytes);
  std::string_view titleLine;
  if (!lines.next(titleLine) || commas(text::trim(titleLine)) != 2) return refused(DataFileOutcome::CanNotUse);
  DataFileContent content;
  content.title = firstTwoFields(titleLine).first;

  const auto report = [&progress](int square) { return !progress || progress(square); };
  if (!report(0)) return refused(DataFileOutcome::Cancelled);
  std::string_view descriptionLine;
  if (!lines.next(descriptionLine)) return refused(DataFileOutcome::CanNotUse);
  const Fields descriptions = firstTwoFields(descriptionLine);
  if (!descriptions.enough) return refused(DataFileOutcome::CanNotUse);
  content.descriptionA = descriptions.first;
  content.descriptionB = descriptions.second;
  if (!headerTextsFit(content)) return refused(DataFileOutcome::CanNotUse);

  std::size_t fieldBytes = 0;
  int shown = 0;
  std::string_view line;
  while (content.valuesA.size() < maxDataLines && lines.next(line)) {
    if (text::trim(line).empty() && lines.onlyBlankLinesLeft()) break;
    Fields fields = firstTwoFields(line);
    if (!fields.enough) return refused(DataFileOutcome::CanNotUse);
    fieldBytes += fields.first.size() + fields.second.size();
    content.valuesA.push_back(std::move(fields.first));
    content.valuesB.push_back(std::move(fields.second));
    const std::size_t n = content.valuesA.size();
    const int square = readingSquare(n, fieldBytes, titleLine.size(), bytes.size());
    if (square != shown || n % linesPerReport == 0) {
      shown = square;
      if (!report(square)) return refused(DataFileOutcome::Cancelled);
    }
  }
  content.capped = content.valuesA.size() == maxDataLines;
  return content;
}

DataFileOutcome checkDataValues(DataFileContent& content) {
  for (std::size_t i = 0; i < content.valuesA.size(); ++i) {
    const DataFileOutcome outcome = checkValues(content.valuesA[i], content.valuesB[i]);
    if (outcome != DataFileOutcome::Ok) return outcome;
  }
  return DataFileOutcome::Ok;
}

int readingSquare(std::size_t lines, std::size_t fieldBytes, std::size_t firstLineBytes, std::size_t fileBytes) {
  if (fileBytes == 0) return 0;
  const unsigned long long k = static_cast<long long>(firstLineBytes) - static_cast<long long>(fieldBytes) > 1 ? 4 : 2;
  // 5 j < 100 (n k + L) / S, that is j S < 20 (n k + L), in whole numbers.
  const unsigned long long limit = 20ULL * (lines * k + fieldBytes);
  int square = 0;
  for (unsigned long long j = 0; j < 20; ++j) {
    if (j * fileBytes < limit) ++square;
  }
  return square;
}

int settlingSquare(int step, std::size_t lines) {
  if (lines == 0 || step <= 0) return 0;
  // 5 j < 50 s / n, that is j n < 10 s.
  int square = 0;
  for (unsigned long long j = 0; j < 20; ++j) {
    if (j * lines < 10ULL * static_cast<unsigned long long>(step)) ++square;
  }
  return square;
}

}  // namespace morvane::twosample
