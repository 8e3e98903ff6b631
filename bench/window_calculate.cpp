// Indiva's calculate command in a real window, as a user meets it: two
// groups of 40,000 values in the list, a click on the calculate button, and
// the time until " *** Complete ***" stands on the screen, the prescribed
// pauses included. Meant to run under a virtual X server (window_calculate.sh);
// it prints one line per run and the median.
//
//   window_calculate [--runs N] [--screenshot FILE.png]
//
// --screenshot saves the window as the X server shows it right after the
// last run, to compare the picture between builds.

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/sample_data.hpp"
#include "indiva/indiva.hpp"

namespace {

using namespace morvane;

// Counts the paint events of the window and its controls and the pixels
// they cover.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) {}
  long long paints = 0;
  long long pixels = 0;
  // Set when the status panel of the window is painted.
  bool statusPanelPainted = false;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType()) {
      ++paints;
      const QRegion& region = static_cast<QPaintEvent*>(event)->region();
      for (const QRect& r : region) pixels += static_cast<long long>(r.width()) * r.height();
      if (watched == window_ && region.intersects(QRect(QPoint(300, 41), QPoint(650, 61)))) statusPanelPainted = true;
    }
    return false;
  }

 private:
  QWidget* window_;
};

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The pixels where the window, as the display shows it, is not what its
// canvas holds, outside the controls.
long long differingPixels(const QImage& shown, const QImage& canvas, const QWidget& window) {
  QRegion controls;
  for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible()) controls += child->geometry();
  }
  const QImage a = shown.convertToFormat(QImage::Format_RGB32);
  const QImage b = canvas.convertToFormat(QImage::Format_RGB32);
  long long count = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y) && !controls.contains(QPoint(x, y))) ++count;
    }
  }
  return count;
}

// Lets the window run its events for a while.
void settle(int milliseconds) {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QApplication::processEvents();
    QThread::msleep(5);
  }
  QGuiApplication::sync();
}

struct Options {
  int runs = 5;
  std::string screenshot;
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--runs") == 0) options.runs = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--screenshot") == 0) options.screenshot = argv[i + 1];
  }
  return options;
}

// The runs, from inside the event loop; the exit code says whether every
// run completed.
int drive(indiva::Indiva& program, const Options& options) {
  // A user clicks into an active window.
  program.form().widget()->activateWindow();
  settle(1500);
  const auto lines = bench::calculationRows();
  std::vector<double> times;
  for (int run = 1; run <= options.runs; ++run) {
    program.form().listBox("LIST1").replaceAll(lines);
    // Past the tick of TIMER1 of the previous run, so that every run starts
    // from the rest picture.
    settle(1000);
    PaintCounter counter(program.form().widget());
    qApp->installEventFilter(&counter);
    QElapsedTimer timer;
    const double cpuBefore = threadCpuMs();
    timer.start();
    program.form().button("BUTTON3").userClick();
    // The command has drawn " *** Complete ***"; the time ends when the
    // window has painted it and the display has taken it.
    counter.statusPanelPainted = false;
    while (!counter.statusPanelPainted && timer.elapsed() < 5000) QApplication::processEvents();
    QGuiApplication::sync();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const double cpuMs = threadCpuMs() - cpuBefore;
    qApp->removeEventFilter(&counter);
    if (program.state().lastCalculation != indiva::CalculationEnd::Completed) {
      std::printf("run %d: not completed\n", run);
      return 1;
    }
    times.push_back(ms);
    std::printf(
        "run %d: click to Complete %.0f ms (%.0f ms of processor time, %lld paint events, %lld pixels painted)\n", run,
        ms, cpuMs, counter.paints, counter.pixels);
  }
  QWidget* window = program.form().widget();
  const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
  if (!options.screenshot.empty()) shown.save(QString::fromStdString(options.screenshot));
  std::printf("pixels of the window that differ from its canvas: %lld\n",
              differingPixels(shown, program.canvas().image(), *window));
  std::sort(times.begin(), times.end());
  std::printf("median click to Complete: %.0f ms over %zu runs\n", times[times.size() / 2], times.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  QApplication app(argc, argv);
  const auto folder = std::filesystem::temp_directory_path() / "morvane-window-calculate";
  std::filesystem::create_directories(folder / "SYS_F");
  std::filesystem::current_path(folder);
  indiva::Indiva program;
  int result = 1;
  // Posted twice so that the runs start after the window's START, which
  // the program posts when its event loop starts.
  QTimer::singleShot(0, &app, [&] {
    QTimer::singleShot(0, &app, [&] {
      result = drive(program, options);
      QCoreApplication::exit(0);
    });
  });
  program.run();
  return result;
}
