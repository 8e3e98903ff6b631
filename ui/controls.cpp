/*
 * Wraps Qt widgets as named controls whose user actions run form procedures named
 * "<control>_<event>" through Control::fire, which hands the joined name to the form. Each
 * constructor creates its widget under the given parent, and the shared setters in Control act on
 * widget() and do nothing when it is null, as for a timer. Text and list boxes set a programmatic_
 * flag around writes made by the program, so the Qt signals those writes raise reach no CHANGE or
 * CLICK. The user* methods drive the widgets through the same signals and events a real click, key
 * press or paste would, so the same procedures run.
 */
#include "ui/controls.hpp"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>

#include "ui/fonts.hpp"
#include "ui/form.hpp"
#include "ui/list_model.hpp"
#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"

namespace morvane::ui {
namespace {

QColor qt(Rgb c) { return QColor(c.r, c.g, c.b); }

// Black text on white; a disabled box keeps the window's background colour.
void paintBox(QWidget* widget) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Active, QPalette::Text, Qt::black);
  palette.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
  palette.setColor(QPalette::Active, QPalette::Base, Qt::white);
  palette.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
  // Only Base is set for the disabled group, so a disabled box keeps the palette's own disabled
  // text colour.
  palette.setColor(QPalette::Disabled, QPalette::Base, qt(color::background));
  widget->setPalette(palette);
}

// A procedure that the box's own key press runs (its CHANGE) may move the
// focus elsewhere; Qt then still turns the text cursor on when it finishes
// the key, and the box would show a cursor it no longer owns. The box that
// lost the focus while handling an event is told so once more, so that only
// the focused box shows a cursor.
class EntryEdit : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;
  // Read only by insertFromMimeData; false leaves Qt's usual handling of pasted and dropped text.
  bool oneLinePaste = false;  // TextBox::setOneLinePaste

 protected:
  // Qt sends both pastes and drops through this method, so one cut covers both.
  void insertFromMimeData(const QMimeData* source) override {
    if (!oneLinePaste || !source->hasText()) {
      QPlainTextEdit::insertFromMimeData(source);
      return;
    }
    QString text = source->text();
    // The text is cut before its first CR, LF or Unicode line or paragraph separator: in
    // "12\r\n34" the search stops at index 2 and "12" is inserted; text with no break is inserted
    // whole.
    const auto lineEnd = std::find_if(text.begin(), text.end(), [](QChar c) {
      return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    });
    text.truncate(static_cast<qsizetype>(lineEnd - text.begin()));
    insertPlainText(text);
  }

  bool event(QEvent* event) override {
    const auto type = event->type();
    // The base class handles the event first, so any procedure it set off has already run, and may
    // have moved the focus, by the time hasFocus() is checked.
    const bool handled = QPlainTextEdit::event(event);
    if (!hasFocus() && (type == QEvent::KeyPress || type == QEvent::InputMethod || type == QEvent::FocusIn)) {
      // The synthetic event goes straight to this widget's own handler, not through Qt's dispatch,
      // so event filters and other widgets never see it.
      QFocusEvent lost(QEvent::FocusOut, Qt::OtherFocusReason);
      focusOutEvent(&lost);
    }
    return handled;
  }
};

}  // namespace

// ---- Control ----

Control::Control(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
Control::~Control() = default;

// For a control named "BUTTON3" and the event "ON" the form is asked to run "BUTTON3_ON".
void Control::fire(const char* event) { form_.fire(name_ + "_" + event); }

void Control::setFont(const FontSpec& font) {
  // The font is kept even without a widget, and fontChanged() runs after the widget has it, so an
  // override sees the new font in place.
  font_ = font;
  if (auto* w = widget()) w->setFont(pixelFont(font));
  fontChanged();
}
void Control::setEnabled(bool enabled) {
  if (auto* w = widget()) w->setEnabled(enabled);
}
bool Control::enabled() const {
  auto* w = widget();
  return w == nullptr || w->isEnabled();
}
void Control::setVisible(bool visible) {
  if (auto* w = widget()) w->setVisible(visible);
}
bool Control::visible() const {
  auto* w = widget();
  // isHidden() reflects only this widget's own hidden flag, so a control inside a hidden parent
  // still reports visible; a control without a widget never does.
  return w != nullptr && !w->isHidden();
}
void Control::setFocus() {
  if (auto* w = widget()) w->setFocus(Qt::OtherFocusReason);
}
bool Control::hasFocus() const {
  auto* w = widget();
  return w != nullptr && w->hasFocus();
}
void Control::setSize(int width, int height) {
  if (auto* w = widget()) w->resize(width, height);
}

// ---- Button ----

Button::Button(Form& form, std::string name, QWidget* parent)
    : Control(form, std::move(name)), button_(new QPushButton(parent)) {
  // Enter presses the focused button as Space does, also outside dialogs.
  static_cast<QPushButton*>(button_)->setAutoDefault(true);
  // clicked comes from the mouse, from Space or Enter and from click(), so each of these runs ON,
  // including userClick.
  QObject::connect(button_, &QAbstractButton::clicked, [this] { fire("ON"); });
}
QWidget* Button::widget() const { return button_; }
void Button::setCaption(const Sjis& caption) { button_->setText(toQt(caption)); }
Sjis Button::caption() const { return fromQt(button_->text()); }
void Button::userClick() {
  // A disabled or hidden button is left alone, so no ON runs for it.
  if (button_->isEnabled() && !button_->isHidden()) button_->click();
}

// ---- CheckBox ----

CheckBox::CheckBox(Form& form, std::string name, QWidget* parent)
    : Control(form, std::move(name)), box_(new QCheckBox(parent)) {
  // clicked comes only from the user or click(), so setChecked never runs ON.
  QObject::connect(box_, &QAbstractButton::clicked, [this] { fire("ON"); });
}
QWidget* CheckBox::widget() const { return box_; }
void CheckBox::setCaption(const Sjis& caption) { box_->setText(toQt(caption)); }
void CheckBox::setChecked(bool checked) {
  // Signals are blocked while the state is set, so a program write reaches no connected slot.
  const QSignalBlocker block(box_);
  box_->setChecked(checked);
}
bool CheckBox::checked() const { return box_->isChecked(); }
void CheckBox::userClick() {
  if (box_->isEnabled() && !box_->isHidden()) box_->click();
}

// ---- TextBox ----

class TextBox::Impl : public QObject {
 public:
  // Builds an EntryEdit for a multi-line box or a QLineEdit for a one-line box; widget_ points at
  // the one made, and exactly one of plain_ and line_ is set.
  Impl(TextBox& owner, QWidget* parent, bool multiLine, bool readOnly) : owner_(owner) {
    if (multiLine) {
      auto* edit = new EntryEdit(parent);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edit->setLineWrapMode(QPlainTextEdit::NoWrap);
      edit->setTabChangesFocus(true);
      edit->setReadOnly(readOnly);
      edit->document()->setDocumentMargin(1);
      connect(edit, &QPlainTextEdit::textChanged, this, &Impl::changed);
      plain_ = edit;
      widget_ = edit;
    } else {
      auto* edit = new QLineEdit(parent);
      edit->setReadOnly(readOnly);
      // setMaxLength counts characters, not bytes, so it is only a first cap; changed() enforces
      // the byte limit.
      edit->setMaxLength(static_cast<int>(TextBox::maxBytes));
      connect(edit, &QLineEdit::textChanged, this, &Impl::changed);
      line_ = edit;
      widget_ = edit;
    }
    paintBox(widget_);
    widget_->installEventFilter(this);
    // The mouse reaches a multi-line box through its viewport.
    if (plain_) plain_->viewport()->installEventFilter(this);
  }

  QString qtText() const { return plain_ ? plain_->toPlainText() : line_->text(); }

  // programmatic_ makes changed() ignore the textChanged signals this write raises synchronously;
  // last_ is updated afterwards so the next user edit is compared with the text written here.
  void setQtText(const QString& s) {
    programmatic_ = true;
    if (plain_) {
      plain_->setPlainText(s);
    } else {
      line_->setText(s);
    }
    programmatic_ = false;
    last_ = s;
  }

  void changed() {
    if (programmatic_) return;
    const QString now = qtText();
    // A signal that leaves the text as last recorded runs nothing.
    if (now == last_) return;
    // The limit counts code page 932 bytes; an edit beyond it is taken back.
    if (fromQt(now).size() > TextBox::maxBytes) {
      setQtText(last_);
      return;
    }
    last_ = now;
    owner_.fire("CHANGE");
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // Each focus-in applies the form's current input-method setting and copies it to
      // inputMethod_, replacing whatever setInputMethod set earlier.
      widget_->setAttribute(Qt::WA_InputMethodEnabled, owner_.form_.inputMethod());
      owner_.inputMethod_ = owner_.form_.inputMethod();
      // focusingClick_ is true only while SETFOCUS runs for a mouse-given focus, so a selectAll()
      // made in that procedure arms keepSelectionOnPress_.
      focusingClick_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
      owner_.fire("SETFOCUS");
      focusingClick_ = false;
    } else if (event->type() == QEvent::MouseButtonPress && keepSelectionOnPress_) {
      // The click that gave the focus would put the caret where it fell and
      // undo the selection that the focus procedure made: it only focuses.
      keepSelectionOnPress_ = false;
      // Returning true swallows this one press so the selection stays; Qt gives click focus before
      // delivering the press, and userClick keeps that order.
      return true;
    } else if (event->type() == QEvent::FocusOut) {
      // Losing the focus disarms it, so a later click places the caret normally.
      keepSelectionOnPress_ = false;
    }
    return false;
  }

  bool hasSelection() const { return plain_ ? plain_->textCursor().hasSelection() : line_->hasSelectedText(); }
  void selectAll() {
    if (plain_) {
      plain_->selectAll();
    } else {
      line_->selectAll();
    }
    if (focusingClick_) keepSelectionOnPress_ = true;
  }

  TextBox& owner_;
  QWidget* widget_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  QLineEdit* line_ = nullptr;
  // The text last accepted: both the baseline changed() compares with and what an over-long edit
  // is reverted to.
  QString last_;
  bool programmatic_ = false;
  bool focusingClick_ = false;
  bool keepSelectionOnPress_ = false;
};

TextBox::TextBox(Form& form, std::string name, QWidget* parent, bool multiLine, bool readOnly)
    : Control(form, std::move(name)), impl_(std::make_unique<Impl>(*this, parent, multiLine, readOnly)) {}
TextBox::~TextBox() = default;
QWidget* TextBox::widget() const { return impl_->widget_; }

void TextBox::setText(const Sjis& text) { impl_->setQtText(toQt(text)); }

Sjis TextBox::text() const {
  QString s = impl_->qtText();
  // toPlainText() joins lines with LF; each becomes CR LF, so "a\nb" comes back as "a\r\nb".
  s.replace("\n", "\r\n");
  return fromQt(s);
}

void TextBox::selectAll() { impl_->selectAll(); }

void TextBox::deselect() {
  // Disarming first means the next click places the caret even when this call comes from a
  // focusing click's SETFOCUS.
  impl_->keepSelectionOnPress_ = false;
  if (impl_->plain_) {
    QTextCursor cursor = impl_->plain_->textCursor();
    cursor.clearSelection();
    impl_->plain_->setTextCursor(cursor);
  } else {
    impl_->line_->deselect();
  }
}

bool TextBox::hasSelection() const { return impl_->hasSelection(); }

void TextBox::userClick() {
  QWidget* target = impl_->plain_ ? impl_->plain_->viewport() : impl_->widget_;
  if (!target->isEnabled()) return;
  // Qt gives the focus on a click only for the window system's own events.
  QWidget* box = impl_->widget_;
  // Giving the focus with MouseFocusReason before the press follows a real click's order, so
  // SETFOCUS sees focusingClick_ and a selectAll() in it swallows the press below.
  if (!box->hasFocus() && (box->focusPolicy() & Qt::ClickFocus) != 0) box->setFocus(Qt::MouseFocusReason);
  // The click lands in the centre: a 100 by 20 target is pressed at (50, 10).
  const QPointF at(target->width() / 2.0, target->height() / 2.0);
  const QPointF global = target->mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

void TextBox::setColors(Rgb text, Rgb base) {
  QPalette palette = impl_->widget_->palette();
  // All three groups are set, so these colours replace paintBox's defaults also while the box is
  // disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Text, qt(text));
    palette.setColor(group, QPalette::Base, qt(base));
  }
  impl_->widget_->setPalette(palette);
}

void TextBox::setInputMethod(bool on) {
  inputMethod_ = on;
  // The setting holds only until the next focus-in, which applies the form's setting instead.
  impl_->widget_->setAttribute(Qt::WA_InputMethodEnabled, on);
}

void TextBox::setOneLinePaste(bool on) {
  // A one-line box has no plain_; dynamic_cast of a null pointer gives null, so the call then does
  // nothing.
  if (auto* edit = dynamic_cast<EntryEdit*>(impl_->plain_)) edit->oneLinePaste = on;
}

void TextBox::userPaste(const Sjis& text) {
  QGuiApplication::clipboard()->setText(toQt(text));
  // The key events go through the widget's own key handling, so its read-only state and paste
  // rules act as for a user's Ctrl+V.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(impl_->widget_, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier);
  QApplication::sendEvent(impl_->widget_, &release);
}

void TextBox::userType(const Sjis& typed) {
  if (!impl_->widget_->isEnabled()) return;
  QString s = toQt(typed);
  if (impl_->plain_) {
    if (impl_->plain_->isReadOnly()) return;
    // Insertion raises textChanged, so CHANGE and the byte limit apply just as for typing.
    impl_->plain_->insertPlainText(s);
  } else {
    if (impl_->line_->isReadOnly()) return;
    // Only LF is removed before inserting into a one-line box.
    s.remove('\n');
    impl_->line_->insert(s);
  }
}

// ---- ListBox ----

namespace {
// All rows have one height, so a changed row only needs repainting where it
// stands; QListView would lay out every row again for the change of one.
class RowListView : public QListView {
 public:
  using QListView::QListView;

 protected:
  // Skipping QListView's own handler leaves only the base view's repaint of the changed indexes,
  // which relies on the uniform row size set in the constructor.
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
  }
};
}  // namespace

ListBox::ListBox(Form& form, std::string name, QWidget* parent)
    : Control(form, std::move(name)), view_(new RowListView(parent)), model_(new RowListModel(view_)) {
  view_->setModel(model_);
  view_->setUniformItemSizes(true);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setTextElideMode(Qt::ElideNone);
  paintBox(view_);
  // setModel() replaces the selection model, so this connection must follow it. CLICK runs only
  // for a change not made by the program and only when a row ends up selected, so clearing the
  // selection runs nothing.
  QObject::connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
    if (!programmatic_ && selectedRow() >= 0) fire("CLICK");
  });
  QObject::connect(view_, &QAbstractItemView::doubleClicked, [this] { fire("DBLCLICK"); });
}
ListBox::~ListBox() = default;
QWidget* ListBox::widget() const { return view_; }

void ListBox::clear() {
  programmatic_ = true;
  model_->clear();
  programmatic_ = false;
}
void ListBox::add(Sjis row) { model_->add(std::move(row)); }
void ListBox::replaceAll(std::vector<Sjis> rows) {
  programmatic_ = true;
  model_->replaceAll(std::move(rows));
  programmatic_ = false;
}
void ListBox::setRow(int index, Sjis row) { model_->setRow(index, std::move(row)); }
int ListBox::count() const { return static_cast<int>(model_->rows().size()); }
Sjis ListBox::rowText(int index) const {
  // Any index outside 0..count()-1 gives an empty text.
  if (index < 0 || index >= count()) return {};
  return model_->rows()[static_cast<std::size_t>(index)];
}
const std::vector<Sjis>& ListBox::rows() const { return model_->rows(); }

int ListBox::selectedRow() const {
  const auto selected = view_->selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.first().row();
}

void ListBox::setSelectedRow(int index) {
  programmatic_ = true;
  // -1 or any other out-of-range index clears the selection; a valid one also becomes the current
  // row, and neither case runs CLICK.
  if (index < 0 || index >= count()) {
    view_->selectionModel()->clearSelection();
  } else {
    const QModelIndex at = model_->index(index, 0);
    view_->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
  }
  programmatic_ = false;
}

