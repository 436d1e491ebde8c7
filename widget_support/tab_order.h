#pragma once

#include <QList>

class QWidget;

// Chains the Tab order of a window's controls the way the eye reads the window: column
// by column, each from top to bottom and, along a row, from left to right. A column
// begins at each x of `columnStarts`, in the window's coordinates. A control added later
// takes its place by where it stands when this runs.
void chainTabOrderByPlace(QWidget* window, const QList<int>& columnStarts);

// Tab goes from each of `controls` to the next, in the order given.
void chainTabOrder(const QList<QWidget*>& controls);
