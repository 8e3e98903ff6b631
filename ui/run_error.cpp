/*
 * Builds the exception that carries a run-time error number and maps errno values onto those
 * numbers.
 */
#include "ui/run_error.hpp"

#include <cerrno>

namespace morvane::ui {

// The message gives only the number, for example "run-time error 63".
RunError::RunError(int number) : number_(number), what_("run-time error " + std::to_string(number)) {}

void raiseError(int number) { throw RunError(number); }

int errorFromErrno(int errnoValue) {
  switch (errnoValue) {
    case ENOENT:
    case ENOTDIR:
      return error::FileNotFound;
    case EEXIST:
    case EISDIR:
      return error::FileExists;
    case EACCES:
    case EPERM:
    case EROFS:
    case EBUSY:
    case ETXTBSY:
      return error::FileAccess;
    case ENOMEM:
      return error::OutOfMemory;
    // Any errno not listed above, including disk-full errors, gives 27.
    default:
      return error::SystemFailure;
  }
}

}  // namespace morvane::ui
