#pragma once
// Indiva's main window: its size, caption and controls in creation order.

#include "ui/form.hpp"

namespace morvane::indiva {

ui::FormSpec mainFormLayout();

}  // namespace morvane::indiva
