#pragma once
// The two panels at the top of a two-sample program's window: the status
// panel with its text and the indicator panel with the progress squares.

#include "ui/canvas.hpp"

namespace morvane::suite {

using ui::Canvas;
using text::Sjis;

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

}  // namespace morvane::suite
