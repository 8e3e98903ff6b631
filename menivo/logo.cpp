/*
 * Shows PICTURE1 with the pressed logo resource for Logo::Pressed, else the normal one.
 */
#include "menivo/logo.hpp"

#include "menivo/layout.hpp"

namespace morvane::menivo {

void showLogo(ui::Form& form, Logo look) {
  form.picture("PICTURE1").showImage(look == Logo::Pressed ? pressedLogoImage : logoImage);
}

}  // namespace morvane::menivo