void ListBox::setTopRow(int index) {
  if (count() == 0) return;
  // Example: with 10 rows, 25 becomes 9 and -3 becomes 0; near the end the view may not scroll
  // that far, so topRow() can then give a smaller row.
  index = std::clamp(index, 0, count() - 1);
  view_->scrollTo(model_->index(index, 0), QAbstractItemView::PositionAtTop);
}

int ListBox::topRow() const {
  // The row under viewport point (1, 1); when none is there, 0 is given if rows exist and -1 for
  // an empty list.
  const QModelIndex top = view_->indexAt(QPoint(1, 1));
  return top.isValid() ? top.row() : (count() > 0 ? 0 : -1);
}

void ListBox::userSelect(int index) {
  if (!view_->isEnabled() || index < 0 || index >= count()) return;
  // Unlike setSelectedRow, the flag stays off, so CLICK runs whenever the selection changes;
  // choosing the row already selected changes nothing and runs none.
  view_->selectionModel()->setCurrentIndex(model_->index(index, 0), QItemSelectionModel::ClearAndSelect);
}

void ListBox::userDoubleClick(int index) {
  if (!view_->isEnabled() || index < 0 || index >= count()) return;
  userSelect(index);
  // The signal is emitted directly instead of sending mouse events, so DBLCLICK runs once, after
  // any CLICK from userSelect.
  emit view_->doubleClicked(model_->index(index, 0));
}

// ---- Picture ----

namespace {
class PictureLabel : public QLabel {
 public:
  PictureLabel(QWidget* parent, std::function<void(const char*)> fire) : QLabel(parent), fire_(std::move(fire)) {}

 protected:
  // Any mouse button fires the event, and the event is not passed on to QLabel.
  void mousePressEvent(QMouseEvent*) override { fire_("MOUSEDOWN"); }
  void mouseReleaseEvent(QMouseEvent*) override { fire_("MOUSEUP"); }

 private:
  std::function<void(const char*)> fire_;
};
}  // namespace

Picture::Picture(Form& form, std::string name, QWidget* parent) : Control(form, std::move(name)) {
  label_ = new PictureLabel(parent, [this](const char* event) { fire(event); });
  // The pixmap is stretched to the label's size; showImage crops to that size so its image is
  // shown unscaled.
  label_->setScaledContents(true);
}
QWidget* Picture::widget() const { return label_; }
void Picture::setImage(const QImage& image) { label_->setPixmap(QPixmap::fromImage(image)); }
void Picture::showImage(const std::string& source) {
  const QImage loaded(QString::fromStdString(source));
  if (loaded.isNull()) raiseError(error::FileNotFound);
  // QImage::copy fills any part outside the image with zero pixels: a 100 by 50 image in a 200 by
  // 100 picture keeps its pixels top-left and the rest becomes zero.
  setImage(loaded.copy(0, 0, label_->width(), label_->height()));
}
QImage Picture::image() const { return label_->pixmap().toImage(); }
void Picture::userPress() { fire("MOUSEDOWN"); }
void Picture::userRelease() { fire("MOUSEUP"); }

// ---- Timer ----

Timer::Timer(Form& form, std::string name, int intervalMs, bool enabled)
    : Control(form, std::move(name)), timer_(new QTimer) {
  // The QTimer has no parent and is deleted in ~Timer; the interval is set before start() so the
  // first timeout already uses it.
  timer_->setInterval(intervalMs);
  QObject::connect(timer_, &QTimer::timeout, [this] { fire("TIMER"); });
  if (enabled) timer_->start();
}
Timer::~Timer() { delete timer_; }
void Timer::setTimerEnabled(bool enabled) {
  if (enabled) {
    // start() on a running timer restarts it, so enabling again begins a full interval.
    timer_->start();
  } else {
    timer_->stop();
  }
}
bool Timer::timerEnabled() const { return timer_->isActive(); }
int Timer::interval() const { return timer_->interval(); }

}  // namespace morvane::ui
