#pragma once
// Parvia's main window: its size, caption and controls in creation order.

#include "ui/form.hpp"

namespace morvane::parvia {

ui::FormSpec mainFormLayout();

}  // namespace morvane::parvia
