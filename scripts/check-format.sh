#!/usr/bin/env bash
# Fails when a C++ source file of the project differs from what clang-format
# makes of it with the project's .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror
