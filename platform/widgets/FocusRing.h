#pragma once

class QPainter;
class QRect;

// The ring that shows which of the program's own controls has the keyboard focus: a thin rounded
// line in the windows' orange, with a white edge inside so that it also shows over orange.
void drawFocusRing(QPainter& painter, const QRect& area);
