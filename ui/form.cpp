#include "ui/form.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "ui/qt_text.hpp"
#include "ui/run_error.hpp"
#include "ui/runtime.hpp"

namespace morvane::ui {

class Form::Window : public QWidget {
 public:
  explicit Window(Form& form)
      : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
        form_(form) {
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    frame_.setSingleShot(true);
    QObject::connect(&frame_, &QTimer::timeout, [this] { showChanges(); });
  }

  // What the canvas drew is shown at the next frame: a long operation draws
  // a square or a text between yields hundreds of times a second, and each
  // repaint costs a round trip to the display, so the changes are gathered
  // and shown together, only where something was drawn.
  void canvasChanged(const QRect& rect) {
    changed_ += rect;
    if (frame_.isActive()) return;
    const qint64 sinceShown = shown_.isValid() ? shown_.elapsed() : frameMs;
    frame_.start(static_cast<int>(std::max<qint64>(0, frameMs - sinceShown)));
  }

 protected:
  // Every repaint of the window, whoever asks for it (the frame, a pause, an
  // exposure), takes the canvas's waiting changes along.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::UpdateRequest && !changed_.isEmpty()) showChanges();
    return QWidget::event(event);
  }
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    for (const QRect& r : event->region()) painter.drawImage(r, form_.canvas_.image(), r);
  }
  // The window's own surface shows no focus, so taking or losing the focus
  // repaints nothing (Qt would repaint the whole window and its controls).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override { form_.fire(form_.name_ + "_CLICK"); }
  void mouseMoveEvent(QMouseEvent*) override { form_.fire(form_.name_ + "_MOUSEMOVE"); }
  void closeEvent(QCloseEvent* event) override {
    // The program decides in its QUERYCLOSE procedure; it ends the program
    // itself when the answer is to quit.
    event->ignore();
    if (form_.handles(form_.name_ + "_QUERYCLOSE")) {
      form_.fire(form_.name_ + "_QUERYCLOSE");
    } else {
      Runtime::instance().dispatch([] { Runtime::instance().end(); });
    }
  }

 private:
  static constexpr qint64 frameMs = 16;

  void showChanges() {
    frame_.stop();
    update(changed_);
    changed_ = QRegion();
    shown_.start();
  }

  Form& form_;
  QRegion changed_;
  QTimer frame_;
  QElapsedTimer shown_;
};

Form::Form(const FormSpec& layout)
    : name_(layout.name), canvas_(layout.width, layout.height), window_(std::make_unique<Window>(*this)) {
  canvas_.clear(layout.background);
  canvas_.setChangeListener([this](int x, int y, int w, int h) { window_->canvasChanged(QRect(x, y, w, h)); });
  window_->setWindowTitle(QString::fromStdString(layout.caption));
  window_->setFixedSize(layout.width, layout.height);
  if (!layout.iconResource.empty()) window_->setWindowIcon(QIcon(QString::fromStdString(layout.iconResource)));

  for (const auto& c : layout.controls) {
    std::unique_ptr<Control> control;
    QWidget* parent = window_.get();
    switch (c.kind) {
      case ControlKind::Button:
        control = std::make_unique<Button>(*this, c.name, parent);
        break;
      case ControlKind::CheckBox:
        control = std::make_unique<CheckBox>(*this, c.name, parent);
        break;
      case ControlKind::TextBox:
        control = std::make_unique<TextBox>(*this, c.name, parent, (c.style & style::multiLine) != 0,
                                            (c.style & style::readOnly) != 0);
        break;
      case ControlKind::ListBox:
        control = std::make_unique<ListBox>(*this, c.name, parent);
        break;
      case ControlKind::Picture:
        control = std::make_unique<Picture>(*this, c.name, parent);
        break;
      case ControlKind::Timer:
        control = std::make_unique<Timer>(*this, c.name, c.intervalMs, (c.style & style::disabled) == 0);
        break;
    }
    if (QWidget* w = control->widget()) {
      w->setGeometry(c.x, c.y, c.width, c.height);
      if (c.style & style::disabled) w->setEnabled(false);
      if (c.style & style::hidden) w->hide();
      FontSpec font;
      font.underline = (c.style & style::underlined) != 0;
      control->setFont(font);
    }
    byName_[c.name] = control.get();
    controls_.push_back(std::move(control));
  }

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect available = screen->availableGeometry();
    window_->move(available.center() - QPoint(layout.width / 2, layout.height / 2));
  }
  Runtime::instance().setMainWindow(window_.get());
}

Form::~Form() {
  if (Runtime::instance().mainWindow() == window_.get()) Runtime::instance().setMainWindow(nullptr);
  controls_.clear();
}

void Form::on(const std::string& procedure, std::function<void()> handler) {
  handlers_[procedure] = std::move(handler);
}

void Form::fire(const std::string& procedure) {
  const auto found = handlers_.find(procedure);
  if (found == handlers_.end()) return;
  // A copy, so that a procedure that registers handlers cannot pull the one
  // running out from under itself.
  const auto handler = found->second;
  Runtime::instance().dispatch(handler);
}

Control& Form::control(const std::string& name) {
  const auto found = byName_.find(name);
  // A missing name is a program fault; it ends up as a run-time error.
  if (found == byName_.end()) raiseError(error::InvalidCall);
  return *found->second;
}

template <typename T>
static T& as(Control& control) {
  auto* typed = dynamic_cast<T*>(&control);
  if (typed == nullptr) raiseError(error::InvalidCall);
  return *typed;
}

Button& Form::button(const std::string& name) { return as<Button>(control(name)); }
CheckBox& Form::checkBox(const std::string& name) { return as<CheckBox>(control(name)); }
TextBox& Form::textBox(const std::string& name) { return as<TextBox>(control(name)); }
ListBox& Form::listBox(const std::string& name) { return as<ListBox>(control(name)); }
Picture& Form::picture(const std::string& name) { return as<Picture>(control(name)); }
Timer& Form::timer(const std::string& name) { return as<Timer>(control(name)); }

void Form::setCaption(const Sjis& caption) { window_->setWindowTitle(toQt(caption)); }
Sjis Form::caption() const { return fromQt(window_->windowTitle()); }

void Form::show() { window_->show(); }
void Form::bringToFront() {
  window_->raise();
  window_->activateWindow();
}
void Form::minimize() { window_->showMinimized(); }
void Form::restore() { window_->showNormal(); }
bool Form::isMinimized() const { return window_->isMinimized(); }
void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }
bool Form::isEnabled() const { return window_->isEnabled(); }

void Form::focusWindow() { window_->setFocus(Qt::OtherFocusReason); }

void Form::setInputMethod(bool on) {
  inputMethod_ = on;
  if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && window_->isAncestorOf(focused)) {
    for (auto& control : controls_) {
      if (control->widget() == focused) {
        if (auto* box = dynamic_cast<TextBox*>(control.get())) box->setInputMethod(on);
      }
    }
  }
}

void Form::userClick() { fire(name_ + "_CLICK"); }
void Form::userClose() { window_->close(); }

QWidget* Form::widget() const { return window_.get(); }

}  // namespace morvane::ui
