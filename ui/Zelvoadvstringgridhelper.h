#pragma once

class QObject;
class StringGrid;

// The grid a command or event is about: the object itself when it is a grid, otherwise the grid
// that holds it (an in-place editor, or the line edit of an editable combo editor); none else.
StringGrid* FindAdvStringGrid(QObject* control);
