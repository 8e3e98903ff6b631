#pragma once
// The controls of a form: button, check box, text box, list box, picture and
// timer. Each is found by its name ("BUTTON3") and raises its events as
// procedures named after it ("BUTTON3_ON", "EDIT5_CHANGE", "LIST1_DBLCLICK",
// "TIMER1_TIMER"), which the form dispatches. Texts are code page 932 bytes.
//
// The user* members do what the user's mouse and keyboard do, for tests.

#include <QImage>
#include <memory>
#include <string>
#include <vector>

#include "ui/colors.hpp"
#include "ui/font_spec.hpp"
#include "ui/text/sjis.hpp"

class QWidget;
class QAbstractButton;
class QLineEdit;
class QPlainTextEdit;
class QListView;
class QLabel;
class QTimer;

namespace morvane::ui {

using text::Sjis;
class Form;
class RowListModel;

class Control {
 public:
  Control(Form& form, std::string name);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  // The Qt widget, or none for a timer.
  virtual QWidget* widget() const = 0;

  void setFont(const FontSpec& font);
  const FontSpec& font() const { return font_; }
  void setEnabled(bool enabled);
  bool enabled() const;
  void setVisible(bool visible);
  bool visible() const;
  void setFocus();
  bool hasFocus() const;
  void setSize(int width, int height);

 protected:
  // Raises the event as the procedure name + "_" + event.
  void fire(const char* event);
  virtual void fontChanged() {}

  Form& form_;
  std::string name_;
  FontSpec font_;
};

class Button : public Control {
 public:
  Button(Form& form, std::string name, QWidget* parent);
  QWidget* widget() const override;
  void setCaption(const Sjis& caption);
  Sjis caption() const;
  void userClick();

 private:
  QAbstractButton* button_;
};

class CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, QWidget* parent);
  QWidget* widget() const override;
  void setCaption(const Sjis& caption);
  void setChecked(bool checked);
  bool checked() const;
  void userClick();

 private:
  QAbstractButton* box_;
};

// A one-line or multi-line text box. Its CHANGE event comes only from the
// user's edits, never from text the program writes. In a multi-line box
// Enter inserts a line break, which text() gives as CR LF. The text is
// limited to 32,767 bytes of code page 932.
class TextBox : public Control {
 public:
  static constexpr std::size_t maxBytes = 32767;
  TextBox(Form& form, std::string name, QWidget* parent, bool multiLine, bool readOnly);
  ~TextBox() override;
  QWidget* widget() const override;

  void setText(const Sjis& text);
  Sjis text() const;
  // A selection made while a click gives the box the focus outlasts that
  // click, which would otherwise put the caret where it fell.
  void selectAll();
  void deselect();
  bool hasSelection() const;
  // Text and background colours, also while the box is disabled (black on
  // white, and grey on the window's colour when disabled, unless set).
  void setColors(Rgb text, Rgb base);
  // Whether the input method composes in this box (off for numbers).
  void setInputMethod(bool on);
  bool inputMethod() const { return inputMethod_; }
  // A multi-line box that holds one value takes only the first line of a
  // pasted or dropped text, as a one-line box does: its Enter acts on the
  // line breaks in its text, and lines of a copied column would otherwise
  // run together into one value.
  void setOneLinePaste(bool on);

  // Types text at the caret as the user would ("\r\n" or "\n" is Enter in a
  // multi-line box).
  void userType(const Sjis& typed);
  // Puts the text on the clipboard and presses Ctrl+V in the box.
  void userPaste(const Sjis& text);
  // A click into the middle of the box, which gives it the focus.
  void userClick();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
  bool inputMethod_ = true;
  friend class Impl;
};

class ListBox : public Control {
 public:
  ListBox(Form& form, std::string name, QWidget* parent);
  ~ListBox() override;
  QWidget* widget() const override;

  void clear();
  void add(Sjis row);
  // The whole list at once: the cheap way to rebuild 40,000 rows.
  void replaceAll(std::vector<Sjis> rows);
  // Row index from 0; an index past the end changes nothing.
  void setRow(int index, Sjis row);
  int count() const;
  // The row's text, empty for a row that does not exist.
  Sjis rowText(int index) const;
  const std::vector<Sjis>& rows() const;
  // The selected row, -1 for none. Setting it raises no event.
  int selectedRow() const;
  void setSelectedRow(int index);
  void setTopRow(int index);
  int topRow() const;

  void userSelect(int index);
  void userDoubleClick(int index);

 private:
  QListView* view_;
  RowListModel* model_;
  bool programmatic_ = false;
};

class Picture : public Control {
 public:
  Picture(Form& form, std::string name, QWidget* parent);
  QWidget* widget() const override;
  void setImage(const QImage& image);
  // Loads the image (a file or a ":/" resource), shows its top-left part of
  // the picture's size, and lets the loaded image go. An image that cannot be
  // loaded raises error 63.
  void showImage(const std::string& source);
  // What the picture shows.
  QImage image() const;
  void userPress();
  void userRelease();

 private:
  QLabel* label_;
};

// Fires only while events are processed (the event wait or a yield).
class Timer : public Control {
 public:
  Timer(Form& form, std::string name, int intervalMs, bool enabled);
  ~Timer() override;
  QWidget* widget() const override { return nullptr; }
  // Enabling (again) starts the interval anew.
  void setTimerEnabled(bool enabled);
  bool timerEnabled() const;
  int interval() const;

 private:
  QTimer* timer_;
};

}  // namespace morvane::ui
