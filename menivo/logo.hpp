#pragma once
// The logo picture in the window's top right corner, normal or pressed.

#include "ui/form.hpp"

namespace morvane::menivo {

enum class Logo { Normal, Pressed };

void showLogo(ui::Form& form, Logo look);

}  // namespace morvane::menivo
