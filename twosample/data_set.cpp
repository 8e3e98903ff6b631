#include "twosample/data_set.hpp"

namespace morvane::twosample {

DataSet::DataSet()
    : valuesA(maxValues + 2), valuesB(maxValues + 2), stagingA(maxValues + 2), stagingB(maxValues + 2) {}

}  // namespace morvane::twosample
