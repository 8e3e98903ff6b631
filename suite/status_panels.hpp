#pragma once
// The two panels at the top of a calculating program's window: the status
// panel with its text and the indicator panel with the progress squares.

#include "ui/canvas.hpp"

namespace morvane::ui {
class Form;
}

namespace morvane::suite {

using text::Sjis;
using ui::Canvas;

void StatusPanelFrame(Canvas& canvas);
void ClearIndicatorPanel(Canvas& canvas);
void ShowRunningText(Canvas& canvas, const Sjis& text);
// Square k (from 1), 14 pixels apart; the open command's reading phase uses
// the 13-pixel spacing with squares one pixel wider.
void DrawIndicatorSquare(Canvas& canvas, int k);
void DrawReadingSquare(Canvas& canvas, int k);
// The square for item i of n: k + 1 for the largest k in 0..19 with
// 5k < 100i/n.
int PercentSquare(long long i, long long n);
// Yields before each of the 24 squares.
void FinalIndicator(Canvas& canvas);
void ShowCompleteText(Canvas& canvas);
void ResetStatusPanels(Canvas& canvas);

// A calculation's progress phase: 100 steps, each a yield and then square
// min(ceil(step / 5), lastSquare), so the row grows to lastSquare (the
// squares of earlier phases are drawn again).
void ProgressPhase(Canvas& canvas, int lastSquare);

// The handler of the window's timer TIMER1, which an operation enables when
// it starts: the panels return to rest once and the timer stops.
void TIMER1_TIMER(ui::Form& form);

}  // namespace morvane::suite
