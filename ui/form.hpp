#pragma once
// A program's main window, built hidden from a layout table: fixed size,
// centred, minimise but no maximise or resizing, with its controls in
// creation order (which is also the Tab order) and a persistent canvas under
// them. Event procedures are registered by name ("BUTTON3_ON",
// "MAINFORM_START") and run through the runtime's dispatch, so that a
// run-time error reaches the program's error handler.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/canvas.hpp"
#include "ui/controls.hpp"

class QWidget;

namespace morvane::ui {

enum class ControlKind { Button, CheckBox, TextBox, ListBox, Picture, Timer };

namespace style {
inline constexpr unsigned none = 0;
inline constexpr unsigned disabled = 1;
inline constexpr unsigned multiLine = 2;
inline constexpr unsigned readOnly = 4;
inline constexpr unsigned hidden = 8;
inline constexpr unsigned underlined = 16;  // the control's font is underlined
}  // namespace style

struct ControlSpec {
  ControlKind kind;
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  unsigned style = style::none;
  int intervalMs = 0;  // timers: fire every intervalMs, enabled at creation unless disabled
};

struct FormSpec {
  std::string name = "MAINFORM";
  std::string caption;  // UTF-8
  int width = 0;        // the client area
  int height = 0;
  std::string iconResource;  // a Qt resource path, or empty
  Rgb background = color::background;
  std::vector<ControlSpec> controls;
};

class Form {
 public:
  explicit Form(const FormSpec& layout);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& name() const { return name_; }

  // Registers the procedure run for an event, e.g. on("BUTTON3_ON", ...).
  void on(const std::string& procedure, std::function<void()> handler);
  // Runs the procedure registered under this name, if any, through the
  // runtime's dispatch.
  void fire(const std::string& procedure);
  bool handles(const std::string& procedure) const { return handlers_.count(procedure) != 0; }

  Control& control(const std::string& name);
  Button& button(const std::string& name);
  CheckBox& checkBox(const std::string& name);
  TextBox& textBox(const std::string& name);
  ListBox& listBox(const std::string& name);
  Picture& picture(const std::string& name);
  Timer& timer(const std::string& name);

  Canvas& canvas() { return canvas_; }

  void setCaption(const Sjis& caption);
  Sjis caption() const;
  void show();
  void bringToFront();
  void minimize();
  void restore();
  bool isMinimized() const;
  void setEnabled(bool enabled);
  bool isEnabled() const;
  // The window itself takes the keyboard focus (no control has it).
  void focusWindow();
  // Switches the input method of the focused text box (and of every text box
  // that takes the focus later, until switched again) on or off. Linux input
  // methods cannot be put into a conversion mode by the program: "on" lets
  // the input method compose, in whatever mode the user left it.
  void setInputMethod(bool on);
  bool inputMethod() const { return inputMethod_; }

  // What the user's mouse does on the window's own surface, for tests.
  void userClick();
  void userClose();

  QWidget* widget() const;

 private:
  class Window;
  friend class Window;
  friend class Control;

  std::string name_;
  Canvas canvas_;
  std::unique_ptr<Window> window_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::map<std::string, Control*, std::less<>> byName_;
  std::map<std::string, std::function<void()>, std::less<>> handlers_;
  bool inputMethod_ = false;
};

}  // namespace morvane::ui
